// Screen tests of the shell: the main menu, its keys and every way out of the program.
#include <gtest/gtest.h>

#include "config/config_file.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

class ShellTest : public ::testing::Test {
 protected:
  // Keys after the title screen, which the first key (Enter) passes.
  void Run(const char* keys) {
    f.keys.Add("<Enter>");
    f.keys.Add(keys);
    RunProgramIn(f.console, dir.path());
  }
  // The four PAF files (empty: the shell only checks that they are there) in the program
  // directory, and a configuration that points at them.
  void WriteConfigWithPafFiles() {
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "NOTES2.DAT", "MARR2.DAT"}) dir.Write(name, "");
    WriteConfig("DataFileLocation=" + dir.path() + "\r\n");
  }
  void WriteConfig(const std::string& extraLines) {
    Settings s;
    LoadDefaultSettings(s);
    dir.Write("TREELOOM.INI", ConfigFileText(s) + extraLines);
  }

  ConsoleFixture f;
  TempDir dir;
};

TEST_F(ShellTest, NoConfigFileWritesTheDefaultsAndShowsTheMenuBlackOnCyan) {
  // With no more keys the run stops at the menu's first key read, so the screen can be seen.
  EXPECT_THROW(Run(""), KeyScriptExhausted);
  Settings defaults;
  LoadDefaultSettings(defaults);
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ConfigFileText(defaults));
  EXPECT_EQ(f.screen.TextAt(9, 35, 9), "MAIN MENU");
  EXPECT_EQ(f.screen.TextAt(4, 25, 29), std::string(29, '\xCD'));
  EXPECT_EQ(f.screen.TextAt(5, 25, 29), "P R I N T E R   U T I L I T Y");
  EXPECT_EQ(f.screen.TextAt(14, 13, 34), "1. Family Group Sheet (Text Style)");
  EXPECT_EQ(f.screen.TextAt(19, 23, 36), "Generation #1 is the base individual");
  EXPECT_EQ(f.screen.RowText(24), std::string(80, '_'));
  EXPECT_EQ(f.screen.TextAt(25, 1, 33), "[ESC][0] EXIT   [C] CONFIGURATION");
  const Cell& cell = f.screen.At(9, 35);
  EXPECT_EQ(cell.fg, 0);
  EXPECT_EQ(cell.bg, 3);
  EXPECT_EQ(f.screen.Row(), 11);
  EXPECT_EQ(f.screen.Column(), 54);
}

TEST_F(ShellTest, ZeroEndsWithoutWritingTheConfiguration) {
  WriteConfig("Printing Option=F\r\n");
  const std::string before = dir.Read("TREELOOM.INI");
  Run("0");
  EXPECT_EQ(dir.Read("TREELOOM.INI"), before);
  EXPECT_EQ(f.screen.TextColor(), 15);
  EXPECT_EQ(f.screen.Background(), 0);
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
}

TEST_F(ShellTest, EscapeWritesTheConfigurationWithTheScreenAsDestination) {
  WriteConfig("Printing Option=P\r\nPrint Size=C\r\nUnknown=1\r\n");
  Run("<Esc>");
  Settings expected;
  LoadDefaultSettings(expected);
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ConfigFileText(expected));
  EXPECT_EQ(f.screen.TextColor(), 15);
  EXPECT_EQ(f.screen.Background(), 0);
  EXPECT_EQ(f.screen.At(1, 1).bg, 0);
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
}

TEST_F(ShellTest, WrongKeysRingAndExplainUntilAValidOne) {
  WriteConfigWithPafFiles();
  EXPECT_THROW(Run("x5<F1>"), KeyScriptExhausted);
  EXPECT_EQ(f.screen.BellCount(), 3);
  EXPECT_EQ(f.screen.TextAt(22, 20, 28), "You Must enter 1,2,3,5, or 0");
  // The echo at row 11, column 54 is cleared after a wrong key.
  EXPECT_EQ(f.screen.TextAt(11, 54, 27), std::string(27, ' '));
  EXPECT_EQ(f.screen.Row(), 11);
  EXPECT_EQ(f.screen.Column(), 54);
}

TEST_F(ShellTest, MissingPafFilesAlertAtStartAndBeforeEachReport) {
  WriteConfig("");
  Run("1234C<Esc><Esc>");
  // One alert at start, one for each of the four choices; ESC in the configuration menu writes
  // the file and returns, the second ESC leaves the program.
  EXPECT_EQ(f.screen.BellCount(), 5);
  EXPECT_EQ(f.clock.delays, std::vector<int>(5, 3000));
  EXPECT_TRUE(f.keys.Empty());
}

TEST_F(ShellTest, PafFilesFoundMeansNoAlert) {
  WriteConfigWithPafFiles();
  Run("0");
  EXPECT_EQ(f.screen.BellCount(), 0);
  EXPECT_TRUE(f.clock.delays.empty());
}

TEST_F(ShellTest, SmallCOpensTheConfigurationMenu) {
  WriteConfigWithPafFiles();
  EXPECT_THROW(Run("c"), KeyScriptExhausted);
  EXPECT_EQ(f.screen.TextAt(3, 28, 25), "Change Configuration Menu");
}

// --data for one run: the file keeps its own directory at the way out, unless the user saved the
// configuration or typed another directory.
TEST_F(ShellTest, CommandLineDataDirectoryReachesTheFileOnlyWhenTheUserChoseIt) {
  TempDir paf;
  for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "NOTES2.DAT", "MARR2.DAT"}) paf.Write(name, "");
  TempDir typed;
  for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "NOTES2.DAT", "MARR2.DAT"}) typed.Write(name, "");
  const struct {
    std::string keys;
    std::string stored;
  } cases[] = {
      {"<Esc>", "C:\\PAF\\DATA\\"},                          // only used
      {"C<Esc><Esc>", paf.path()},                             // saved in the configuration menu
      {"C1" + typed.path() + "<Enter>x<Esc>", typed.path()},  // typed, kept in memory
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    WriteConfig("");
    SettingsSource source(dir.path());
    source.overrides.push_back({"DataFileLocation", paf.path()});
    ConsoleFixture run;
    run.keys.Add("<Enter>" + c.keys);
    RunProgramIn(run.console, source);
    EXPECT_TRUE(run.keys.Empty());
    EXPECT_NE(dir.Read("TREELOOM.INI").find("DataFileLocation=" + c.stored + "\r\n"),
              std::string::npos)
        << dir.Read("TREELOOM.INI");
  }
}

TEST_F(ShellTest, EscapeOnTheTitleScreenEndsBeforeAnyConfigurationIsRead) {
  f.keys.Add("<Esc>");
  RunProgramIn(f.console, dir.path());
  EXPECT_FALSE(dir.Exists("TREELOOM.INI"));
  EXPECT_EQ(f.screen.TextColor(), 15);
  EXPECT_EQ(f.screen.Background(), 0);
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
}

}  // namespace
}  // namespace treeloom
