#pragma once
// The program from the title screen to the way out. main.cpp builds the platform and calls it.

#include <string>

#include "config/settings_source.h"
#include "platform/console.h"

namespace treeloom {

// Runs the title screen, the start-up, the main menu and the exit steps. Returns when the user
// leaves (ESC on the title screen, "0" or ESC in the main menu), with the screen left cleared in
// colour 15 on 0. A RunTimeError or an interruption propagates to the caller. An empty program
// directory in source is the program's own (FindProgramDirectory).
void RunProgram(Console& console, SettingsSource source = {});
// The same with the program directory given (TREELOOM.INI lives there): for tests.
void RunProgramIn(Console& console, const SettingsSource& source);

}  // namespace treeloom
