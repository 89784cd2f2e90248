#include "platform/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/run_time_error.h"

namespace treeloom {

TemporaryFile::TemporaryFile(std::string osPath) : osPath_(std::move(osPath)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : osPath_(std::move(other.osPath_)), owned_(std::exchange(other.owned_, false)) {}

namespace {

// What stands at osPath: a regular file may be the work file; a link, a FIFO or a device the
// program never made, and it is left alone. A directory, which cannot be removed as a file, is
// the removal's failure (Unknown), as before.
enum class Found { Nothing, RegularFile, SomethingElse, Unknown };

Found WhatStandsAt(const std::string& osPath) {
  struct stat st;
  if (::lstat(osPath.c_str(), &st) != 0) return errno == ENOENT ? Found::Nothing : Found::Unknown;
  if (S_ISREG(st.st_mode)) return Found::RegularFile;
  return S_ISDIR(st.st_mode) ? Found::Unknown : Found::SomethingElse;
}

}  // namespace

TemporaryFile::~TemporaryFile() {
  if (owned_ && WhatStandsAt(osPath_) != Found::SomethingElse) ::unlink(osPath_.c_str());
}

void TemporaryFile::Remove() {
  if (!owned_) return;
  owned_ = false;
  const Found found = WhatStandsAt(osPath_);
  if (found == Found::Nothing || found == Found::SomethingElse) return;
  if (::unlink(osPath_.c_str()) != 0 && errno != ENOENT) {
    throw FileError(errno, FileAction::Removing, osPath_);
  }
}

}  // namespace treeloom
