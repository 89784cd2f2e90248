#pragma once
// Start-up of the shell's copy: BOOK notes options, program directory, TREELOOM.INI read or
// written with the defaults, derived settings and colours, and the check of the PAF files.

#include <string>

#include "config/settings_source.h"
#include "platform/console.h"
#include "shell/shell_state.h"

namespace treeloom {

// source.programDirectory is where TREELOOM.INI lives
// (FindProgramDirectory); the settings are loaded through source.
void InitShell(Console& console, ShellState& state, const SettingsSource& source);

}  // namespace treeloom
