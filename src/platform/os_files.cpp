#include "platform/os_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace treeloom {

std::string ToOsPath(const std::string& text) {
  std::string path = text;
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

}  // namespace treeloom
