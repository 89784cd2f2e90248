// The batch command against the interactive program: the same report, byte for byte, from the
// same settings; and the answers it gives for arguments the database cannot settle.
#include "shell/batch_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "config/config_file.h"
#include "gedcom/converter.h"
#include "paf/paf_session.h"
#include "pafwriter/paf_writer.h"
#include "platform/cp437.h"
#include "platform/interrupt.h"
#include "platform/text_files.h"
#include "reports/family_sheet_walk.h"
#include "shell/program.h"
#include "support/console_fixture.h"
#include "support/damaged_databases.h"
#include "support/paf_builders.h"
#include "support/report_setup.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

// The keys a user types at the generation prompt of the chart and the BOOK; two digits are
// followed by one more key, which the prompt reads and ignores.
std::string GenerationKeys(long generations) { return std::to_string(generations) + "<Enter>"; }

// The keys a user types in the family search for person rin and marriage (0: the person has
// only one, no question is asked) out of marriageCount marriages: a number that a further digit
// could still extend waits for Enter.
std::string SearchKeys(long rin, long marriage, std::size_t marriageCount) {
  std::string keys = "1" + std::to_string(rin) + "<Enter>Y";
  if (marriage == 0) return keys;
  keys += std::to_string(marriage);
  if (static_cast<std::size_t>(marriage) * 10 <= marriageCount) keys += "<Enter>";
  return keys;
}

// The sample family converted into a data folder of a program directory whose TREELOOM.INI
// sends reports to the file "interactive.txt".
class BatchReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const gedcom::Conversion conversion = gedcom::ConvertGedcom(
        ReadWholeFile(std::string(TREELOOM_SOURCE_DIR) + "/sample/sample.ged"));
    std::filesystem::create_directory(dir.File("data"));
    pafwriter::WritePafFiles(pafwriter::BuildPafFiles(conversion.description), dir.File("data"));
    LoadDefaultSettings(settings);
    settings.dataFileLocation = dir.File("data/");
    settings.outputFileLocation = dir.File("interactive.txt");
    settings.printingOption = "F";
  }

  void WriteConfig() const { dir.Write("TREELOOM.INI", ConfigFileText(settings)); }

  // The menus: the title screen, the main menu choice, the search's keys, then "0".
  std::string Interactive(char choice, const std::string& searchKeys,
                          OutputForm form = OutputForm::Text) {
    WriteConfig();
    ConsoleFixture f;
    f.keys.Add(std::string("<Enter>") + choice + searchKeys + "0");
    SettingsSource source(dir.path());
    source.outputForm = form;  // as "treeloom --format html" gives it
    RunProgramIn(f.console, source);
    EXPECT_TRUE(f.keys.Empty());
    return dir.Read("interactive.txt");
  }

  // A reader of the sample's files.
  PafReader& Reader() {
    paf.emplace(dir.File("data/"), ReaderTexts{}, Variant::Reports);
    return paf->reader;
  }

  int Batch(std::vector<std::string> args) {
    args.insert(args.begin(), "report");
    ParsedCommandLine parsed = ParseCommandLine(args, nullptr);
    EXPECT_EQ(parsed.error, "");
    parsed.line.source.programDirectory = dir.path();
    errors.str("");
    return RunBatchReport(parsed.line, errors);
  }

  TempDir dir;
  Settings settings;
  std::ostringstream errors;
  std::optional<PafSession> paf;
};

TEST_F(BatchReportTest, WritesWhatTheMenusWriteForEachKind) {
  const struct {
    const char* kind;
    char choice;
    long rin, marriage;
    std::size_t marriages;
    long generations;  // the chart and the BOOK only
  } cases[] = {
      {"text", '1', 1, 0, 1, 0},    {"regular", '2', 1, 0, 1, 0}, {"text", '1', 3, 2, 3, 0},
      {"regular", '2', 3, 3, 3, 0}, {"text", '1', 4, 1, 2, 0},    {"chart", '3', 1, 0, 1, 12},
      {"chart", '3', 4, 2, 2, 3},   {"book", '4', 1, 0, 1, 12},   {"book", '4', 3, 3, 3, 2},
  };
  settings.includeRin = "Y";
  settings.printCounty = "N";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " RIN " + std::to_string(c.rin));
    std::string keys = SearchKeys(c.rin, c.marriage, c.marriages);
    std::vector<std::string> args = {c.kind, "--rin", std::to_string(c.rin), "--out",
                                     dir.File("batch.txt")};
    if (c.generations != 0) {
      // The chart waits for a key after its index, the BOOK after its "FINISHED".
      keys = GenerationKeys(c.generations) + keys + "<Enter>";
      args.insert(args.end(), {"--generations", std::to_string(c.generations)});
    }
    const std::string expected = Interactive(c.choice, keys);
    ASSERT_GT(expected.size(), 1000u);
    if (c.marriage != 0) args.insert(args.end(), {"--marriage", std::to_string(c.marriage)});
    EXPECT_EQ(Batch(args), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(dir.Read("batch.txt"), expected);
  }
}

TEST_F(BatchReportTest, BookNotesOptionsAreTheMenusOptions) {
  // "J" (a line between notes) set to Y in the print reports menu, then ESC to save and ESC
  // back to the main menu.
  const std::string expected = Interactive('C',
                                           "4J"
                                           "Y<Esc><Esc>4" +
                                               GenerationKeys(2) + SearchKeys(1, 0, 1) + "<Enter>");
  ASSERT_EQ(Batch({"book", "--rin", "1", "--generations", "2", "--notes-blank-line", "Y", "--out",
                   dir.File("batch.txt")}),
            0)
      << errors.str();
  EXPECT_EQ(dir.Read("batch.txt"), expected);
  ASSERT_EQ(Batch({"book", "--rin", "1", "--generations", "2", "--out", dir.File("default.txt")}),
            0);
  EXPECT_NE(dir.Read("default.txt"), expected);
}

TEST_F(BatchReportTest, SetOverridesOneSettingAndNothingIsWrittenBack) {
  WriteConfig();
  const std::string ini = dir.Read("TREELOOM.INI");
  ASSERT_EQ(Batch({"text", "--rin", "1", "--out", dir.File("plain.txt")}), 0);
  ASSERT_EQ(Batch({"text", "--rin", "1", "--out", dir.File("rins.txt"), "--set", "Include RIN=Y"}),
            0);
  EXPECT_EQ(dir.Read("plain.txt").find("ASHWORTH (1)"), std::string::npos);
  EXPECT_NE(dir.Read("rins.txt").find("ASHWORTH (1)"), std::string::npos);
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ini);
  EXPECT_FALSE(dir.Exists("interactive.txt"));  // the settings' output file was not touched
}

TEST_F(BatchReportTest, AllFamiliesAreTheSheetsOneAfterTheOther) {
  for (const char* kind : {"text", "regular"}) {
    SCOPED_TRACE(kind);
    settings.outputFileLocation = dir.File("all.txt");
    WriteConfig();
    ASSERT_EQ(Batch({kind, "--all"}), 0) << errors.str();
    // Each family printed by a run of its own, in MRIN order.
    settings.outputFileLocation = dir.File("one.txt");
    WriteConfig();
    const SheetStyle style = std::string(kind) == "text" ? SheetStyle::Text : SheetStyle::Regular;
    ConsoleFixture f;
    std::string concatenated;
    std::size_t families = 0;
    std::vector<SearchResult> every;
    EveryFamily(f.console, {}, Reader(),
                [&](const SearchResult& family) { every.push_back(family); });
    for (const SearchResult& family : every) {
      RunFamilySheet(f.console, dir.path(), style,
                     [&](Console&, const SettingsCopy&, PafReader&) { return family; });
      concatenated += dir.Read("one.txt");
      ++families;
    }
    EXPECT_EQ(families, 19u);  // the FAM records of the sample
    EXPECT_EQ(dir.Read("all.txt"), concatenated);
  }
}

// A person of 9, 10 or 11 marriages: the first and the last of them, each the sheet of that
// family as the report prints it when handed the family.
TEST_F(BatchReportTest, TheFirstAndTheLastOfManyMarriages) {
  for (const int count : {9, 10, 11}) {
    SCOPED_TRACE(count);
    pafwriter::PafDescription d;
    d.persons = {testing::Person("Adam", "Many", 'M')};
    for (int i = 1; i <= count; ++i) {
      d.persons.push_back(
          testing::Person("Wife" + std::string(static_cast<std::size_t>(i), 'e'), "Other", 'F'));
      d.families.push_back(testing::Family(1, i + 1));
    }
    const std::string data = dir.File("many" + std::to_string(count) + "/");
    std::filesystem::create_directory(data);
    pafwriter::WritePafFiles(pafwriter::BuildPafFiles(d), data);
    settings.dataFileLocation = data;
    settings.outputFileLocation = dir.File("given.txt");
    WriteConfig();
    for (const int marriage : {1, count}) {
      SCOPED_TRACE(marriage);
      ConsoleFixture f;
      RunFamilySheet(
          f.console, dir.path(), SheetStyle::Text,
          testing::GivenFamily(static_cast<Mrin>(marriage), 1, static_cast<Rin>(marriage + 1)));
      const std::string expected = dir.Read("given.txt");
      ASSERT_NE(
          expected.find("Wife" + std::string(static_cast<std::size_t>(marriage), 'e') + " OTHER"),
          std::string::npos);
      ASSERT_EQ(Batch({"text", "--rin", "1", "--marriage", std::to_string(marriage), "--out",
                       dir.File("batch.txt")}),
                0)
          << errors.str();
      EXPECT_EQ(dir.Read("batch.txt"), expected);
    }
  }
}

TEST_F(BatchReportTest, ArgumentsTheDatabaseCannotSettleExitTwo) {
  WriteConfig();
  const struct {
    std::vector<std::string> args;
    const char* firstLine;
  } cases[] = {
      {{"text", "--rin", "99"}, "treeloom: RIN 99 does not exist: RIN must be only 1 to 50\n"},
      {{"text", "--rin", "5"},
       "treeloom: RIN 5 (ASHWORTH) is not married: the report has no family\n"},
      {{"text", "--rin", "3"},
       "treeloom: RIN 3 (John Henry ASHWORTH) has 3 marriages; choose one with --marriage K:\n"},
      {{"text", "--rin", "1", "--marriage", "2"},
       "treeloom: RIN 1 (Thomas ASHWORTH) has 1 marriage, not 2\n"},
      {{"text", "--name", "Ashworth", "--given", "Thomas"},
       "treeloom: 2 persons match --name Ashworth --given Thomas; choose one with --rin N:\n"},
      {{"text", "--name", "Ashworth", "--born", "Before 1700"},
       "treeloom: no person matches --name Ashworth --born Before 1700\n"},
      {{"text", "--name", "ASHWORTH"},
       "treeloom: no name of the database is \"ASHWORTH\" (--name; names are matched exactly as "
       "stored, capitals included)\n"},
  };
  dir.Write("keep.txt", "precious");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", dir.File("keep.txt")});
    EXPECT_EQ(Batch(args), 2);
    const std::string text = errors.str();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.firstLine);
    // The request was refused before the output file was touched.
    EXPECT_EQ(dir.Read("keep.txt"), "precious");
  }
  Batch({"text", "--rin", "3"});
  EXPECT_NE(errors.str().find("treeloom:   2: MRIN 3, spouse RIN 8 (Am\xC3\xA9lie DUBOIS)\n"),
            std::string::npos)
      << errors.str();
}

TEST_F(BatchReportTest, ThePersonFoundByNameIsThePersonOfThatRin) {
  WriteConfig();
  ASSERT_EQ(Batch({"text", "--rin", "13", "--out", dir.File("rin.txt")}), 0) << errors.str();
  // Thomas born 1783 is within "About 1790"; Thomas born 1731 is not.
  ASSERT_EQ(Batch({"text", "--name", "Ashworth", "--given", "Thomas", "--born", "About 1790",
                   "--out", dir.File("name.txt")}),
            0)
      << errors.str();
  EXPECT_EQ(dir.Read("name.txt"), dir.Read("rin.txt"));
  EXPECT_EQ(Batch({"text", "--name", "Ashworth", "--given", "Thomas", "--out", dir.File("x.txt")}),
            2);
  EXPECT_NE(errors.str().find("treeloom:   RIN 1: Thomas ASHWORTH, born 1731\n"
                              "treeloom:   RIN 13: Thomas ASHWORTH, born 1783\n"),
            std::string::npos)
      << errors.str();
}

TEST_F(BatchReportTest, FilesThatCannotServeExitOneNamingThem) {
  settings.dataFileLocation = dir.File("nowhere/");
  WriteConfig();
  EXPECT_EQ(Batch({"text", "--rin", "1", "--out", dir.File("x.txt")}), 1);
  EXPECT_EQ(errors.str(),
            "treeloom: PAF data file NAME2.DAT not found in " + dir.File("nowhere/") + "\n");
  EXPECT_EQ(Batch({"text", "--rin", "1", "--data", dir.File("data"), "--out",
                   dir.File("no/such/dir/x.txt")}),
            1);
  EXPECT_EQ(errors.str(), "treeloom: cannot create the output file " +
                              dir.File("no/such/dir/x.txt") + ": No such file or directory\n");
  EXPECT_EQ(Batch({"text", "--rin", "1", "--data", dir.File("data"), "--out",
                   dir.File("data/NAME2.DAT")}),
            1);
  EXPECT_EQ(errors.str(), "treeloom: the output file " + dir.File("data/NAME2.DAT") +
                              " is one of the PAF data files\n");
}

// The words of an HTML report: the body's text without its elements, entities decoded, less the
// title, the "INDEX" heading and the footnote (furniture of every page of the text form).
std::vector<std::string> HtmlWords(std::string html) {
  html = html.substr(html.find("<body>"));
  for (const char* part :
       {"<h1>[^<]*</h1>", "<h2 id=\"index\">[^<]*</h2>", "<p class=\"footnote\">[^<]*</p>"})
    html = std::regex_replace(html, std::regex(part), " ");
  html = std::regex_replace(html, std::regex("</?(a|span)( [^>]*)?>"), "");  // inline: no blank
  html = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  for (const auto& [entity, text] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
    html = std::regex_replace(html, std::regex(entity), text);
  }
  std::istringstream in(html);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The words of the text form: page titles, labels, footnotes, rules and "INDEX" lines left out,
// the chart's dots and the index's dot leaders taken as blanks.
std::vector<std::string> TextWords(const std::string& text, const std::string& title,
                                   const std::string& footnote) {
  std::istringstream lines(Cp437TextToUtf8(text));
  const std::regex furniture("\f?\\s*(Page \\d+|INDEX|[_=*-]+)?\\s*\r?");
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    line = std::regex_replace(line, std::regex("\f"), "");
    const std::string trimmed = std::regex_replace(line, std::regex("^\\s+|\\s+$"), "");
    if (trimmed == title || trimmed == footnote || std::regex_match(line, furniture)) continue;
    line = std::regex_replace(line, std::regex("^\\.+|\\.{2,}"), " ");
    line = std::regex_replace(line, std::regex("\\)\\.(\\d)"), ") $1");
    std::istringstream in(line);
    words.insert(words.end(), std::istream_iterator<std::string>(in),
                 std::istream_iterator<std::string>());
  }
  return words;
}

// Where two lists of words part, with a few words of each around it.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::string text = "word " + std::to_string(i) + ":";
  for (const auto* words : {&a, &b}) {
    text += "\n ";
    for (std::size_t j = i < 4 ? 0 : i - 4; j < words->size() && j < i + 6; ++j)
      text += " " + (*words)[j];
  }
  return text;
}

// The link names of the document, each given to one element only.
std::set<std::string> UniqueIds(const std::string& html) {
  std::set<std::string> ids;
  const std::regex id("id=\"([^\"]+)\"");
  for (auto m = std::sregex_iterator(html.begin(), html.end(), id); m != std::sregex_iterator();
       ++m)
    EXPECT_TRUE(ids.insert((*m)[1]).second) << "two elements named " << (*m)[1];
  return ids;
}

// Every link of the document leads to an element of it.
void ExpectLinksFindTheirTargets(const std::string& html) {
  const std::set<std::string> ids = UniqueIds(html);
  const std::regex href("href=\"#([^\"]+)\"");
  int links = 0;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), href); m != std::sregex_iterator();
       ++m, ++links) {
    EXPECT_TRUE(ids.count((*m)[1])) << "no target " << (*m)[1];
  }
  EXPECT_GT(links, 0);
}

TEST_F(BatchReportTest, HtmlFormHoldsTheWordsOfTheTextForm) {
  settings.printNotes = "Y";
  settings.printIndex = "Y";
  settings.includeRin = "Y";
  settings.printFootnote1 = "Y";
  settings.footnote1 = "Sample & <family>";
  WriteConfig();
  const struct {
    const char* kind;
    const char* title;
    std::vector<std::string> more;
  } cases[] = {
      {"text", "Family of Thomas ASHWORTH", {}},
      {"regular", "Family of Thomas ASHWORTH", {}},
      {"chart", "Descendants of Thomas ASHWORTH", {"--generations", "12"}},
      {"book", "Descendants of Thomas ASHWORTH", {"--generations", "12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> args = {c.kind, "--rin", "1", "--out", dir.File("report.txt")};
    args.insert(args.end(), c.more.begin(), c.more.end());
    ASSERT_EQ(Batch(args), 0) << errors.str();
    const std::string text = dir.Read("report.txt");
    args[4] = dir.File("report.html");
    args.insert(args.end(), {"--format", "html"});
    ASSERT_EQ(Batch(args), 0) << errors.str();
    const std::string html = dir.Read("report.html");

    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(html.find(std::string("<title>") + c.title + "</title>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("\f"), std::string::npos);
    const std::vector<std::string> htmlWords = HtmlWords(html),
                                   textWords = TextWords(text, c.title, settings.footnote1);
    EXPECT_TRUE(htmlWords == textWords) << FirstDifference(htmlWords, textWords);
    if (std::string(c.kind) == "chart" || std::string(c.kind) == "book") {
      EXPECT_NE(html.find("O&#39;BRIEN"), std::string::npos);  // escaped, in UTF-8
      EXPECT_NE(html.find("MÜLLER"), std::string::npos);
      ExpectLinksFindTheirTargets(html);
    }
  }
}

TEST_F(BatchReportTest, HtmlChartIndexEntriesLeadToTheParagraphsTheyName) {
  settings.printIndex = "Y";
  WriteConfig();
  ASSERT_EQ(Batch({"chart", "--rin", "1", "--generations", "12", "--format", "html", "--out",
                   dir.File("chart.html")}),
            0);
  const std::string html = dir.Read("chart.html");
  const std::string index = html.substr(html.find("<h2 id=\"index\">"));
  // Each entry: its surname's group, the given name and the page; the paragraph it leads to
  // names the person (as the descendant or spouse, or as a parent).
  const std::regex group("<p class=\"index\">([^ <]+)([^]*?)</p>");
  const std::regex entry("<a href=\"#(c\\d+)\"> ([^ <]+)[^<]*</a>");
  int entries = 0;
  for (auto g = std::sregex_iterator(index.begin(), index.end(), group);
       g != std::sregex_iterator(); ++g) {
    const std::string surname = (*g)[1], rest = (*g)[2];
    for (auto e = std::sregex_iterator(rest.begin(), rest.end(), entry);
         e != std::sregex_iterator(); ++e, ++entries) {
      const std::size_t at = html.find("id=\"" + (*e)[1].str() + "\"");
      ASSERT_NE(at, std::string::npos);
      const std::string paragraph = html.substr(at, html.find("</p>", at) - at);
      EXPECT_NE(paragraph.find((*e)[2].str()), std::string::npos) << surname << (*e)[0];
      EXPECT_NE(paragraph.find(surname), std::string::npos) << surname << (*e)[0];
    }
  }
  EXPECT_GT(entries, 30);
}

TEST_F(BatchReportTest, HtmlSheetsOfEveryFamilyAreOnePage) {
  settings.printFootnote1 = "Y";
  WriteConfig();
  auto count = [](const std::string& in, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
    return n;
  };
  for (const char* kind : {"text", "regular"}) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(Batch({kind, "--all", "--format", "html", "--out", dir.File("all.html")}), 0);
    const std::string html = dir.Read("all.html");
    EXPECT_EQ(count(html, "<!DOCTYPE"), 1u);
    EXPECT_EQ(count(html, "</html>"), 1u);
    // A title and a footnote for each of the sample's 19 families, not for each page.
    EXPECT_EQ(count(html, "<h1>"), 19u);
    EXPECT_EQ(count(html, "<p class=\"footnote\">"), 19u);
    UniqueIds(html);
  }
}

TEST_F(BatchReportTest, HtmlFormOfTheMenusIsTheBatchCommands) {
  const struct {
    const char* kind;
    char choice;
    const char* keys;
  } cases[] = {{"text", '1', ""},
               {"regular", '2', ""},
               {"chart", '3', "12<Enter>"},
               {"book", '4', "12<Enter>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const bool walk = std::string(c.keys).size() > 0;
    const std::string html = Interactive(
        c.choice, c.keys + SearchKeys(1, 0, 1) + (walk ? "<Enter>" : ""), OutputForm::Html);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    std::vector<std::string> args = {
        c.kind, "--rin", "1", "--format", "html", "--out", dir.File("batch.html")};
    if (walk) args.insert(args.end(), {"--generations", "12"});
    ASSERT_EQ(Batch(args), 0) << errors.str();
    EXPECT_EQ(dir.Read("batch.html"), html);
  }
}

TEST_F(BatchReportTest, HtmlBookLinksEveryNumberToWhatItNames) {
  settings.printNotes = "Y";
  settings.printIndex = "Y";
  WriteConfig();
  const std::vector<std::string> args = {"book", "--rin", "1", "--generations", "12", "--out"};
  std::vector<std::string> textArgs = args, htmlArgs = args;
  textArgs.push_back(dir.File("book.txt"));
  htmlArgs.insert(htmlArgs.end(), {dir.File("book.html"), "--format", "html"});
  ASSERT_EQ(Batch(textArgs), 0);
  ASSERT_EQ(Batch(htmlArgs), 0);
  const std::string text = dir.Read("book.txt"), html = dir.Read("book.html");
  auto count = [](const std::string& in, const std::string& pattern) {
    const std::regex re(pattern);
    return std::distance(std::sregex_iterator(in.begin(), in.end(), re), std::sregex_iterator());
  };
  // A heading for each generation, a paragraph named by its number for each "***** n *****".
  EXPECT_EQ(count(html, "<h2 id=\"generation\\d+\">"), count(text, "GENERATION\r\n"));
  EXPECT_EQ(count(html, "<p id=\"p\\d+\">"), count(text, "\\*{5} \\d+ \\*{5}"));
  // Each "+" child links to its paragraph; each entry is named by its number.
  EXPECT_EQ(count(html, "<a href=\"#p(\\d+)\">\\+ *\\d+</a>"), count(text, "\r\n\\+ *\\d+ "));
  EXPECT_EQ(count(html, "<div class=\"entry\" id=\"c\\d+\">"), count(text, "\r\n[+ ] *\\d+ "));
  // The index: surnames as headings, every number a link.
  const std::string index = html.substr(html.find("<h2 id=\"index\">"));
  EXPECT_EQ(count(index, "<h3>"), count(text.substr(text.find("INDEX")), "\r\n[^ *\r][^\r]*\r"));
  EXPECT_EQ(count(index, "<div class=\"entry\">"), count(index, "<a href=\"#[pc]\\d+\">\\d+</a>"));
  ExpectLinksFindTheirTargets(html);
}

bool Shows(const TextScreen& screen, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(BatchReportTest, AnInterruptionEndsTheBookWhereverItIs) {
  // The BOOK of the menus, all generations: its walk shows each person, its index sort each
  // line sorted. A signal recorded at any of these changes of the screen, from the first
  // person to the count of the index, ends the run within a few changes, and no work file is
  // left.
  const std::string keys = "<Enter>4" + GenerationKeys(99) + SearchKeys(1, 0, 1) + "<Enter>0";
  WriteConfig();
  long changes = 0, walkStart = 0, sortEnd = 0;
  {
    ConsoleFixture f;
    f.keys.Add(keys);
    f.screen.SetChangeObserver([&] {
      ++changes;
      if (walkStart == 0 && Shows(f.screen, "Processing Individual:")) walkStart = changes;
      if (sortEnd == 0 && Shows(f.screen, "#Persons Indexed")) sortEnd = changes;
    });
    RunProgramIn(f.console, dir.path());
  }
  ASSERT_GT(walkStart, 0);
  ASSERT_GT(sortEnd - walkStart, 100);
  for (double at : {0.0, 0.25, 0.5, 0.75, 0.95}) {
    SCOPED_TRACE(at);
    ConsoleFixture f;
    f.keys.Add(keys);
    long seen = 0;
    const long signalled =
        walkStart + static_cast<long>(at * static_cast<double>(sortEnd - walkStart));
    f.screen.SetChangeObserver([&] {
      if (++seen == signalled) RecordInterrupt(SIGTERM);
    });
    try {
      RunProgramIn(f.console, dir.path());
      ADD_FAILURE() << "the BOOK ran to its end";
      RecordInterrupt(0);
    } catch (const ProgramInterrupted& interruption) {
      EXPECT_EQ(interruption.signal, SIGTERM);
    }
    EXPECT_LT(seen - signalled, 5);
    for (const char* name : {"perslist.$$$", "index.$$$", "sorted.$$$"}) {
      EXPECT_FALSE(dir.Exists(name)) << name;
    }
  }
}

TEST_F(BatchReportTest, TheOutputFileIsNeverOneOfTheProgramsOwnFiles) {
  WriteConfig();
  const std::string ini = dir.Read("TREELOOM.INI");
  std::filesystem::create_symlink(dir.File("TREELOOM.INI"), dir.File("settings-link.txt"));
  std::filesystem::create_symlink(dir.File("perslist.$$$"), dir.File("dangling.txt"));
  const struct {
    const char* out;
    const char* what;
  } cases[] = {
      {"data/NAME2.DAT", "is one of the PAF data files"},
      {"data/marr2.dat", "is one of the PAF data files"},  // another spelling, not there yet
      {"TREELOOM.INI", "is the settings file"},
      {"./treeloom.ini", "is the settings file"},
      {"settings-link.txt", "is the settings file"},
      {"index.$$$", "is a work file of the program"},
      {"SORTED.$$$", "is a work file of the program"},
      {"dangling.txt", "is a work file of the program"},  // a link to a file not yet there
  };
  const auto before = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(Batch({"chart", "--rin", "1", "--generations", "3", "--out", dir.File(c.out)}), 1);
    EXPECT_EQ(errors.str(), "treeloom: the output file " + dir.File(c.out) + " " + c.what + "\n");
  }
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ini);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), before);
  EXPECT_FALSE(dir.Exists("data/marr2.dat"));
  // Named by --config, the settings file is refused under its own name.
  EXPECT_EQ(Batch({"text", "--rin", "1", "--config", dir.File("TREELOOM.INI"), "--out",
                   dir.File("TREELOOM.INI")}),
            1);
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ini);
}

TEST_F(BatchReportTest, ASettingsFileThatIsNotARegularFileEndsTheRunNamingIt) {
  std::filesystem::create_directory(dir.File("folder.ini"));
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  for (const std::string& config : {dir.File("folder.ini"), dir.File("fifo.ini"),
                                    std::string("/dev/null"), std::string("/dev/zero")}) {
    SCOPED_TRACE(config);
    EXPECT_EQ(Batch({"text", "--rin", "1", "--data", dir.File("data"), "--config", config, "--out",
                     dir.File("x.txt")}),
              1);
    EXPECT_EQ(errors.str(),
              "treeloom: run-time error 5 (file access denied) reading " + config + "\n");
  }
  // TREELOOM.INI of the program directory, a directory.
  std::filesystem::create_directory(dir.File("TREELOOM.INI"));
  EXPECT_EQ(Batch({"text", "--rin", "1", "--data", dir.File("data"), "--out", dir.File("x.txt")}),
            1);
  EXPECT_EQ(errors.str(), "treeloom: run-time error 5 (file access denied) reading " +
                              dir.File("TREELOOM.INI") + "\n");
  EXPECT_FALSE(dir.Exists("x.txt"));
}

// A database whose names hold the bytes of terminal commands: a retitle and a clear screen.
TEST(BatchMessagesTest, ControlBytesOfTheDataReachStandardErrorAsGlyphs) {
  TempDir dir;
  pafwriter::PafDescription description;
  description.persons = {testing::Person("\x1b]0;PWNED\x07\x1b[2J", "HOSTILE", 'M'),
                         testing::Person("Wife\x1b[2J", "ONE", 'F'),
                         testing::Person("Wife", "TWO\x07", 'F')};
  description.families = {testing::Family(1, 2), testing::Family(1, 3)};
  std::filesystem::create_directory(dir.File("data"));
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(description), dir.File("data"));
  std::ostringstream errors;
  ParsedCommandLine parsed =
      ParseCommandLine({"report", "text", "--rin", "1", "--data", dir.File("data")}, nullptr);
  parsed.line.source.programDirectory = dir.path();
  ASSERT_EQ(RunBatchReport(parsed.line, errors), 2);
  const std::string text = errors.str();
  EXPECT_EQ(text,
            "treeloom: RIN 1 (\u2190]0;PWNED\u2022\u2190[2J HOSTILE) has 2 marriages; choose one "
            "with --marriage K:\n"
            "treeloom:   1: MRIN 1, spouse RIN 2 (Wife\u2190[2J ONE)\n"
            "treeloom:   2: MRIN 2, spouse RIN 3 (Wife TWO\u2022)\n");
}

// The data directory is typed with and without the separator at its end.
TEST(BatchMessagesTest, APersonFileWithoutPersonsIsSaidSo) {
  for (std::size_t records : {0u, 1u}) {
    for (const char* typed : {"data", "data/"}) {
      SCOPED_TRACE(std::to_string(records) + " " + typed);
      TempDir dir;
      std::filesystem::create_directory(dir.File("data"));
      for (PafFile file : kPafFiles) dir.Write("data/" + std::string(PafFileName(file)), "");
      dir.Write("data/INDIV2.DAT", std::string(records * RecordSize(PafFile::Indiv), '\0'));
      std::ostringstream errors;
      ParsedCommandLine parsed = ParseCommandLine(
          {"report", "text", "--rin", "1", "--data", dir.File(typed), "--out", dir.File("o.txt")},
          nullptr);
      parsed.line.source.programDirectory = dir.path();
      EXPECT_EQ(RunBatchReport(parsed.line, errors), 1);
      EXPECT_EQ(errors.str(),
                "treeloom: the person file " + dir.File("data/INDIV2.DAT") + " holds no persons\n");
    }
  }
}

// RIN 1 is an empty record, as the numbers between a GEDCOM file's persons are; RIN 3, a wife
// of RIN 2, has no name; RIN 5's given name begins with a bracket.
TEST(BatchMessagesTest, ARecordWithoutANameIsSaidOnce) {
  TempDir dir;
  pafwriter::PafDescription description;
  description.persons = {testing::Person("", "", 'M'), testing::Person("Adam", "ROE", 'M'),
                         testing::Person("", "", 'F'), testing::Person("Eve", "ROE", 'F'),
                         testing::Person("(Fred)", "ROE", 'M')};
  description.families = {testing::Family(2, 3), testing::Family(2, 4)};
  std::filesystem::create_directory(dir.File("data"));
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(description), dir.File("data"));
  const struct {
    const char* rin;
    const char* text;
  } cases[] = {
      {"1", "treeloom: RIN 1 (no name) is not married: the report has no family\n"},
      {"2",
       "treeloom: RIN 2 (Adam ROE) has 2 marriages; choose one with --marriage K:\n"
       "treeloom:   1: MRIN 1, spouse RIN 3 (no name)\n"
       "treeloom:   2: MRIN 2, spouse RIN 4 (Eve ROE)\n"},
      {"5", "treeloom: RIN 5 ((Fred) ROE) is not married: the report has no family\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rin);
    std::ostringstream errors;
    ParsedCommandLine parsed =
        ParseCommandLine({"report", "text", "--rin", c.rin, "--data", dir.File("data")}, nullptr);
    parsed.line.source.programDirectory = dir.path();
    EXPECT_EQ(RunBatchReport(parsed.line, errors), 2);
    EXPECT_EQ(errors.str(), c.text);
  }
}

TEST(HtmlReferenceTest, SeeReferencesLeadToTheFirstPrint) {
  testing::ReportSetup setup;
  setup.WriteConfig();
  setup.WriteDatabase(testing::CousinsAndALoopFamily());
  const struct {
    const char* kind;
    const char* link;  // a "see" reference with its link, as the HTML form writes it
  } cases[] = {{"book", "see <a href=\"#p"}, {"chart", "see page <a href=\"#c"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ParsedCommandLine parsed =
        ParseCommandLine({"report", c.kind, "--rin", "1", "--generations", "9", "--format", "html",
                          "--out", setup.dir.File("see.html")},
                         nullptr);
    ASSERT_EQ(parsed.error, "");
    parsed.line.source.programDirectory = setup.ProgramDirectory();
    std::ostringstream errors;
    ASSERT_EQ(RunBatchReport(parsed.line, errors), 0) << errors.str();
    const std::string html = setup.dir.Read("see.html");
    EXPECT_NE(html.find(c.link), std::string::npos) << html;
    ExpectLinksFindTheirTargets(html);
  }
}

}  // namespace
}  // namespace treeloom
