/*
 * Maps PC colours to terminal colours by swapping the lowest and third bits of the hue, and
 * numbers each foreground and background combination as one pair.
 */
#include "platform/terminal_palette.h"

namespace treeloom {

namespace {

// PC colour 0..7 to the terminal colour of the same hue.
constexpr int kTerminalHue[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int ColorPairsNeeded(bool sixteenColors) { return sixteenColors ? 128 : 64; }

TerminalColors MapCellColors(const Cell& cell, bool sixteenColors) {
  const int hue = kTerminalHue[cell.fg & 7];
  const bool bright = (cell.fg & 8) != 0;
  TerminalColors colors{};
  colors.background = kTerminalHue[cell.bg & 7];
  colors.blink = cell.blink;
  if (sixteenColors) {
    colors.foreground = bright ? hue + 8 : hue;
    colors.bold = false;
    // Colour 12 on 1 gives foreground 9, background 4 and pair 4 * 16 + 9 = 73.
    colors.pair = colors.background * 16 + colors.foreground;
  } else {
    colors.foreground = hue;
    colors.bold = bright;
    // Bold carries the brightness, so 12 on 1 gives pair 33.
    colors.pair = colors.background * 8 + colors.foreground;
  }
  return colors;
}

}  // namespace treeloom
