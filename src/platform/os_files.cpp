#include "platform/os_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace treeloom {

namespace {

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

bool IsValidUtf8(const std::string& text) {
  Utf8Decoder decoder;
  std::size_t decoded = 0;
  std::size_t bytes = 0;
  for (char c : text) {
    ++bytes;
    if (decoder.Feed(static_cast<std::uint8_t>(c))) {
      decoded = bytes;
    } else if (!decoder.Pending()) {
      return false;  // a byte dropped as malformed
    }
  }
  return decoded == text.size();
}

// The path that opening osPath would reach: the links of its last part followed, up to the
// system's own limit; a dangling link gives the path it names.
std::string FollowLastLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    std::string next(target, static_cast<std::size_t>(n));
    if (next.front() != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = next;
  }
  return path;
}

// The directory part of path (up to and with its last "/", "." for none) and its last part.
std::pair<std::string, std::string> SplitLastPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool NamesAFile(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

// The one full path of directory, or nothing when it does not exist.
std::optional<std::string> ResolvedDirectory(const std::string& directory) {
  char resolved[PATH_MAX];
  if (::realpath(directory.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

// The names in directory, in the order the system lists them; none when it cannot be read.
std::vector<std::string> DirectoryNames(const std::string& directory) {
  std::vector<std::string> names;
  DIR* d = opendir(directory.c_str());
  if (d == nullptr) return names;
  while (dirent* entry = readdir(d)) names.emplace_back(entry->d_name);
  closedir(d);
  return names;
}

// The first of names, the entries of osPath's directory, that matches osPath's last part without
// regard to case and is a regular file, as a path in that directory; nothing when none is.
std::optional<std::string> OtherSpelling(const std::string& osPath,
                                         const std::vector<std::string>& names) {
  const std::size_t slash = osPath.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : osPath.substr(0, slash + 1);
  const std::string name = osPath.substr(prefix.size());
  for (const std::string& entry : names) {
    if (strcasecmp(entry.c_str(), name.c_str()) != 0) continue;
    if (IsRegularFile(prefix + entry)) return prefix + entry;
  }
  return std::nullopt;
}

}  // namespace

std::string ToOsPath(const std::string& text) {
  std::string path;
  if (IsAscii(text) || IsValidUtf8(text)) {
    path = text;
  } else {
    for (char c : text) AppendUtf8(path, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::optional<std::string> ExecutableDirectory() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::nullopt;
  std::string path(buffer, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  return path.substr(0, slash + 1);
}

bool PathExists(const std::string& osPath) {
  struct stat st;
  return !osPath.empty() && ::stat(osPath.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& osPath) {
  struct stat st;
  return !osPath.empty() && stat(osPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& osPath) {
  struct stat st;
  return !osPath.empty() && stat(osPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FindFileIgnoringCase(const std::string& osPath) {
  if (IsRegularFile(osPath)) return osPath;
  if (osPath.empty() || osPath.back() == '/') return std::nullopt;
  return OtherSpelling(osPath, DirectoryNames(SplitLastPart(osPath).first));
}

WriteTarget::WriteTarget(const std::string& osPath) {
  struct stat st;
  std::string reached = osPath;
  if (::lstat(osPath.c_str(), &st) != 0) {
    // Nothing there yet: only the place can be another file's.
  } else if (!S_ISLNK(st.st_mode)) {
    file_ = FileId{st.st_dev, st.st_ino};
  } else {
    reached = FollowLastLinks(osPath);
    if (::stat(osPath.c_str(), &st) == 0) file_ = FileId{st.st_dev, st.st_ino};
  }
  std::tie(directory_, name_) = SplitLastPart(reached);
}

bool WriteTarget::IsFile(const struct stat& st) const {
  return file_ && file_->device == st.st_dev && file_->inode == st.st_ino;
}

bool WriteTarget::MayReach(const std::string& osPath) const {
  struct stat st;
  const bool present = ::lstat(osPath.c_str(), &st) == 0;
  const bool link = present && S_ISLNK(st.st_mode);
  if (file_) {
    // One existing file: the path itself, or the file another spelling of its name finds.
    const bool exists = present && (!link || ::stat(osPath.c_str(), &st) == 0);
    if (exists && IsFile(st)) return true;
    if (!(exists && S_ISREG(st.st_mode)) && !osPath.empty() && osPath.back() != '/') {
      // As FindFileIgnoringCase looks, each directory read once for all the names held.
      const std::string directory = SplitLastPart(osPath).first;
      auto listed = listings_.find(directory);
      if (listed == listings_.end()) {
        listed = listings_.emplace(directory, DirectoryNames(directory)).first;
      }
      const std::optional<std::string> other = OtherSpelling(osPath, listed->second);
      if (other && ::stat(other->c_str(), &st) == 0 && IsFile(st)) return true;
    }
  }
  // One name in one directory, in any case: the names are compared first, so that a directory
  // is resolved only for names that could be one.
  const auto [directory, name] = SplitLastPart(link ? FollowLastLinks(osPath) : osPath);
  if (!NamesAFile(name_) || !NamesAFile(name) || strcasecmp(name.c_str(), name_.c_str()) != 0) {
    return false;
  }
  if (!resolvedDirectory_) resolvedDirectory_ = ResolvedDirectory(directory_);
  const std::optional<std::string> other = ResolvedDirectory(directory);
  return *resolvedDirectory_ && other && **resolvedDirectory_ == *other;
}

}  // namespace treeloom
