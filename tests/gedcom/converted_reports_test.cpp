// Real GEDCOM files converted and printed: the places and the notes as the reports show them,
// checked against the GEDCOM text itself (read with the GEDCOM reader, not the converter).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "gedcom/character_set.h"
#include "gedcom/converter.h"
#include "gedcom/gedcom_reader.h"
#include "reports/descendancy_chart.h"
#include "reports/family_sheet_walk.h"
#include "shell/batch_report.h"
#include "shell/command_line.h"
#include "support/console_fixture.h"
#include "support/report_setup.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::GivenFamily;
using testing::HasSharedData;
using testing::MissingSharedData;
using testing::ReadSharedData;
using testing::ReportSetup;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::string Trimmed(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

void EachNode(const gedcom::GedcomNode& node, const auto& visit) {
  visit(node);
  for (const gedcom::GedcomNode& child : node.children) EachNode(child, visit);
}

// The texts the GEDCOM file allows before " County": the second part of a place of four parts,
// and the county position of the header's place form (kennedy.ged: "City, Zip_Code, County,
// State, Country").
std::set<std::string> CountyNames(const std::vector<gedcom::GedcomNode>& records,
                                  int formCounty, std::size_t formSize) {
  std::set<std::string> names;
  for (const gedcom::GedcomNode& record : records) {
    EachNode(record, [&](const gedcom::GedcomNode& node) {
      if (node.tag != "PLAC") return;
      const std::vector<std::string> parts = Split(node.value, ',');
      if (parts.size() == 4) names.insert(Trimmed(parts[1]));
      if (formCounty >= 0 && parts.size() == formSize) names.insert(Trimmed(parts[formCounty]));
    });
  }
  return names;
}

TEST(ConvertedReportsTest, ACountyWordFollowsOnlyACounty) {
  struct File {
    const char* name;
    int formCounty;  // position of the county in the header's place form, -1: none
    std::size_t formSize;
  };
  for (const File& file : {File{"pres2020.ged", -1, 0}, File{"kennedy.ged", 2, 5}}) {
    if (!HasSharedData(file.name)) GTEST_SKIP() << MissingSharedData(file.name);
    const std::string bytes = ReadSharedData(file.name);
    const std::set<std::string> counties =
        CountyNames(gedcom::ParseGedcom(bytes), file.formCounty, file.formSize);
    const gedcom::Conversion conversion = gedcom::ConvertGedcom(bytes);
    ReportSetup setup;
    setup.settings.printNotes = "N";  // notes may speak of counties in their own words
    setup.WriteDatabase(conversion.description);
    setup.WriteConfig();
    ConsoleFixture f;
    RunFamilySheets(f.console, setup.ProgramDirectory(), SheetStyle::Text, EveryFamily);
    std::string text = setup.OutputText();
    for (char& c : text) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    int countyWords = 0;
    // The county word stands between level 2 and the ", " before level 3.
    for (std::size_t at = text.find(" County,"); at != std::string::npos;
         at = text.find(" County,", at + 1)) {
      const std::size_t comma = text.rfind(", ", at);
      const std::size_t in = text.rfind(" in ", at);
      const std::size_t from = std::max(comma == std::string::npos ? 0 : comma + 2,
                                        in == std::string::npos ? 0 : in + 4);
      const std::string name = Trimmed(text.substr(from, at - from));
      EXPECT_TRUE(counties.count(name) != 0 || counties.count(name + " County") != 0)
          << file.name << ": \"" << name << " County\" in ..."
          << text.substr(at > 80 ? at - 80 : 0, 100);
      ++countyWords;
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(countyWords, 0) << file.name;
  }
}

// The note lines of each person, as the GEDCOM writes them (CONT a new line, CONC joined on),
// in code page 437, by cross-reference.
std::map<std::string, std::vector<std::string>> NoteLines(
    const std::vector<gedcom::GedcomNode>& records, gedcom::CharacterSet set) {
  std::map<std::string, const gedcom::GedcomNode*> noteRecords;
  for (const gedcom::GedcomNode& r : records) {
    if (r.tag == "NOTE" && !r.xref.empty()) noteRecords[r.xref] = &r;
  }
  std::map<std::string, std::vector<std::string>> lines;
  for (const gedcom::GedcomNode& r : records) {
    if (r.tag != "INDI") continue;
    for (const gedcom::GedcomNode& note : r.children) {
      if (note.tag != "NOTE") continue;
      const gedcom::GedcomNode* text = &note;
      if (noteRecords.count(note.value) != 0) text = noteRecords[note.value];
      std::vector<std::string>& out = lines[r.xref];
      out.push_back(text->value);
      for (const gedcom::GedcomNode& c : text->children) {
        if (c.tag == "CONT") out.push_back(c.value);
        if (c.tag == "CONC") out.back() += c.value;
      }
    }
  }
  for (auto& [xref, texts] : lines) {
    for (std::string& line : texts) line = gedcom::ToCodePage437(line, set);
  }
  return lines;
}

// Every line of the person's notes stands on a line of its own in the output, after the same
// indent as the note's first line.
void ExpectNoteLines(const std::string& output, const std::vector<std::string>& lines,
                     const std::string& what) {
  std::set<std::string> printed;
  for (std::string line : Split(output, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    printed.insert(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  const auto rightTrimmed = [](const std::string& line) {
    return line.substr(0, line.find_last_not_of(' ') + 1);
  };
  std::string first;
  for (const std::string& line : lines) {
    if (first.empty()) first = rightTrimmed(line);
  }
  std::string indent;
  while (indent.size() < 12 && printed.count(indent + first) == 0) indent += ' ';
  ASSERT_LT(indent.size(), 12u) << what << ": the first line \"" << first << "\" is not printed";
  for (const std::string& line : lines) {
    const std::string text = rightTrimmed(line);
    if (Trimmed(text).empty()) continue;
    EXPECT_EQ(printed.count(indent + text), 1u)
        << what << ": the line \"" << text << "\" is not printed after \"" << indent << "\"";
  }
}

TEST(ConvertedReportsTest, EveryNoteLineStartsALineOfItsOwnInTheChartAndTheSheet) {
  for (const char* name : {"kennedy.ged", "Queen.ged"}) {
    if (!HasSharedData(name)) GTEST_SKIP() << MissingSharedData(name);
    const std::string bytes = ReadSharedData(name);
    const std::vector<gedcom::GedcomNode> records = gedcom::ParseGedcom(bytes);
    const gedcom::GedcomNode* charset = records.front().Child("CHAR");
    const auto notes = NoteLines(records, gedcom::CharacterSetNamed(charset->value).value());
    const gedcom::Conversion conversion = gedcom::ConvertGedcom(bytes);
    const pafwriter::PafDescription& d = conversion.description;
    ReportSetup setup;
    setup.settings.printNotes = "Y";
    setup.WriteDatabase(d);
    setup.WriteConfig();
    ConsoleFixture f;
    // The families whose base person has notes of more than one record, where the record
    // boundaries fall inside the notes.
    int checked = 0;
    for (Mrin mrin = 1; mrin <= static_cast<Mrin>(d.families.size()); ++mrin) {
      const pafwriter::PafFamily& family = d.families[static_cast<std::size_t>(mrin - 1)];
      const Rin base = family.husband != 0 ? family.husband : family.wife;
      if (base == 0 || d.persons[base - 1].notes.size() <= pafwriter::kNoteTextSize) continue;
      const std::string& xref = conversion.personXrefs[base - 1];
      const std::string what = std::string(name) + " " + xref;
      f.keys.Add("1<Enter><Enter>");  // one generation; the key bar after the index
      RunChart(f.console, setup.ProgramDirectory(), GivenFamily(mrin, family.husband, family.wife));
      ExpectNoteLines(setup.OutputText(), notes.at(xref), what + " chart");
      std::filesystem::remove(setup.dir.File("out.txt"));
      RunFamilySheet(f.console, setup.ProgramDirectory(), SheetStyle::Text,
                     GivenFamily(mrin, family.husband, family.wife));
      ExpectNoteLines(setup.OutputText(), notes.at(xref), what + " text sheet");
      std::filesystem::remove(setup.dir.File("out.txt"));
      ++checked;
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(checked, 5) << name;
  }
}

// The BOOK lays out notes by its three options; under each of them every line of the GEDCOM note
// still begins a line of its own.
TEST(ConvertedReportsTest, EveryNoteLineStartsALineOfItsOwnInTheBookUnderEachNotesOption) {
  if (!HasSharedData("kennedy.ged")) GTEST_SKIP() << MissingSharedData("kennedy.ged");
  const std::string bytes = ReadSharedData("kennedy.ged");
  const auto notes = NoteLines(gedcom::ParseGedcom(bytes), gedcom::CharacterSet::Utf8);
  ReportSetup setup;
  setup.settings.printNotes = "Y";
  setup.WriteDatabase(gedcom::ConvertGedcom(bytes).description);
  setup.WriteConfig();
  for (int options = 0; options < 8; ++options) {
    const auto yesNo = [&](int bit) { return (options & bit) != 0 ? "Y" : "N"; };
    ParsedCommandLine parsed = ParseCommandLine(
        {"report", "book", "--rin", "104", "--generations", "1", "--notes-blank-line", yesNo(1),
         "--notes-one-line", yesNo(2), "--notes-indent", yesNo(4)},
        nullptr);
    ASSERT_EQ(parsed.error, "");
    parsed.line.source.programDirectory = setup.ProgramDirectory();
    std::ostringstream errors;
    ASSERT_EQ(RunBatchReport(parsed.line, errors), 0) << errors.str();
    std::set<std::string> printed;
    for (std::string line : Split(setup.OutputText(), '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      printed.insert(Trimmed(line));
    }
    for (const std::string& line : notes.at("@I104@")) {
      if (Trimmed(line).empty()) continue;
      EXPECT_EQ(printed.count(Trimmed(line)), 1u)
          << "options " << options << ": \"" << line << "\" is not a line of its own";
    }
  }
}

}  // namespace
}  // namespace treeloom
