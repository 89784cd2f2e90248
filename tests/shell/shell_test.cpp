// Screen tests of the shell: the main menu, its keys and every way out of the program.
#include <gtest/gtest.h>

#include "config/config_file.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/screen_helpers.h"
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

TEST_F(ShellTest, EscapeOnTheTitleScreenEndsBeforeAnyConfigurationIsRead) {
  f.keys.Add("<Esc>");
  RunProgramIn(f.console, dir.path());
  EXPECT_FALSE(dir.Exists("TREELOOM.INI"));
  EXPECT_EQ(f.screen.TextColor(), 15);
  EXPECT_EQ(f.screen.Background(), 0);
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
}

TEST(ScreenHelpersTest, AlertBoxTextsColoursAndWait) {
  ConsoleFixture f;
  f.screen.SetTextColor(7);
  f.screen.SetBackground(3);
  std::string shown;
  f.clock.onDelay = [&](int) { shown = f.screen.Dump(); };
  PathNotFoundAlert(f.console, "PAF DATA");
  EXPECT_EQ(f.screen.BellCount(), 1);
  EXPECT_EQ(f.clock.delays, std::vector<int>{3000});
  const std::string box = std::string(24, ' ') + "        ***   ALERT   ***\n" +
                          std::string(24, ' ') + std::string(36, '*') + "\n" +
                          std::string(24, ' ') + "*   PAF DATAFILE PATH Not found:   *\n" +
                          std::string(24, ' ') + "*     ReSelect Configuration       *\n" +
                          std::string(24, ' ') + std::string(36, '*') + "\n";
  EXPECT_NE(shown.find(box), std::string::npos) << shown;
  // Afterwards the box is gone and the colour is left at black.
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
  EXPECT_EQ(f.screen.TextColor(), 0);
  f.screen.GotoRowCol(1, 1);
  f.screen.Write("x");
  EXPECT_EQ(f.screen.At(1, 1).fg, 0);
}

TEST(ScreenHelpersTest, BottomPrompts) {
  ConsoleFixture f;
  f.keys.Add("ab");
  f.screen.GotoRowCol(25, 1);
  f.screen.Write(std::string(79, 'x'));
  PressAnyKey(f.console);
  EXPECT_EQ(f.screen.RowText(25), "Press Any Key to Continue" + std::string(55, ' '));
  AnyKeyBar(f.console);
  EXPECT_EQ(f.screen.RowText(24), std::string(79, '_') + " ");
  EXPECT_EQ(f.screen.RowText(25), "    [ ANY KEY ] Press Any Key to Continue" + std::string(39, ' '));
  EXPECT_TRUE(f.keys.Empty());
}

// F9 is one key (0 then 67): left half read, its 67 would reach the next screen as "C".
TEST(ScreenHelpersTest, BottomPromptsReadAnExtendedKeyWhole) {
  ConsoleFixture f;
  f.keys.Add("<F9><F9>x");
  PressAnyKey(f.console);
  AnyKeyBar(f.console);
  EXPECT_EQ(f.keys.ReadKey(), 'x');
}

TEST(ScreenHelpersTest, WithBackslashAndRepeatChar) {
  EXPECT_EQ(WithBackslash("C:\\PAF\\DATA"), "C:\\PAF\\DATA\\");
  EXPECT_EQ(WithBackslash("C:\\PAF\\DATA\\"), "C:\\PAF\\DATA\\");
  EXPECT_EQ(WithBackslash(""), "\\");
  EXPECT_EQ(RepeatChar(3, '_'), "___");
  EXPECT_EQ(RepeatChar(0, '_'), "");
}

TEST(ScreenHelpersTest, FileExistsForReadableFilesOnly) {
  TempDir dir;
  dir.Write("NAME2.DAT", "x");
  dir.Write("indiv2.dat", "x");
  EXPECT_TRUE(FileExists(dir.File("NAME2.DAT")));
  EXPECT_TRUE(FileExists(dir.File("INDIV2.DAT")));  // found whatever its case
  EXPECT_FALSE(FileExists(dir.File("MARR2.DAT")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir.path()));
  std::string withBackslashes = dir.path();
  for (char& c : withBackslashes) {
    if (c == '/') c = '\\';
  }
  EXPECT_TRUE(FileExists(withBackslashes + "NAME2.DAT"));
}

}  // namespace
}  // namespace treeloom
