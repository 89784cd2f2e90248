/*
 * Checks the two places the settings point to, the PAF data directory and the output file, and
 * opens what is there. The problem functions return a message, empty when nothing is wrong; the
 * matching check functions reduce it to a flag in the settings copy and an alert on the console.
 * The output path is compared with the program's own files before it is created, in the trial as
 * in the real opening, since creating it there would overwrite them.
 */
#include "config/file_setup.h"

#include <cerrno>
#include <cstring>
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

std::string PafFilesProblem(const SettingsCopy& copy) {
  const std::string directory = DataDirectory(copy.settings);
  // Stops at the first missing file, so the message names one even when several are missing.
  for (PafFile file : kPafFiles) {
    if (!FileExists(directory + PafFileName(file))) {
      return "PAF data file " + std::string(PafFileName(file)) + " not found in " +
             ToOsPath(copy.settings.dataFileLocation);
    }
  }
  return {};
}

void CheckPafFiles(Console& console, SettingsCopy& copy) {
  copy.pafFilesFound = PafFilesProblem(copy).empty();
  if (!copy.pafFilesFound) PathNotFoundAlert(console, "PAF DATA");
}

void OpenPafFiles(PafDatabase& db) { db.Open(); }

void ClosePafFiles(PafDatabase& db) { db.Close(); }

namespace {

constexpr const char* kWorkFileNames[] = {"index.$$$", "sorted.$$$", "perslist.$$$"};

}  // namespace

// The order settles the answer when a path could reach several files: PAF data first, then the
// settings file, then the work files. osPath must already be a system path, as the names it is
// compared with are.
ProgramFile OutputFileConflict(const SettingsCopy& copy, const std::string& osPath) {
  const WriteTarget output(osPath);
  const std::string data = ToOsPath(DataDirectory(copy.settings));
  for (PafFile file : kPafFiles) {
    if (output.MayReach(data + PafFileName(file))) return ProgramFile::PafData;
  }
  if (output.MayReach(ConfigFilePath(copy))) return ProgramFile::Settings;
  std::string program = ToOsPath(copy.programDirectory);
  // Without the separator, a directory "prog" would give "progindex.$$$" in place of
  // "prog/index.$$$".
  if (!program.empty() && program.back() != '/') program += '/';
  for (const char* name : kWorkFileNames) {
    if (output.MayReach(program + name)) return ProgramFile::WorkFile;
  }
  return ProgramFile::None;
}

std::string OutputFileProblem(const SettingsCopy& copy) {
  // With standard output the stored path is not used, so it is neither compared nor created.
  if (copy.standardOutput) return {};
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  switch (OutputFileConflict(copy, path)) {
    case ProgramFile::PafData:
      return "the output file " + path + " is one of the PAF data files";
    case ProgramFile::Settings:
      return "the output file " + path + " is the settings file";
    case ProgramFile::WorkFile:
      return "the output file " + path + " is a work file of the program";
    case ProgramFile::None:
      break;
  }
  // Creating the file is itself the test, and it leaves an empty file behind; the conflicts must
  // be ruled out before this point.
  std::optional<TextOutputFile> file = TextOutputFile::TryCreate(path);
  if (!file) return "cannot create the output file " + path + ": " + std::strerror(errno);
  file->Close();
  return {};
}

void TestOutputFile(Console& console, SettingsCopy& copy) {
  copy.outputFileReady = OutputFileProblem(copy).empty();
  if (!copy.outputFileReady) PathNotFoundAlert(console, "Output");
}

TextOutputFile OpenOutputFile(SettingsCopy& copy) {
  copy.outputFileReady = true;
  // An HTML document is UTF-8 whatever the setting: its writer maps the code page itself.
  const bool mapped = copy.utf8OutputFile && copy.outputForm == OutputForm::Text;
  const ByteMapping mapping = mapped ? ByteMapping::Cp437ToUtf8 : ByteMapping::AsGiven;
  if (copy.standardOutput) return TextOutputFile::StandardOutput(mapping);
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  // Does not rely on an earlier TestOutputFile, so a path changed since then is still refused
  // before anything is created.
  if (OutputFileConflict(copy, path) != ProgramFile::None) {
    throw RunTimeError(io_error::kAccessDenied, "creating", path);
  }
  return TextOutputFile::Create(path, mapping);
}

}  // namespace treeloom
