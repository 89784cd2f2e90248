#pragma once
// How a cell's PC colours appear on the terminal. PC colour numbers run black, blue, green, cyan,
// red, magenta, brown, light grey (then the bright eight); terminal colour numbers run black,
// red, green, yellow, blue, magenta, cyan, white.

#include "platform/text_screen.h"

namespace treeloom {

struct TerminalColors {
  int foreground;  // terminal colour number: 0..15 on a 16-colour terminal, else 0..7
  int background;  // terminal colour number 0..7
  bool bold;       // a bright foreground on a terminal of 8 colours
  bool blink;
  int pair;        // the colour pair number for foreground on background
};

// The number of colour pairs MapCellColors uses: 128 with 16 colours, 64 with 8.
int ColorPairsNeeded(bool sixteenColors);

// The terminal colours of a cell. Pair 0 stands for black on black, so the terminal's default
// colours must be set to that.
TerminalColors MapCellColors(const Cell& cell, bool sixteenColors);

}  // namespace treeloom
