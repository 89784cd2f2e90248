#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.h"

namespace treeloom {
namespace {

TEST(TextScreenTest, WriteWrapsAtColumn80AndScrollsOnRow25) {
  TextScreen screen;
  screen.GotoRowCol(25, 79);
  screen.Write("abc");
  EXPECT_EQ(screen.TextAt(24, 79, 2), "ab");
  EXPECT_EQ(screen.TextAt(25, 1, 1), "c");
  EXPECT_EQ(screen.Row(), 25);
  EXPECT_EQ(screen.Column(), 2);
}

// A write that runs over row ends, with bells where a row ends and begins; cells written and
// cleared take the colours set at that moment, and a clear leaves no written cell behind.
TEST(TextScreenTest, LongWritesWithBellsAtRowEndsAndTheColoursOfTheMoment) {
  TextScreen screen;
  screen.SetTextColor(2);
  screen.GotoRowCol(24, 78);
  screen.Write("abc\a" + std::string(80, 'x') + "\ay");
  EXPECT_EQ(screen.BellCount(), 2);
  EXPECT_EQ(screen.TextAt(23, 77, 4), " abc");  // the full row 25 scrolled everything up once
  EXPECT_EQ(screen.RowText(24), std::string(80, 'x'));
  EXPECT_EQ(screen.RowText(25), "y" + std::string(79, ' '));
  EXPECT_EQ(screen.Column(), 2);
  screen.SetTextColor(3);
  screen.ClearToEndOfLine();
  EXPECT_EQ(screen.At(25, 1).fg, 2);
  EXPECT_EQ(screen.At(25, 2).fg, 3);
  EXPECT_EQ(screen.At(25, 80).fg, 3);
  screen.SetBackground(5);
  screen.ClearScreen();
  EXPECT_EQ(screen.At(1, 1), screen.At(25, 80));
  EXPECT_EQ(screen.At(25, 80).bg, 5);
  // What a scroll moved up is cleared where it went.
  screen.GotoRowCol(25, 1);
  screen.WriteLine("q");
  screen.WriteLine();
  ASSERT_EQ(screen.TextAt(23, 1, 1), "q");
  screen.ClearScreen();
  EXPECT_EQ(screen.Dump(), std::string(25, '\n'));
}

// A word in another colour with the colour set back at once, as the "FINISHED" message does:
// the clears after it blank in the colour set back, the word's cells included; so does a clear
// of the screen after a row was cleared in the other colour.
TEST(TextScreenTest, ClearsAfterAColourSetBackUseThatColour) {
  enum class Clear { ToEndOfLine, Screen, RowInOtherColourThenScreen };
  TextScreen screen;
  for (const Clear clear : {Clear::ToEndOfLine, Clear::Screen, Clear::RowInOtherColourThenScreen}) {
    screen.GotoRowCol(14, 36);
    screen.SetTextColor(24);
    screen.Write("FINISHED");
    if (clear == Clear::RowInOtherColourThenScreen) {
      screen.GotoRowCol(14, 1);
      screen.ClearToEndOfLine();
    }
    screen.SetTextColor(7);
    screen.GotoRowCol(14, 30);
    if (clear == Clear::ToEndOfLine) {
      screen.ClearToEndOfLine();
    } else {
      screen.ClearScreen();
    }
    for (const int column : {1, 30, 36, 80}) {
      if (column == 1 && clear == Clear::ToEndOfLine) continue;
      EXPECT_EQ(screen.At(14, column), Cell{}) << static_cast<int>(clear) << " " << column;
    }
    EXPECT_EQ(screen.At(1, 1), Cell{});
  }
}

TEST(TextScreenTest, ColoursBlinkAboveFifteenAndBackgroundUsesLowThreeBits) {
  TextScreen screen;
  screen.SetTextColor(132);
  screen.SetBackground(11);
  screen.GotoRowCol(3, 3);
  screen.Write("x");
  const Cell& cell = screen.At(3, 3);
  EXPECT_EQ(cell.fg, 4);
  EXPECT_TRUE(cell.blink);
  EXPECT_EQ(cell.bg, 3);
}

TEST(TextScreenTest, BellByteRingsAndLeavesNoMark) {
  TextScreen screen;
  screen.Write("a\ab");
  EXPECT_EQ(screen.BellCount(), 1);
  EXPECT_EQ(screen.TextAt(1, 1, 2), "ab");
}

// Texts of every length up to twenty, with a bell at each place or none: each byte lands in its
// cell with the colours of the moment (a blinking colour on a background), and a bell takes
// no cell.
TEST(TextScreenTest, WrittenBytesTakeTheirCellsAndColoursAtEveryLengthAndBellPlace) {
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t bell = 0; bell <= length; ++bell) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(i == 0 ? '\xB3' : 'a' + i);
      std::string written = text;
      if (bell < length) written.insert(bell, 1, '\a');
      TextScreen screen;
      screen.SetTextColor(20);
      screen.SetBackground(3);
      screen.GotoRowCol(5, 3);
      screen.Write(written);
      SCOPED_TRACE(testing::Message() << "length " << length << ", bell at " << bell);
      EXPECT_EQ(screen.BellCount(), bell < length ? 1 : 0);
      EXPECT_EQ(screen.TextAt(5, 3, static_cast<int>(length)), text);
      EXPECT_EQ(screen.Column(), 3 + static_cast<int>(length));
      for (int c = 3; c < 3 + static_cast<int>(length); ++c) {
        EXPECT_EQ(screen.At(5, c).fg, 4);
        EXPECT_EQ(screen.At(5, c).bg, 3);
        EXPECT_TRUE(screen.At(5, c).blink);
      }
      EXPECT_EQ(screen.At(5, 3 + static_cast<int>(length)).ch, ' ');
      EXPECT_EQ(screen.At(5, 3 + static_cast<int>(length)).fg, 7);
    }
  }
}

TEST(TextScreenTest, ClearToEndOfLineKeepsTheCursor) {
  TextScreen screen;
  screen.GotoRowCol(2, 1);
  screen.Write("hello world");
  screen.GotoRowCol(2, 6);
  screen.ClearToEndOfLine();
  EXPECT_EQ(screen.RowText(2).substr(0, 11), "hello      ");
  EXPECT_EQ(screen.Column(), 6);
}

// WriteOverRow leaves what a clear to the end of the row and a write of the text leave: the same
// cells, cursor and bells, and the same rows left blank for the clears of the screen after it
// (each in the colours set then), whatever the row held, the colours, bells and length.
TEST(TextScreenTest, WriteOverRowLeavesWhatAClearAndAWriteLeave) {
  struct Case {
    int column;
    std::string before;  // written at column 1 of row 7 first ("" leaves the row blank)
    int color;           // the text colour of the write over the row
    std::string text;
    std::string previous = {};  // written over the row at the same column first
  };
  std::vector<Case> cases = {
      {35, std::string(60, 'o'), 7, "SMITH, John"},  // shorter than what the row held
      {35, "short", 7, std::string(30, 'x')},         // longer
      {35, "", 7, "JONES, Mary"},                     // on a blank row
      {1, std::string(80, 'o'), 7, ""},               // a whole row cleared
      {1, "", 7, ""},                                 // a blank row stays blank
      {35, "", 2, "GREEN"},                           // in another colour
      {1, "", 2, ""},                                 // blanks of another colour
      {35, "", 7, std::string(46, 'y')},              // up to column 80: the cursor moves on
      {35, "", 7, std::string(50, 'y')},              // cut at column 80
      {35, std::string(50, 'o'), 7, "ring\athe bell"},  // a bell takes no cell
  };
  // Texts of each length the bytes are copied by, with a bell first, last or in none of them,
  // over a text written over the row before.
  for (const std::size_t length : {1, 3, 4, 7, 8, 15, 16, 17, 32, 33, 44}) {
    for (const std::size_t bell : {std::size_t{0}, length - 1, length}) {
      std::string text(length, 'n');
      if (bell < length) text[bell] = '\a';
      cases.push_back({35, std::string(50, 'o'), 7, text, std::string(20, 'p')});
    }
  }
  for (const Case& c : cases) {
    TextScreen expected, shown;
    for (TextScreen* screen : {&expected, &shown}) {
      screen->GotoRowCol(7, 1);
      screen->Write(c.before);
      screen->SetTextColor(c.color);
      screen->GotoRowCol(7, c.column);
    }
    if (!c.previous.empty()) {
      expected.ClearToEndOfLine();
      expected.Write(c.previous);
      expected.GotoRowCol(7, c.column);
      shown.WriteOverRow(c.previous);
      shown.GotoRowCol(7, c.column);
    }
    expected.ClearToEndOfLine();
    expected.Write(std::string_view(c.text).substr(0, static_cast<std::size_t>(81 - c.column)));
    shown.WriteOverRow(c.text);
    const auto same = [&](const char* when) {
      for (int row = 1; row <= kScreenRows; ++row) {
        EXPECT_EQ(shown.Cells(row), expected.Cells(row)) << c.text << " row " << row << when;
      }
      EXPECT_EQ(shown.Row(), expected.Row()) << c.text << when;
      EXPECT_EQ(shown.Column(), expected.Column()) << c.text << when;
      EXPECT_EQ(shown.BellCount(), expected.BellCount()) << c.text << when;
    };
    same("");
    for (const int color : {7, c.color == 7 ? 3 : 7}) {
      expected.SetTextColor(color);
      shown.SetTextColor(color);
      expected.ClearScreen();
      shown.ClearScreen();
      same(" after a clear of the screen");
    }
  }
}

TEST(TextScreenTest, EveryVisibleChangeTellsTheObserverAndACursorMoveDoesNot) {
  TextScreen screen;
  int told = 0;
  screen.SetChangeObserver([&] { ++told; });
  screen.GotoRowCol(3, 5);
  EXPECT_EQ(told, 0);
  const std::function<void()> changes[] = {
      [&] { screen.Write("PRINTING PAGE 2"); }, [&] { screen.LineEnd(); },
      [&] { screen.ClearToEndOfLine(); },      [&] { screen.ClearScreen(); },
      [&] { screen.Bell(); },                  [&] { screen.WriteOverRow("SMITH, John"); },
      [&] {  // over the text written over the row before, from the same column
        screen.GotoRowCol(1, 1);
        screen.WriteOverRow("SMITH, Jo");
      },
  };
  for (const auto& change : changes) {
    const int before = told;
    change();
    EXPECT_EQ(told, before + 1);
  }
  screen.SetChangeObserver({});
  screen.Write("x");
  EXPECT_EQ(told, 7);
}

}  // namespace
}  // namespace treeloom
