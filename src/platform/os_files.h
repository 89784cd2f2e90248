#pragma once
// Paths and files of the operating system. Setting texts keep the user's backslashes; a path is
// turned into an operating-system path only when it is handed to the system.

#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace treeloom {

// Every "\" read as "/". Letters typed with accents are kept in settings as code page 437
// bytes; the system's names are UTF-8, so such bytes are turned into UTF-8 (a text that already
// is valid UTF-8, as the program's own directory is, is left as it is).
std::string ToOsPath(const std::string& text);

// The directory of the running executable, ending in "/", or nothing when it cannot be found.
std::optional<std::string> ExecutableDirectory();

// True when something of any kind (a file, a directory, a FIFO, a device) stands at osPath.
bool PathExists(const std::string& osPath);
bool IsRegularFile(const std::string& osPath);
bool IsDirectory(const std::string& osPath);

// The path of an existing regular file: osPath itself when it exists, otherwise a file in the same
// directory whose name matches the last part of osPath without regard to case (PAF files copied
// from DOS media are often lower case). Nothing when neither exists.
std::optional<std::string> FindFileIgnoringCase(const std::string& osPath);

// What writing to one path would reach, taken once to be held against several files: the file
// that stands there (links followed), and the directory and name that the links of its last
// part lead to (a link to a file not yet there included).
class WriteTarget {
 public:
  explicit WriteTarget(const std::string& osPath);

  // True when writing to the target could reach the file osPath names, whether it exists or
  // not: both are one existing file (another spelling, a link, a hard link), or the target is
  // the file another spelling of osPath's name finds (FindFileIgnoringCase), or, once the links
  // of their last parts are followed, their names stand in one directory and differ at most in
  // case, as the program's own file lookup treats them.
  bool MayReach(const std::string& osPath) const;

 private:
  struct FileId {
    dev_t device;
    ino_t inode;
  };
  bool IsFile(const struct stat& st) const;

  std::optional<FileId> file_;
  std::string directory_;
  std::string name_;
  // directory_ resolved to its one full path, once a name needs it.
  mutable std::optional<std::optional<std::string>> resolvedDirectory_;
  // The names of each directory read for another spelling, by the directory as given.
  mutable std::map<std::string, std::vector<std::string>> listings_;
};

}  // namespace treeloom
