/*
 * Prepares a directory for a report run. The constructor fills settings only in memory, so
 * WriteConfig must follow the last change to them and come before the run.
 */
#include "support/report_setup.h"

#include <filesystem>

#include "config/config_file.h"

namespace treeloom::testing {

ReportSetup::ReportSetup(const std::string& printingOption) {
  // Loaded first, as the defaults would overwrite the three values set below.
  LoadDefaultSettings(settings);
  settings.dataFileLocation = DataDirectory();
  settings.outputFileLocation = dir.File("out.txt");
  settings.printingOption = printingOption;
  std::filesystem::create_directory(DataDirectory());
}

void ReportSetup::WriteConfig() const { dir.Write(kConfigFileName, ConfigFileText(settings)); }

void ReportSetup::WriteDatabase(const pafwriter::PafDescription& description) const {
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(description), DataDirectory());
}

}  // namespace treeloom::testing
