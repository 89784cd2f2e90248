/*
 * Turns a failed system call into the program's fatal error. FileError maps the errno value and
 * the action to a report number, and RunTimeError carries that number with the action word and the
 * path. what() gives the number alone, while Report looks up the description when asked and builds
 * the full line.
 */
#include "platform/run_time_error.h"

#include <cerrno>

namespace treeloom {

namespace {

const char* Describe(int number) {
  switch (number) {
    case io_error::kFileNotFound: return "file not found";
    case io_error::kPathNotFound: return "path not found";
    case io_error::kAccessDenied: return "file access denied";
    case io_error::kDiskRead: return "disk read error";
    case io_error::kDiskWrite: return "disk write error";
    case io_error::kFileNotOpen: return "file not open";
    case io_error::kDeviceWrite: return "device write fault";
    default: return "input/output error";
  }
}

const char* ActionWord(FileAction action) {
  switch (action) {
    case FileAction::Reading: return "reading";
    case FileAction::Creating: return "creating";
    case FileAction::Writing: return "writing";
    case FileAction::Closing: return "closing";
    case FileAction::Removing: return "removing";
  }
  // Reached only by a value outside the enumerators; without a default case, a compiler can warn
  // when a new action lacks its word.
  return "";
}

}  // namespace

RunTimeError::RunTimeError(int number, std::string action, std::string file)
    : std::runtime_error("run-time error " + std::to_string(number)),
      number_(number),
      action_(std::move(action)),
      file_(std::move(file)) {}

std::string RunTimeError::Report() const {
  return "run-time error " + std::to_string(number_) + " (" + Describe(number_) + ") " + action_ +
         " " + file_;
}

int FileErrorNumber(int systemError, FileAction action) {
  switch (systemError) {
    // Creating a file does not need it to exist, so ENOENT then means a missing directory: 3,
    // where reading gives 2.
    case ENOENT:
      return action == FileAction::Reading || action == FileAction::Removing
                 ? io_error::kFileNotFound
                 : io_error::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return io_error::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return io_error::kAccessDenied;
    default:
      // Closing and removing count as writes here, so EIO while closing gives 101.
      return action == FileAction::Reading ? io_error::kDiskRead : io_error::kDiskWrite;
  }
}

RunTimeError FileError(int systemError, FileAction action, const std::string& osPath) {
  return RunTimeError(FileErrorNumber(systemError, action), ActionWord(action), osPath);
}

}  // namespace treeloom
