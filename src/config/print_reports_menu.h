#pragma once
// The second configuration menu: the one-letter report options, the own page title, the
// footnote and the three BOOK notes options. It changes the settings in memory only.

#include "config/settings.h"
#include "platform/console.h"

namespace treeloom {

// Runs the menu on settings until the user leaves it with ESC or a key that is not an option.
// Every one-letter answer is stored as the upper-case key, a text of one character.
void ChangePrintReportsMenu(Console& console, Settings& settings);

}  // namespace treeloom
