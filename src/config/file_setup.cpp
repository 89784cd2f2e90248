#include "config/file_setup.h"

#include <optional>

#include "platform/os_files.h"
#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {
std::string DataDirectory(const Settings& settings) {
  return WithBackslash(settings.dataFileLocation);
}

void AssignPafFiles(const Settings& settings, PafDatabase& db) {
  db.Assign(DataDirectory(settings));
}

void CheckPafFiles(Console& console, SettingsCopy& copy) {
  copy.pafFilesFound = true;
  const std::string directory = DataDirectory(copy.settings);
  for (PafFile file : kPafFiles) {
    if (!FileExists(directory + PafFileName(file))) {
      PathNotFoundAlert(console, "PAF DATA");
      copy.pafFilesFound = false;
      return;
    }
  }
}

void OpenPafFiles(PafDatabase& db) { db.Open(); }

void ClosePafFiles(PafDatabase& db) { db.Close(); }

bool IsPafDataFile(const Settings& settings, const std::string& osPath) {
  const std::string directory = DataDirectory(settings);
  for (PafFile file : kPafFiles) {
    std::optional<std::string> data = FindFileIgnoringCase(ToOsPath(directory + PafFileName(file)));
    if (data && IsSameFile(*data, osPath)) return true;
  }
  return false;
}

void TestOutputFile(Console& console, SettingsCopy& copy) {
  copy.outputFileReady = true;
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  std::optional<TextOutputFile> file;
  if (!IsPafDataFile(copy.settings, path)) file = TextOutputFile::TryCreate(path);
  if (!file) {
    PathNotFoundAlert(console, "Output");
    copy.outputFileReady = false;
    return;
  }
  file->Close();
}

TextOutputFile OpenOutputFile(SettingsCopy& copy) {
  copy.outputFileReady = true;
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  if (IsPafDataFile(copy.settings, path)) {
    throw RunTimeError(io_error::kAccessDenied, "creating", path);
  }
  // An HTML document is UTF-8 whatever the setting: its writer maps the code page itself.
  const bool mapped = copy.utf8OutputFile && copy.outputForm == OutputForm::Text;
  return TextOutputFile::Create(path, mapped ? ByteMapping::Cp437ToUtf8 : ByteMapping::AsGiven);
}

}  // namespace treeloom
