#pragma once
// The main menu: the program's only loop. Each choice runs to completion and the menu is drawn
// again; it returns when the user leaves.

#include "platform/console.h"
#include "shell/shell_state.h"

namespace treeloom {

enum class MenuExit {
  Escape,  // ESC: the configuration is written back with the screen as destination
  Zero,    // "0": the program ends at once, nothing written
};

void DrawMainMenu(TextScreen& screen);
MenuExit MainMenu(Console& console, ShellState& state);

}  // namespace treeloom
