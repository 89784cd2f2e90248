#pragma once
// The first configuration menu: the data directory, the output file and the print destination,
// with the way into the PRINT REPORTS menu. Leaving it with ESC writes TREELOOM.INI.

#include "config/settings.h"
#include "paf/paf_database.h"
#include "platform/console.h"

namespace treeloom {

// Runs the menu on the shell's copy of the settings and the shell's PAF files, which a new data
// directory closes, attaches and opens again. ESC writes TREELOOM.INI and returns; any key that
// is not an option returns without writing, the changes staying in memory. The caller derives
// the settings again afterwards. Returns true when it wrote the file.
bool ChangeConfigurationMenu(Console& console, SettingsCopy& copy, PafDatabase& pafFiles);

}  // namespace treeloom
