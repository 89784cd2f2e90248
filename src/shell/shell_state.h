#pragma once
// The shell's run state, alive from start-up to the way out: its copy of the settings and the
// PAF files attached to it (the configuration menu and the BOOK use them).

#include "config/settings.h"
#include "paf/paf_database.h"

namespace treeloom {

struct ShellState {
  SettingsCopy config;
  PafDatabase pafFiles;
};

}  // namespace treeloom
