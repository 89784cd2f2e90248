#pragma once
// Where a run's settings come from: TREELOOM.INI in the program directory, or the settings file
// named on the command line, with the command line's values laid over it for this run only. The
// shell and every report load their copy through it, so a report sees what the shell was given.

#include <string>
#include <vector>

#include "config/settings.h"

namespace treeloom {

// One setting given for this run: key as in TREELOOM.INI ("DataFileLocation"), value as a line
// of the file would hold it.
struct SettingOverride {
  std::string key;
  std::string value;
};

struct SettingsSource {
  SettingsSource() = default;
  // A source that is TREELOOM.INI in programDirectory and nothing more.
  SettingsSource(std::string programDirectory)  // NOLINT: a directory is a source
      : programDirectory(std::move(programDirectory)) {}

  std::string programDirectory;  // empty: the reports find the program directory themselves
  std::string configFile;        // an operating-system path; empty: TREELOOM.INI there
  std::vector<SettingOverride> overrides;
  bool utf8OutputFile = false;  // the output file in UTF-8 instead of code page 437
  bool standardOutput = false;  // the report to standard output as it is written ("--out -")
  OutputForm outputForm = OutputForm::Text;  // --format: the output file as text or HTML
  // A missing settings file gives the defaults without being written; anything else that stands
  // in its place (a directory, a FIFO, a device) is the RunTimeError naming it.
  bool neverWrite = false;
};

// Fills copy from source: the program directory and settings file, the file read (or the
// defaults, written as a new file unless neverWrite), then the overrides in order.
void LoadSettings(SettingsCopy& copy, const SettingsSource& source);

// Stores every override in settings.
void ApplyOverrides(const std::vector<SettingOverride>& overrides, Settings& settings);

// The values settings holds now under the keys of overrides, as overrides themselves: applied
// later they put those values back.
std::vector<SettingOverride> CurrentValues(const std::vector<SettingOverride>& overrides,
                                           const Settings& settings);

}  // namespace treeloom
