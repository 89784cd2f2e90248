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
  // What the settings file held under the keys the command line overrode, and what those keys
  // held once overridden: at the way out a key that still holds the command line's value gets
  // the file's back, so that an override never reaches the file unless the user saved the
  // configuration or typed another value.
  std::vector<SettingOverride> fileValues;
  std::vector<SettingOverride> commandLineValues;
};

}  // namespace treeloom
