#include "platform/os_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <utility>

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

// The directory (resolved to its one full path) and the name of the file osPath reaches;
// nothing when the directory does not exist or the path names no file in it.
std::optional<std::pair<std::string, std::string>> PlaceOf(const std::string& osPath) {
  const std::string path = FollowLastLinks(osPath);
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  char resolved[PATH_MAX];
  if (::realpath(dir.c_str(), resolved) == nullptr) return std::nullopt;
  return std::make_pair(std::string(resolved), name);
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

bool IsSameFile(const std::string& osPathA, const std::string& osPathB) {
  struct stat a;
  struct stat b;
  return ::stat(osPathA.c_str(), &a) == 0 && ::stat(osPathB.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& osPath) {
  if (IsRegularFile(osPath)) return osPath;
  if (osPath.empty() || osPath.back() == '/') return std::nullopt;
  std::size_t slash = osPath.rfind('/');
  std::string dir = slash == std::string::npos ? "." : osPath.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? osPath : osPath.substr(slash + 1);
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(d)) {
    if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    std::string candidate = (slash == std::string::npos ? std::string() : dir) + entry->d_name;
    if (IsRegularFile(candidate)) {
      found = candidate;
      break;
    }
  }
  closedir(d);
  return found;
}

bool MayReachSameFile(const std::string& osPathA, const std::string& osPathB) {
  if (IsSameFile(osPathA, osPathB)) return true;
  const auto a = PlaceOf(osPathA);
  const auto b = PlaceOf(osPathB);
  return a && b && a->first == b->first && strcasecmp(a->second.c_str(), b->second.c_str()) == 0;
}

}  // namespace treeloom
