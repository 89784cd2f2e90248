#include <gtest/gtest.h>

#include <functional>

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

TEST(TextScreenTest, ClearToEndOfLineKeepsTheCursor) {
  TextScreen screen;
  screen.GotoRowCol(2, 1);
  screen.Write("hello world");
  screen.GotoRowCol(2, 6);
  screen.ClearToEndOfLine();
  EXPECT_EQ(screen.RowText(2).substr(0, 11), "hello      ");
  EXPECT_EQ(screen.Column(), 6);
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
      [&] { screen.Bell(); },
  };
  for (const auto& change : changes) {
    const int before = told;
    change();
    EXPECT_EQ(told, before + 1);
  }
  screen.SetChangeObserver({});
  screen.Write("x");
  EXPECT_EQ(told, 5);
}

}  // namespace
}  // namespace treeloom
