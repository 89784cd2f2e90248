#pragma once
// The shell's run state, alive from start-up to the way out: its copy of the settings and the
// PAF files attached to it (the configuration menu and the BOOK use them).

#include "config/settings.h"
#include "config/settings_source.h"
#include "paf/paf_database.h"

namespace treeloom {

struct ShellState {
  SettingsCopy config;
  PafDatabase pafFiles;
  // Where the settings came from; every report loads its own copy from here too.
  SettingsSource source;
  // What the settings file held under the keys the command line overrode: written back in their
  // place at the way out, so that an override never reaches the file unless the user saved the
  // configuration.
  std::vector<SettingOverride> fileValues;
};

}  // namespace treeloom
