/*
 * Checks how MapCellColors turns the PC colours of a screen cell into terminal colours, a bold
 * flag and a colour pair number. With sixteen colours a bright foreground has its own number; with
 * eight, bold stands in for it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/terminal_palette.h"
#include "platform/text_screen.h"

namespace treeloom {
namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5,
              kCyan = 6, kWhite = 7;

// The PC counts blue as 1 and red as 4, the terminal the other way round, so 1 becomes 4, 3
// becomes 6, and 0, 2, 5 and 7 stay. Bright blue, 9, becomes 4 + 8 = 12 with sixteen colours, or 4
// and bold with eight.
TEST(TerminalPaletteTest, PcColoursMapToTheTerminalHues) {
  struct {
    int fg, bg;
    bool sixteen;
    int foreground, background;
    bool bold;
  } cases[] = {
      {0, 3, true, kBlack, kCyan, false},  // the default screen: black on cyan
      {1, 0, true, kBlue, kBlack, false},
      {2, 0, true, kGreen, kBlack, false},
      {3, 0, true, kCyan, kBlack, false},
      {4, 0, true, kRed, kBlack, false},
      {5, 0, true, kMagenta, kBlack, false},
      {6, 0, true, kYellow, kBlack, false},  // brown
      {7, 1, true, kWhite, kBlue, false},
      {8, 0, true, kBlack + 8, kBlack, false},  // dark grey
      {9, 0, true, kBlue + 8, kBlack, false},
      {14, 4, true, kYellow + 8, kRed, false},
      {15, 0, true, kWhite + 8, kBlack, false},
      {9, 6, false, kBlue, kYellow, true},
      {15, 0, false, kWhite, kBlack, true},
      {7, 7, false, kWhite, kWhite, false},
  };
  for (const auto& c : cases) {
    Cell cell{'x', static_cast<std::uint8_t>(c.fg), static_cast<std::uint8_t>(c.bg), false};
    TerminalColors colors = MapCellColors(cell, c.sixteen);
    EXPECT_EQ(colors.foreground, c.foreground) << c.fg << " on " << c.bg;
    EXPECT_EQ(colors.background, c.background) << c.fg << " on " << c.bg;
    EXPECT_EQ(colors.bold, c.bold) << c.fg << " on " << c.bg;
  }
}

// 132 is 128 + 4, a blinking PC red, and the background keeps the low three bits of 11, which is
// 3, cyan.
TEST(TerminalPaletteTest, BlinkingRedFromTheHighlightColour) {
  TextScreen screen;
  screen.SetTextColor(132);
  screen.SetBackground(11);
  screen.Write("!");
  TerminalColors colors = MapCellColors(screen.At(1, 1), true);
  EXPECT_EQ(colors.foreground, kRed);
  EXPECT_EQ(colors.background, kCyan);
  EXPECT_TRUE(colors.blink);
}

// The view sets up pair p as foreground p % width on background p / width.
TEST(TerminalPaletteTest, EveryColourCombinationHasItsOwnPairInRange) {
  for (bool sixteen : {true, false}) {
    const int width = sixteen ? 16 : 8;
    // Bold is part of the key because with eight colours 128 combinations share 64 pairs: 1 and 9
    // on black both give pair 4, and only bold tells them apart.
    std::set<std::pair<int, bool>> seen;
    for (int fg = 0; fg < 16; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        Cell cell{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), false};
        TerminalColors colors = MapCellColors(cell, sixteen);
        ASSERT_GE(colors.pair, 0);
        ASSERT_LT(colors.pair, ColorPairsNeeded(sixteen));
        // For example, 14 on 4 with sixteen colours is foreground 11 on background 1, so pair 1 *
        // 16 + 11 = 27.
        EXPECT_EQ(colors.pair % width, colors.foreground);
        EXPECT_EQ(colors.pair / width, colors.background);
        EXPECT_TRUE(seen.insert({colors.pair, colors.bold}).second) << fg << " on " << bg;
      }
    }
  }
}

}  // namespace
}  // namespace treeloom
