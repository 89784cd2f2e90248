#include "config/file_setup.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/os_files.h"
#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {
namespace {

// The run-time error number of a file that could not be created.
int CreateErrorNumber(int error) {
  if (error == EACCES || error == EPERM || error == EROFS) return io_error::kAccessDenied;
  if (error == ENOENT || error == ENOTDIR) return io_error::kPathNotFound;
  return io_error::kDiskWrite;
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
  }
}

void OpenPafFiles(PafDatabase& db) { db.Open(); }

void ClosePafFiles(PafDatabase& db) { db.Close(); }

bool IsPafDataFile(const Settings& settings, const std::string& osPath) {
  struct stat output;
  if (::stat(osPath.c_str(), &output) != 0) return false;
  const std::string directory = DataDirectory(settings);
  for (PafFile file : kPafFiles) {
    std::optional<std::string> data = FindFileIgnoringCase(ToOsPath(directory + PafFileName(file)));
    struct stat st;
    if (data && ::stat(data->c_str(), &st) == 0 && st.st_dev == output.st_dev &&
        st.st_ino == output.st_ino) {
      return true;
    }
  }
  return false;
}

void TestOutputFile(Console& console, SettingsCopy& copy) {
  copy.outputFileReady = true;
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  std::FILE* file =
      IsPafDataFile(copy.settings, path) ? nullptr : std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    PathNotFoundAlert(console, "Output");
    copy.outputFileReady = false;
    return;
  }
  if (std::fclose(file) != 0) throw RunTimeError(io_error::kDiskWrite, "closing", path);
}

OutputFileHandle OpenOutputFile(SettingsCopy& copy) {
  copy.outputFileReady = true;
  const std::string path = ToOsPath(copy.settings.outputFileLocation);
  if (IsPafDataFile(copy.settings, path)) {
    throw RunTimeError(io_error::kAccessDenied, "creating", path);
  }
  OutputFileHandle file(std::fopen(path.c_str(), "wb"));
  if (!file) throw RunTimeError(CreateErrorNumber(errno), "creating", path);
  return file;
}

}  // namespace treeloom
