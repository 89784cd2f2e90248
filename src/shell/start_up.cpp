#include "shell/start_up.h"

#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"

namespace treeloom {

void InitShell(Console& console, ShellState& state, const std::string& programDirectory) {
  SettingsCopy& config = state.config;
  config.settings.notesBlankLine = "N";
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  config.programDirectory = programDirectory;
  LoadOrCreateConfig(config);
  DeriveSettings(console.screen, config);
  // A missing file shows the alert now, before the menu; the files are not opened yet.
  CheckPafFiles(console, config);
  if (config.pafFilesFound) AssignPafFiles(config.settings, state.pafFiles);
}

}  // namespace treeloom
