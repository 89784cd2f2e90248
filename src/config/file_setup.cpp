#include "config/file_setup.h"

#include <strings.h>

#include <optional>
#include <vector>

#include "platform/os_files.h"
#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {
namespace {

// The last part of a path.
std::string BaseName(const std::string& osPath) {
  const std::size_t slash = osPath.rfind('/');
  return slash == std::string::npos ? osPath : osPath.substr(slash + 1);
}

}  // namespace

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
    // Two spellings of one file (INDIV2.DAT and indiv2.dat): which one holds the data is the
    // user's to say, never the program's to guess.
    const std::vector<std::string> spellings =
        FileSpellings(ToOsPath(directory + PafFileName(file)));
    if (spellings.size() > 1) {
      PathNotFoundAlert(console, "PAF DATA",
                        "Two spellings of one PAF file: " + BaseName(spellings[0]) + " and " +
                            BaseName(spellings[1]) + "; keep one.");
      copy.pafFilesFound = false;
      return;
    }
  }
}

void OpenPafFiles(PafDatabase& db) { db.Open(); }

void ClosePafFiles(PafDatabase& db) { db.Close(); }

bool IsPafDataFile(const Settings& settings, const std::string& osPath) {
  const std::string directory = DataDirectory(settings);
  // Any spelling of a PAF file's name in the data directory, whether that file exists or not:
  // created there, it would be found as the data file at the next start.
  const std::size_t slash = osPath.rfind('/');
  const std::string outputDirectory = slash == std::string::npos ? "." : osPath.substr(0, slash + 1);
  const std::string name = BaseName(osPath);
  if (IsSameFile(outputDirectory, ToOsPath(directory))) {
    for (PafFile file : kPafFiles) {
      if (strcasecmp(name.c_str(), PafFileName(file)) == 0) return true;
    }
  }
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
  return TextOutputFile::Create(path);
}

}  // namespace treeloom
