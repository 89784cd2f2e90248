/*
 * Fills a SettingsCopy for one run from a file or the defaults, then lays the given overrides on
 * top.
 */
#include "config/settings_source.h"

#include "config/config_file.h"
#include "platform/os_files.h"
#include "platform/run_time_error.h"

namespace treeloom {

void LoadSettings(SettingsCopy& copy, const SettingsSource& source) {
  copy.programDirectory = source.programDirectory;
  copy.configFile = source.configFile;
  copy.utf8OutputFile = source.utf8OutputFile;
  copy.standardOutput = source.standardOutput;
  copy.outputForm = source.outputForm;
  // The directory and file name must already be in copy, since the settings file is located from
  // them.
  if (ConfigFileExists(copy)) {
    ReadConfigFile(copy);
  } else {
    LoadDefaultSettings(copy.settings);
    if (!source.neverWrite) {
      WriteConfigFile(copy);
    } else if (const std::string path = ConfigFilePath(copy); PathExists(path)) {
      // Not a regular file (a directory, a FIFO, a device): refused, as writing it would be.
      throw RunTimeError(io_error::kAccessDenied, "reading", path);
    }
  }
  // Applied after any new file is written, so that file holds plain defaults. With a repeated key
  // the last value wins.
  ApplyOverrides(source.overrides, copy.settings);
}

void ApplyOverrides(const std::vector<SettingOverride>& overrides, Settings& settings) {
  for (const SettingOverride& o : overrides) StoreSetting(settings, o.key, o.value);
}

// Call it before ApplyOverrides if the earlier values are to be restored.
std::vector<SettingOverride> CurrentValues(const std::vector<SettingOverride>& overrides,
                                           const Settings& settings) {
  std::vector<SettingOverride> values;
  for (const SettingOverride& o : overrides) {
    // A key without a setting text yields an empty value.
    values.push_back({o.key, SettingText(settings, o.key).value_or("")});
  }
  return values;
}

}  // namespace treeloom
