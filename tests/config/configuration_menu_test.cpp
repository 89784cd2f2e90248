// Screen tests of the configuration menu: the data directory, the output file, the destination,
// the way into the PRINT REPORTS menu and what is written to TREELOOM.INI.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "config/config_file.h"
#include "config/configuration_menu.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

// Gives each test default settings, a temporary program directory for TREELOOM.INI and a separate
// data directory. Its "paf" subdirectory holds the four PAF files, empty, which is enough for the
// menu to accept it. "copy" and "pafFiles" are passed to the menu by reference, so tests inspect
// them after it returns or throws.
class ConfigurationMenuTest : public ::testing::Test {
 protected:
  ConfigurationMenuTest() {
    LoadDefaultSettings(copy.settings);
    copy.settings.notesBlankLine = "N";
    copy.settings.notesOneLine = "Y";
    copy.settings.notesIndent = "Y";
    // Points the menu's save at the temporary directory, so a test can check whether TREELOOM.INI
    // was written.
    copy.programDirectory = program.path();
    ::mkdir(data.File("paf").c_str(), 0755);
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "NOTES2.DAT", "MARR2.DAT"}) {
      data.Write(std::string("paf/") + name, "");
    }
  }
  // Runs the menu on keys; the script must leave the menu.
  void Run(const std::string& keys) {
    // A script that is too short ends in KeyScriptExhausted and fails the test. One that is too
    // long leaves keys behind, which the check for an empty script catches, so the menu must leave
    // on exactly the last key.
    f.keys.Add(keys);
    ChangeConfigurationMenu(f.console, copy, pafFiles);
    EXPECT_TRUE(f.keys.Empty());
  }
  // Runs until the keys are used up, to look at the screen where the menu waits.
  void RunUntilWaiting(const std::string& keys) {
    f.keys.Add(keys);
    // The exception is the way out of a menu that would otherwise wait for a key. The screen and
    // the settings keep the state they had at that moment, which is what the callers examine.
    EXPECT_THROW(ChangeConfigurationMenu(f.console, copy, pafFiles), KeyScriptExhausted);
  }
  // Useful after leaving with Esc, since the other leaving keys do not write the file.
  std::string Written() { return program.Read("TREELOOM.INI"); }
  std::string PafDirectory() const { return data.File("paf"); }

  ConsoleFixture f;
  TempDir program;
  TempDir data;
  SettingsCopy copy;
  PafDatabase pafFiles;
};

TEST_F(ConfigurationMenuTest, DrawsTheMenuAndWaitsAtTheOptionPrompt) {
  // Differs from the default "S", so row 11 shows that the menu prints the stored value.
  copy.settings.printingOption = "F";
  RunUntilWaiting("");
  const TextScreen& s = f.screen;
  const std::pair<int, std::string> rows[] = {
      {2, std::string(27, ' ') + std::string(25, '\xCD')},
      {3, std::string(27, ' ') + "Change Configuration Menu"},
      {4, std::string(27, ' ') + std::string(25, '\xCD')},
      {6, std::string(32, ' ') + "CHOOSE OPTION: "},
      {8, " 1. Drive for--PAF DATA--Disk    :  C:\\PAF\\DATA\\"},
      {9, " 2. Enter Full Path for FILES OUTPUT [including file name]"},
      {10, std::string(34, ' ') + ": C:\\book.txt"},
      {11, " 3. Print To: Screen(S), File(F), Printer(P) : F"},
      {13, " 4. Change Printing Options"},
      {24, std::string(80, '_')},
      {25, "[ESC] Exit  (Changes Saved)"},
  };
  // Each text is padded to 80 columns, so stray characters after it fail the test too.
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(s.RowText(row), text + std::string(80 - text.size(), ' ')) << "row " << row;
  }
  EXPECT_EQ(s.Row(), 6);
  // The prompt fills 32 blanks plus 15 characters, columns 1 to 47, so the cursor waits in column
  // 48.
  EXPECT_EQ(s.Column(), 48);
}

TEST_F(ConfigurationMenuTest, DataDirectoryIsAskedAgainUntilItHoldsThePafFiles) {
  // After the failed path the second one is typed straight away, without another "1": the menu
  // stays in the entry until a path is accepted or a short entry ends it.
  Run("1" + data.File("nothing") + "<Enter>" + PafDirectory() + "<Enter><Esc>");
  EXPECT_EQ(copy.settings.dataFileLocation, PafDirectory());
  EXPECT_TRUE(copy.pafFilesFound);
  EXPECT_TRUE(pafFiles.IsOpen(PafFile::Marr));
  // The setting keeps the path as typed; the backslash is put in when the file name is joined to
  // it.
  EXPECT_EQ(pafFiles.AttachedName(PafFile::Marr), PafDirectory() + "\\MARR2.DAT");
  EXPECT_EQ(f.clock.delays, std::vector<int>{3000});  // one "PAF DATA" alert
  EXPECT_EQ(f.screen.BellCount(), 1);
  EXPECT_NE(Written().find("DataFileLocation=" + PafDirectory() + "\r\n"), std::string::npos);
}

// An entry of no characters or one character is taken as "no change". The menu goes back to its
// option prompt without a check, an alert or a warning, hence the empty list of delays.
TEST_F(ConfigurationMenuTest, ShortEntriesKeepTheStoredPath) {
  struct Case {
    const char* keys;  // the option and the entry
    std::string Settings::*field;
    int row;
  } cases[] = {
      {"1x<Enter>", &Settings::dataFileLocation, 8},
      {"1<Enter>", &Settings::dataFileLocation, 8},
      {"2x<Enter>", &Settings::outputFileLocation, 10},
      {"2<Enter>", &Settings::outputFileLocation, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleFixture g;
    // Each case works on its own copy of the settings, so one entry cannot affect the next.
    SettingsCopy s = copy;
    const std::string before = s.settings.*c.field;
    g.keys.Add(c.keys);
    EXPECT_THROW(ChangeConfigurationMenu(g.console, s, pafFiles), KeyScriptExhausted);
    EXPECT_EQ(s.settings.*c.field, before);
    EXPECT_TRUE(g.clock.delays.empty());
    // The data directory is left as typed until the next redraw; the output path is shown
    // again over the entry.
    const std::string entry = std::strchr(c.keys, 'x') ? "x" : "";
    const std::string shown = c.row == 8 ? entry : before;
    // Columns 37 to 80 are the 44 columns of the path field, so leftovers anywhere in it are seen.
    EXPECT_EQ(g.screen.TextAt(c.row, 37, 44), shown + std::string(44 - shown.size(), ' '));
    ConsoleFixture h;
    SettingsCopy t = copy;
    // Enter at the option prompt redraws the menu and does not leave it, so the script still runs
    // out. After the redraw both rows show the stored path again.
    h.keys.Add(std::string(c.keys) + "<Enter>");
    EXPECT_THROW(ChangeConfigurationMenu(h.console, t, pafFiles), KeyScriptExhausted);
    EXPECT_EQ(h.screen.TextAt(c.row, 37, 44), before + std::string(44 - before.size(), ' '));
  }
}

// A path is stored before it is checked. The short entry that follows a failure therefore keeps
// the failed path, not the one from before option 1 or 2 was chosen, and the matching ready flag
// stays false.
TEST_F(ConfigurationMenuTest, FailedEntryThenShortEntryLeavesTheFailedPathStored) {
  const std::string missing = data.File("nothing");
  Run("1" + missing + "<Enter>x<Enter>" "2" + data.File("no/such/dir/out.txt") +
      "<Enter><Enter>9");
  EXPECT_EQ(copy.settings.dataFileLocation, missing);
  EXPECT_FALSE(copy.pafFilesFound);
  EXPECT_FALSE(pafFiles.IsOpen(PafFile::Name));
  EXPECT_EQ(copy.settings.outputFileLocation, data.File("no/such/dir/out.txt"));
  EXPECT_FALSE(copy.outputFileReady);
  // One alert for the data directory, then the clearing warning and the alert for the output file.
  EXPECT_EQ(f.clock.delays, (std::vector<int>{3000, 1800, 3000}));
}

TEST_F(ConfigurationMenuTest, NewOutputFileIsWarnedAboutAndCreatedEmpty) {
  data.Write("old.txt", "an earlier report");
  std::string warning;
  // The warning is erased before the menu waits again, so it has to be read during its own 1800 ms
  // delay.
  f.clock.onDelay = [&](int ms) {
    if (ms == 1800) warning = f.screen.TextAt(15, 38, 40);
  };
  RunUntilWaiting("2" + data.File("old.txt") + "<Enter>");
  EXPECT_EQ(warning, "Previous Output File will be cleared!!  ");
  // The cell is blank by now but still has foreground 4, so the blanks were written before the
  // text colour was put back.
  EXPECT_EQ(f.screen.At(15, 38).fg, 4);
  EXPECT_EQ(copy.settings.outputFileLocation, data.File("old.txt"));
  EXPECT_TRUE(copy.outputFileReady);
  // The old report is emptied as soon as its path is entered, not when a new report is printed.
  EXPECT_EQ(data.Read("old.txt"), "");
  // The warning is gone, the colour restored and the new path shown in full.
  EXPECT_EQ(f.screen.RowText(15), std::string(80, ' '));
  EXPECT_EQ(f.screen.TextColor(), copy.settings.screenCharacterColor);
  const std::string path = data.File("old.txt");
  // The extra 3 are the ": " before the path and one column after it, which must be blank.
  EXPECT_EQ(f.screen.TextAt(10, 35, static_cast<int>(path.size()) + 3), ": " + path + " ");
}

TEST_F(ConfigurationMenuTest, OutputPathThatCannotBeCreatedIsAskedAgainShowingIt) {
  const std::string bad = data.File("nodir/o.txt");
  RunUntilWaiting("2" + bad + "<Enter>");
  EXPECT_EQ(f.clock.delays, (std::vector<int>{1800, 3000}));  // the warning, then the alert
  EXPECT_EQ(f.screen.TextAt(10, 37, static_cast<int>(bad.size()) + 1), bad + " ");
  EXPECT_EQ(f.screen.Row(), 10);
  // The cursor is back at the start of the path field, so the next key begins a new entry.
  EXPECT_EQ(f.screen.Column(), 37);

  ConsoleFixture g;
  // Here the entry goes on: the good path follows the bad one without another "2", and Esc then
  // saves it.
  g.keys.Add("2" + bad + "<Enter>" + data.File("good.txt") + "<Enter><Esc>");
  ChangeConfigurationMenu(g.console, copy, pafFiles);
  EXPECT_TRUE(copy.outputFileReady);
  EXPECT_TRUE(data.Exists("good.txt"));
  EXPECT_NE(Written().find("OutputFileLocation=" + data.File("good.txt") + "\r\n"),
            std::string::npos);
}

TEST_F(ConfigurationMenuTest, TypingOverTheStoredOutputPathClearsItsTail) {
  // The field shows "C:\book.txt"; the first key typed blanks the rest of it.
  RunUntilWaiting("2x");
  // Twelve columns cover the 11 characters of the stored path and one more, so an uncleared tail
  // would show.
  EXPECT_EQ(f.screen.TextAt(10, 37, 12), "x           ");
  EXPECT_EQ(f.screen.Column(), 38);
  // Enter alone keeps the stored path, shown as it was.
  ConsoleFixture g;
  // Sends the option key alone, so the field is seen before any key of the entry.
  g.keys.Add("2");
  EXPECT_THROW(ChangeConfigurationMenu(g.console, copy, pafFiles), KeyScriptExhausted);
  EXPECT_EQ(g.screen.TextAt(10, 37, 11), "C:\\book.txt");
}

TEST_F(ConfigurationMenuTest, DestinationTakesSFPInEitherCaseAndWaitsOnAnyOtherKey) {
  RunUntilWaiting("3x");
  // The old letter is given up while the menu waits for a valid one. Script end in this state
  // leaves a blank stored, not the former destination.
  EXPECT_EQ(copy.settings.printingOption, " ");
  EXPECT_EQ(f.screen.TextAt(11, 48, 2), "  ");
  EXPECT_EQ(f.screen.BellCount(), 0);
  EXPECT_EQ(f.screen.Row(), 11);
  EXPECT_EQ(f.screen.Column(), 48);
  const std::pair<const char*, const char*> cases[] = {
      {"3xp", "P"}, {"3s", "S"}, {"3F", "F"}, {"3<F1>f", "F"}, {"3<Enter>P", "P"}};
  for (const auto& [keys, stored] : cases) {
    SCOPED_TRACE(keys);
    ConsoleFixture g;
    SettingsCopy s = copy;
    // The letter is taken without Enter, so the "9" already reaches the option prompt and leaves
    // the menu. Small letters are stored as capitals.
    g.keys.Add(std::string(keys) + "9");
    ChangeConfigurationMenu(g.console, s, pafFiles);
    EXPECT_TRUE(g.keys.Empty());
    EXPECT_EQ(s.settings.printingOption, stored);
    EXPECT_EQ(g.screen.TextAt(11, 48, 2), std::string(stored) + " ");
  }
}

TEST_F(ConfigurationMenuTest, TitleSetToNoInBothMenusIsWrittenWithAnEmptyTitle) {
  // "4" opens the printing options, "9" and "n" turn the title off, the first Esc returns to this
  // menu and the second saves. The default title text is emptied in memory as well, since the file
  // matches ConfigFileText of the same settings.
  Run("49n<Esc><Esc>");
  const std::string text = Written();
  EXPECT_NE(text.find("\r\nPrint Title=N\r\nTitle_Name=\r\n"), std::string::npos) << text;
  EXPECT_EQ(text, ConfigFileText(copy.settings));
}

TEST_F(ConfigurationMenuTest, LeavingWithAnotherKeyKeepsChangesInMemoryOnly) {
  for (const char* leave : {"9", "c", "<F1>"}) {
    SCOPED_TRACE(leave);
    ConsoleFixture g;
    SettingsCopy s = copy;
    // Sets the destination to "F", then turns notes off in the printing options and returns with
    // Esc. The last key is no option of this menu, so it leaves without saving.
    g.keys.Add(std::string("3f") + "42n<Esc>" + leave);
    ChangeConfigurationMenu(g.console, s, pafFiles);
    EXPECT_TRUE(g.keys.Empty());
    EXPECT_EQ(s.settings.printingOption, "F");
    EXPECT_EQ(s.settings.printNotes, "N");
    EXPECT_FALSE(program.Exists("TREELOOM.INI"));
  }
}

}  // namespace
}  // namespace treeloom
