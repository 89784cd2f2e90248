#include "shell/start_up.h"

#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "config/settings_source.h"

namespace treeloom {

void InitShell(Console& console, ShellState& state, const SettingsSource& source) {
  SettingsCopy& config = state.config;
  config.settings.notesBlankLine = "N";
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  state.source = source;
  SettingsSource fileOnly = source;
  fileOnly.overrides.clear();
  LoadSettings(config, fileOnly);
  state.fileValues = CurrentValues(source.overrides, config.settings);
  ApplyOverrides(source.overrides, config.settings);
  state.commandLineValues = CurrentValues(source.overrides, config.settings);
  DeriveSettings(console.screen, config);
  // A missing file shows the alert now, before the menu; the files are not opened yet.
  CheckPafFiles(console, config);
  if (config.pafFilesFound) AssignPafFiles(config.settings, state.pafFiles);
}

}  // namespace treeloom
