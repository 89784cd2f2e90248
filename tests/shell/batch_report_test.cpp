// The batch command against the interactive program: the same report, byte for byte, from the
// same settings; and the answers it gives for arguments the database cannot settle.
#include "shell/batch_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "config/config_file.h"
#include "gedcom/converter.h"
#include "pafwriter/paf_writer.h"
#include "platform/text_files.h"
#include "reports/family_sheet_walk.h"
#include "shell/program.h"
#include "support/console_fixture.h"
#include "support/paf_builders.h"
#include "support/report_setup.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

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
  std::string Interactive(char choice, const std::string& searchKeys) {
    WriteConfig();
    ConsoleFixture f;
    f.keys.Add(std::string("<Enter>") + choice + searchKeys + "0");
    RunProgramIn(f.console, dir.path());
    EXPECT_TRUE(f.keys.Empty());
    return dir.Read("interactive.txt");
  }

  // A reader of the sample's files.
  PafReader& Reader() {
    db.Assign(dir.File("data/"));
    db.Open();
    return reader;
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
  PafDatabase db;
  DerivedSettings derived;
  CurrentPerson person;
  CurrentMarriage marriage;
  PafReader reader{db, {}, Variant::Reports, person, marriage};
};

TEST_F(BatchReportTest, WritesWhatTheMenusWriteForEachKind) {
  const struct {
    const char* kind;
    char choice;
    long rin, marriage;
    std::size_t marriages;
    long generations;  // the chart and the BOOK only
  } cases[] = {
      {"text", '1', 1, 0, 1, 0},  {"regular", '2', 1, 0, 1, 0}, {"text", '1', 3, 2, 3, 0},
      {"regular", '2', 3, 3, 3, 0}, {"text", '1', 4, 1, 2, 0},  {"chart", '3', 1, 0, 1, 12},
      {"chart", '3', 4, 2, 2, 3},   {"book", '4', 1, 0, 1, 12},  {"book", '4', 3, 3, 3, 2},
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
  // "K" (each paragraph as one line) set to N in the print reports menu, then ESC to save and
  // ESC back to the main menu.
  const std::string expected =
      Interactive('C', "4K" "N<Esc><Esc>4" + GenerationKeys(2) + SearchKeys(1, 0, 1) + "<Enter>");
  ASSERT_EQ(Batch({"book", "--rin", "1", "--generations", "2", "--notes-one-line", "N", "--out",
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
  ASSERT_EQ(Batch({"text", "--rin", "1", "--out", dir.File("rins.txt"), "--set",
                   "Include RIN=Y"}),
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
    for (const SearchResult& family : EveryFamily(f.console, {}, Reader())) {
      RunFamilySheet(f.console, dir.path(), style, [&](Console&, const SettingsCopy&, PafReader&) {
        return family;
      });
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
      d.persons.push_back(testing::Person("Wife" + std::string(static_cast<std::size_t>(i), 'e'),
                                          "Other", 'F'));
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
      RunFamilySheet(f.console, dir.path(), SheetStyle::Text,
                     testing::GivenFamily(static_cast<Mrin>(marriage), 1,
                                          static_cast<Rin>(marriage + 1)));
      const std::string expected = dir.Read("given.txt");
      ASSERT_NE(expected.find("Wife" + std::string(static_cast<std::size_t>(marriage), 'e') +
                              " OTHER"),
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    EXPECT_EQ(Batch(c.args), 2);
    const std::string text = errors.str();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.firstLine);
  }
  Batch({"text", "--rin", "3"});
  EXPECT_NE(errors.str().find("treeloom:   2: MRIN 3, spouse RIN 8 (Am\xC3\xA9lie DUBOIS)\n"),
            std::string::npos)
      << errors.str();
}

TEST_F(BatchReportTest, FilesThatCannotServeExitOneNamingThem) {
  settings.dataFileLocation = dir.File("nowhere/");
  WriteConfig();
  EXPECT_EQ(Batch({"text", "--rin", "1", "--out", dir.File("x.txt")}), 1);
  EXPECT_EQ(errors.str(), "treeloom: PAF data file NAME2.DAT not found in " +
                              dir.File("nowhere/") + "\n");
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

}  // namespace
}  // namespace treeloom
