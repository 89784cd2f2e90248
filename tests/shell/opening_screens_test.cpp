// Screen tests of the title screen, the About text and the description.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/opening_screens.h"
#include "support/console_fixture.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;

// Plays a script and keeps the screen as it stood when the script's last key was read.
struct LastScreenKeyboard : Keyboard {
  // Both arguments are kept as references, so the script and the screen must outlive this object.
  LastScreenKeyboard(ScriptedKeyboard& keys, const TextScreen& screen)
      : keys(keys), screen(screen) {}
  int ReadKey() override {
    // The screen is copied before the key is handed on, because the code under test may clear it
    // as soon as it has the key. With "i<Esc>" the copy is made when <Esc> is asked for, while the
    // description is still up.
    if (keys.Remaining() == 1) seen = screen.Dump();
    return keys.ReadKey();
  }
  ScriptedKeyboard& keys;
  const TextScreen& screen;
  // Stays empty if the script's last key is never asked for.
  std::string seen;
};

TEST(TitleScreenTest, DrawsBlackOnCyanAndWaitsAtRow25Column12) {
  ConsoleFixture f;
  // The script is empty, so the first key read throws. That stops the screen at its prompt, where
  // its text, colours and cursor can be checked.
  EXPECT_THROW(TitleScreen(f.console), KeyScriptExhausted);
  const TextScreen& s = f.screen;
  EXPECT_EQ(s.TextAt(2, 25, 29), std::string(29, '\xB1'));
  EXPECT_EQ(s.TextAt(3, 25, 29), std::string(29, '\xDB'));
  EXPECT_EQ(s.TextAt(4, 24, 28), "    ---T R E E L O O M---   ");
  EXPECT_EQ(s.TextAt(5, 25, 29), "P R I N T E R   U T I L I T Y");
  // One column more than the bar is read: the bar fills columns 25 to 53, and the blank at 54
  // proves that it ends there. Rows 10 and 12 are checked in the same way.
  EXPECT_EQ(s.TextAt(7, 25, 30), std::string(29, '\xB1') + " ");
  EXPECT_EQ(s.TextAt(9, 28, 23), "For PAF 2.31 or earlier");
  EXPECT_EQ(s.TextAt(10, 34, 9), " " + std::string(7, '\x16') + " ");
  EXPECT_EQ(s.TextAt(12, 5, 27), std::string(26, '\xC4') + " ");
  EXPECT_EQ(s.TextAt(14, 5, 23), "by the TREELOOM project");
  EXPECT_EQ(s.TextAt(19, 5, 26), std::string(26, '\xC4'));
  EXPECT_EQ(s.RowText(24), std::string(80, '_'));
  EXPECT_EQ(s.RowText(25),
            "[ESC] Exit  [I] VIEW FILE ID  [A] ABOUT TREELOOM  [ANY OTHER KEY] CONTINUE      ");
  EXPECT_EQ(s.At(5, 25).fg, 0);
  EXPECT_EQ(s.At(1, 1).bg, 3);
  EXPECT_EQ(s.Row(), 25);
  EXPECT_EQ(s.Column(), 12);
}

TEST(TitleScreenTest, KeysAndWhereTheyLead) {
  // In "i<Esc>" the <Esc> only leaves the description, so the outcome is Continue and not Exit.
  // "Axy" needs both further keys, x to turn to the second page of the About text and y to leave
  // it.
  struct Case {
    const char* keys;
    TitleOutcome outcome;
    const char* seenOnTheWay;  // a text of the screen shown before the last key, or ""
  } cases[] = {
      {"<Esc>", TitleOutcome::Exit, ""},
      {"x", TitleOutcome::Continue, ""},
      {"<F1>", TitleOutcome::Continue, ""},  // one press: both codes are taken
      {"i<Esc>", TitleOutcome::Continue, "FILE_ID.DIZ"},
      {"I ", TitleOutcome::Continue, "FILE_ID.DIZ"},
      {"a<Esc>", TitleOutcome::Continue, "TREELOOM AND BOOK"},
      {"Axy", TitleOutcome::Continue, "The TREELOOM project"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleFixture f;
    f.keys.Add(c.keys);
    LastScreenKeyboard spy(f.keys, f.screen);
    // A second console is built around the spy; it shares the fixture's screen, clock and printer,
    // so the checks on f.screen below still see what was drawn.
    Console console{f.screen, spy, f.clock, f.printer};
    EXPECT_EQ(TitleScreen(console), c.outcome);
    // A key left over would mean that a screen returned too early, or that only one of the two
    // codes of <F1> was taken.
    EXPECT_TRUE(f.keys.Empty());
    // An empty expected text is found in any string, so those rows check nothing here.
    EXPECT_NE(spy.seen.find(c.seenOnTheWay), std::string::npos) << spy.seen;
    // Every way on leaves a cleared screen; ESC also leaves colour 15 on black.
    EXPECT_EQ(f.screen.Dump(), std::string(25, '\n'));
    if (c.outcome == TitleOutcome::Exit) {
      EXPECT_EQ(f.screen.TextColor(), 15);
      EXPECT_EQ(f.screen.Background(), 0);
    }
  }
}

// The text at (row, column), as long as expected.
std::string Shown(const TextScreen& s, int row, int column, const std::string& expected) {
  return s.TextAt(row, column, static_cast<int>(expected.size()));
}

TEST(AboutScreenTest, FirstPageEscReturnsOtherKeyShowsSecondPage) {
  ConsoleFixture first;
  // Stops at the prompt of the first page, before any key is read.
  EXPECT_THROW(AboutScreen(first.console), KeyScriptExhausted);
  const TextScreen& p1 = first.screen;
  EXPECT_EQ(p1.RowText(1), std::string(80, ' '));
  for (const auto& [row, text] : std::vector<std::pair<int, std::string>>{
           {2, "                        TREELOOM AND BOOK "},
           {3, "     TREELOOM is a program written to print out reports for the "},
           {23, "choosing.  Type the program \"TREELOOM\" to begin.  Do not be alarmed "},
           {24, "at the initial warning that files cannot be found.   Continue to "},
           {25, "[ESC] Exit  [ANY KEY] CONTINUE "}}) {
    EXPECT_EQ(Shown(p1, row, 1, text), text) << row;
  }
  ConsoleFixture esc;
  esc.keys.Add("<Esc>");
  // Returns after a single key without asking for another, which would throw. Unlike the title
  // screen it leaves its page standing, so the prompt in row 25 can still be read.
  AboutScreen(esc.console);
  EXPECT_TRUE(esc.keys.Empty());
  EXPECT_EQ(Shown(esc.screen, 25, 1, "[ESC] Exit"), "[ESC] Exit");

  ConsoleFixture f;
  // Any key but <Esc> turns the page; the script then runs out at the prompt of the second page,
  // which stays on the screen.
  f.keys.Add(" ");
  EXPECT_THROW(AboutScreen(f.console), KeyScriptExhausted);
  const TextScreen& p2 = f.screen;
  for (const auto& [row, text] : std::vector<std::pair<int, std::string>>{
           {1, "next page, and select \"configuration\", and change the first option "},
           {4, "next time. "},
           {8, "     Any comments, please contact me at the following: "},
           {25, "[ANY KEY] EXIT "}}) {
    EXPECT_EQ(Shown(p2, row, 1, text), text) << row;
  }
  EXPECT_NE(p2.RowText(13).find("Last revised"), std::string::npos);
  EXPECT_EQ(p2.RowText(14), std::string(80, ' '));
}

TEST(FileIdScreenTest, DescriptionAtColumn17OfRows7To19) {
  ConsoleFixture f;
  EXPECT_THROW(FileIdScreen(f.console), KeyScriptExhausted);
  const TextScreen& s = f.screen;
  // 16 blanks, then a line of 45 characters that fills columns 17 to 61, with the file name
  // starting at column 32.
  EXPECT_EQ(s.TextAt(7, 1, 61), std::string(16, ' ') + "               FILE_ID.DIZ" + std::string(19, ' '));
  // Read from column 16 to take in the blank before the text, which shows that the text starts at
  // 17 and not earlier.
  EXPECT_EQ(s.TextAt(8, 16, 46), " TREELOOM V.1---Print Reports using PAF 2.31, ");
  EXPECT_EQ(s.TextAt(11, 17, 44), "who use Personal Ancestral File  (PAF 2.31).");
  EXPECT_NE(s.RowText(17).find("sent to file only for"), std::string::npos);
  EXPECT_EQ(s.TextAt(19, 17, 36), "available,including printing notes. ");
  // The blank row proves that the description ends at row 19.
  EXPECT_EQ(s.RowText(20), std::string(80, ' '));
  EXPECT_EQ(s.TextAt(25, 1, 15), "[ANY KEY] Exit ");
}

}  // namespace
}  // namespace treeloom
