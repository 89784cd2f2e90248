#pragma once
// The one fatal error of the program: an input or output failure that no screen guards. It is
// caught at the top, which restores the terminal and reports it on one line with a non-zero exit.
// FileError is the one mapping from a failed system call on a file to that error.

#include <stdexcept>
#include <string>

namespace treeloom {

// Error numbers of the run-time error report.
namespace io_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskRead = 100;
inline constexpr int kDiskWrite = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kDeviceWrite = 160;
}  // namespace io_error

class RunTimeError : public std::runtime_error {
 public:
  // number: one of io_error; action: what failed, e.g. "writing"; file: the file or device.
  RunTimeError(int number, std::string action, std::string file);
  int number() const { return number_; }
  // "run-time error 101 (disk write error) writing /home/ann/book.txt"
  std::string Report() const;

 private:
  int number_;
  std::string action_;
  std::string file_;
};

// What was being done to a file when the system refused; its word leads the file in the report
// ("reading", "creating", "writing", "closing", "removing"). Opening a file to read it is reading.
enum class FileAction { Reading, Creating, Writing, Closing, Removing };

// The error number of a system error (an errno value) met while doing action: a missing file is
// 2 when it was to be read or removed, and a missing or wrong directory 3; refused permission,
// a read-only file system or a directory in the file's place 5; anything else 100 when reading
// and 101 otherwise.
int FileErrorNumber(int systemError, FileAction action);
// The fatal error for that failure, naming the file by its operating-system path.
RunTimeError FileError(int systemError, FileAction action, const std::string& osPath);

}  // namespace treeloom
