#include "platform/temporary_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/run_time_error.h"

namespace treeloom {

TemporaryFile::TemporaryFile(std::string osPath) : osPath_(std::move(osPath)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : osPath_(std::move(other.osPath_)), owned_(std::exchange(other.owned_, false)) {}

TemporaryFile::~TemporaryFile() {
  if (owned_) ::unlink(osPath_.c_str());
}

void TemporaryFile::Remove() {
  if (!owned_) return;
  owned_ = false;
  if (::unlink(osPath_.c_str()) != 0 && errno != ENOENT) {
    throw FileError(errno, FileAction::Removing, osPath_);
  }
}

}  // namespace treeloom
