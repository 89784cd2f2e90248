#include "platform/run_time_error.h"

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

}  // namespace treeloom
