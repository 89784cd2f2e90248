#pragma once
// The shell's run state: its copy of the settings, alive from start-up to the way out.

#include "config/settings.h"

namespace treeloom {

struct ShellState {
  SettingsCopy config;
};

}  // namespace treeloom
