#include "shell/start_up.h"

#include "config/config_file.h"
#include "config/derive_settings.h"

namespace treeloom {

void LoadOrCreateConfig(SettingsCopy& copy) {
  if (ConfigFileExists(copy)) {
    ReadConfigFile(copy);
  } else {
    LoadDefaultSettings(copy.settings);
    WriteConfigFile(copy);
  }
}

void InitShell(Console& console, ShellState& state, const std::string& programDirectory) {
  SettingsCopy& config = state.config;
  config.settings.notesBlankLine = "N";
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  config.programDirectory = programDirectory;
  LoadOrCreateConfig(config);
  DeriveSettings(console.screen, config);
  // The PAF files are checked here (the alert shows before the menu) and attached when found.
}

}  // namespace treeloom
