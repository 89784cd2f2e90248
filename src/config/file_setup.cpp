#include "config/file_setup.h"

#include <optional>

#include "config/config_file.h"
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

namespace {

constexpr const char* kWorkFileNames[] = {"index.$$$", "sorted.$$$", "perslist.$$$"};

// Whether writing osPath could reach the file named (as the program looks it up, the name in
// any case), existing or not.
bool Reaches(const std::string& osPath, const std::string& named) {
  const std::optional<std::string> existing = FindFileIgnoringCase(named);
  return (existing && IsSameFile(osPath, *existing)) || MayReachSameFile(osPath, named);
}

}  // namespace

ProgramFile OutputFileConflict(const SettingsCopy& copy, const std::string& osPath) {
  const std::string data = ToOsPath(DataDirectory(copy.settings));
  for (PafFile file : kPafFiles) {
    if (Reaches(osPath, data + PafFileName(file))) return ProgramFile::PafData;
  }
  if (Reaches(osPath, ConfigFilePath(copy))) return ProgramFile::Settings;
  std::string program = ToOsPath(copy.programDirectory);
  if (!program.empty() && program.back() != '/') program += '/';
  for (const char* name : kWorkFileNames) {
    if (Reaches(osPath, program + name)) return ProgramFile::WorkFile;
  }
  return ProgramFile::None;
}

void TestOutputFile(Console& console, SettingsCopy& copy) {
  copy.outputFileReady = true;
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  std::optional<TextOutputFile> file;
  if (OutputFileConflict(copy, path) == ProgramFile::None) file = TextOutputFile::TryCreate(path);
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
  if (OutputFileConflict(copy, path) != ProgramFile::None) {
    throw RunTimeError(io_error::kAccessDenied, "creating", path);
  }
  // An HTML document is UTF-8 whatever the setting: its writer maps the code page itself.
  const bool mapped = copy.utf8OutputFile && copy.outputForm == OutputForm::Text;
  return TextOutputFile::Create(path, mapped ? ByteMapping::Cp437ToUtf8 : ByteMapping::AsGiven);
}

}  // namespace treeloom
