// Screen tests of the conventions every screen shares: the alert box, the bottom prompts and
// the small text and file helpers.
#include "screens/screen_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

// The alert wipes its box before it returns, so the screen is captured from the delay callback
// while the box still stands.
TEST(ScreenHelpersTest, AlertBoxTextsColoursAndWait) {
  ConsoleFixture f;
  f.screen.SetTextColor(7);
  f.screen.SetBackground(3);
  std::string shown;
  f.clock.onDelay = [&](int) { shown = f.screen.Dump(); };
  PathNotFoundAlert(f.console, "PAF DATA");
  EXPECT_EQ(f.screen.BellCount(), 1);
  EXPECT_EQ(f.clock.delays, std::vector<int>{3000});
  // The argument runs straight into fixed text: "PAF DATA" followed by "FILE PATH Not found:"
  // makes 28 characters, framed by a star and three blanks on either side to give the 36 columns
  // of the star rows.
  const std::string box = std::string(24, ' ') + "        ***   ALERT   ***\n" +
                          std::string(24, ' ') + std::string(36, '*') + "\n" +
                          std::string(24, ' ') + "*   PAF DATAFILE PATH Not found:   *\n" +
                          std::string(24, ' ') + "*     ReSelect Configuration       *\n" +
                          std::string(24, ' ') + std::string(36, '*') + "\n";
  EXPECT_NE(shown.find(box), std::string::npos) << shown;
  // Afterwards the box is gone and the colour is left at black.
  EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
  EXPECT_EQ(f.screen.TextColor(), 0);
  // Writing a character shows that black is the colour later writes really get, not just the value
  // reported.
  f.screen.GotoRowCol(1, 1);
  f.screen.Write("x");
  EXPECT_EQ(f.screen.At(1, 1).fg, 0);
}

TEST(ScreenHelpersTest, BottomPrompts) {
  ConsoleFixture f;
  f.keys.Add("ab");
  f.screen.GotoRowCol(25, 1);
  // Old text across the row proves that the prompt blanks what it doesn't cover: 25 characters of
  // prompt and 55 blanks make 80.
  f.screen.Write(std::string(79, 'x'));
  PressAnyKey(f.console);
  EXPECT_EQ(f.screen.RowText(25), "Press Any Key to Continue" + std::string(55, ' '));
  AnyKeyBar(f.console);
  EXPECT_EQ(f.screen.RowText(24), std::string(79, '_') + " ");
  EXPECT_EQ(f.screen.RowText(25), "    [ ANY KEY ] Press Any Key to Continue" + std::string(39, ' '));
  EXPECT_TRUE(f.keys.Empty());
}

TEST(ScreenHelpersTest, AProgressLineEndsAtColumn80) {
  ConsoleFixture f;
  f.screen.GotoRowCol(22, 30);
  f.screen.Write(std::string(50, 'o'));
  // From column 30 there is room for 51 characters (30 to 80). Of these 60, the 40 a's and 11 b's
  // stay; the other 9 must be dropped and not wrap to row 23.
  ShowWithinRow(f.screen, 22, 30, std::string(40, 'a') + std::string(20, 'b'));
  EXPECT_EQ(f.screen.RowText(22), std::string(29, ' ') + std::string(40, 'a') + std::string(11, 'b'));
  EXPECT_EQ(f.screen.RowText(23), std::string(80, ' '));
  // A shorter text has to erase the longer one before it: 29 blanks, 5 letters and 46 blanks fill
  // the row.
  ShowWithinRow(f.screen, 22, 30, "short");
  EXPECT_EQ(f.screen.RowText(22), std::string(29, ' ') + "short" + std::string(46, ' '));
}

// F9 is one key (0 then 67): left half read, its 67 would reach the next screen as "C".
TEST(ScreenHelpersTest, BottomPromptsReadAnExtendedKeyWhole) {
  ConsoleFixture f;
  // Each prompt takes one F9 whole, so the x is the next key read.
  f.keys.Add("<F9><F9>x");
  PressAnyKey(f.console);
  AnyKeyBar(f.console);
  EXPECT_EQ(f.keys.ReadKey(), 'x');
}

TEST(ScreenHelpersTest, WithBackslashAndRepeatChar) {
  EXPECT_EQ(WithBackslash("C:\\PAF\\DATA"), "C:\\PAF\\DATA\\");
  EXPECT_EQ(WithBackslash("C:\\PAF\\DATA\\"), "C:\\PAF\\DATA\\");
  // An empty path gets its backslash too, while a path ending in a forward slash, as in the next
  // check, counts as already closed.
  EXPECT_EQ(WithBackslash(""), "\\");
  EXPECT_EQ(WithBackslash("paf/family/"), "paf/family/");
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
  // The same directory is spelled with backslashes, which must still lead to the file. The name is
  // appended directly, so this relies on path() ending in a separator.
  std::string withBackslashes = dir.path();
  for (char& c : withBackslashes) {
    if (c == '/') c = '\\';
  }
  EXPECT_TRUE(FileExists(withBackslashes + "NAME2.DAT"));
}

}  // namespace
}  // namespace treeloom
