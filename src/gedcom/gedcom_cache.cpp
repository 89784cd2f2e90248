#include "gedcom/gedcom_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "gedcom/content_hash.h"
#include "gedcom/conversion_report.h"
#include "gedcom/converter.h"
#include "gedcom/gedcom_reader.h"
#include "pafwriter/paf_writer.h"

namespace treeloom::gedcom {

namespace {

// Changes with every change of the conversion, so that a new program converts a file anew.
constexpr const char* kConversionEdition = "treeloom GEDCOM conversion 2";

constexpr const char* kPafFileNames[] = {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT"};

[[noreturn]] void Fail(const std::string& what, int error) {
  throw GedcomCacheError(what + ": " + std::strerror(error));
}

// The GEDCOM file opened for reading; only a regular file (a FIFO or a device would never end).
int OpenGedcomFile(const std::string& path, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail("cannot open " + path, errno);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw GedcomCacheError(path + " is not a regular file; give the GEDCOM file to open");
  }
  return fd;
}

// What changes whenever the file's content does: the file itself (device and inode), its size
// and its times of change; the system sets the change time on every write.
std::string FileIdentity(const std::string& path, const struct stat& info) {
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
         std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_ctim.tv_sec) + "." +
         std::to_string(info.st_ctim.tv_nsec) + ":" + path;
}

// The content key the file's identity was last seen with, or "" (a regular file of 64 hex
// digits only; anything else planted there counts as nothing).
std::string RememberedKey(const std::string& indexPath) {
  const int fd = ::open(indexPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return "";
  struct stat info {};
  char key[64];
  const bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 64 &&
                     ::read(fd, key, sizeof key) == 64;
  ::close(fd);
  if (!whole) return "";
  for (const char c : key) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return "";
  }
  return std::string(key, sizeof key);
}

// Keeps the content key for the file's identity: written to a new file and renamed into place.
// A failure only costs the next run the reading of the file.
void RememberKey(const std::string& indexPath, const std::string& key) {
  std::string work = indexPath + ".new-XXXXXX";
  const int fd = ::mkstemp(work.data());
  if (fd < 0) return;
  const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
  if (::close(fd) != 0 || !written || ::rename(work.c_str(), indexPath.c_str()) != 0) {
    ::unlink(work.c_str());
  }
}

// The bytes of the open GEDCOM file.
std::string ReadGedcomFile(const std::string& path, int fd) {
  std::string bytes;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      Fail("cannot read " + path, error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool IsOwnDirectory(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// The directory and its missing parents, each made for the user alone; the last one must be a
// directory of the user's own and no link.
void MakePrivateDirectory(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
       slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot make " + part, errno);
  }
  if (!IsOwnDirectory(directory.substr(0, directory.size() - 1))) {
    throw GedcomCacheError("the cache directory " + directory +
                           " is not a directory of your own (a link or another user's)");
  }
}

// An entry of the cache holds the four PAF files as regular files.
bool IsWholeEntry(const std::string& entry) {
  if (!IsOwnDirectory(entry)) return false;
  for (const char* name : kPafFileNames) {
    struct stat info {};
    if (::lstat((entry + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  }
  return true;
}

// Removes what stands at path without following a link: a file or a link is unlinked, a
// directory emptied of its entries (which are unlinked the same way) and removed.
void RemoveEntry(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") ::unlink((path + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(path.c_str());
}

}  // namespace

std::string UserCacheDirectory() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/treeloom/";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.cache/treeloom/";
  return "";
}

CachedConversion ConvertIntoCache(const std::string& gedcomPath,
                                  const std::string& cacheDirectory) {
  if (cacheDirectory.empty()) {
    throw GedcomCacheError("no cache directory: set HOME or XDG_CACHE_HOME");
  }
  std::string cache = cacheDirectory;
  if (cache.back() != '/') cache += '/';
  struct stat info {};
  const int fd = OpenGedcomFile(gedcomPath, info);
  try {
    MakePrivateDirectory(cache);
  } catch (...) {
    ::close(fd);
    throw;
  }
  // A file seen before, unchanged since, is not read again.
  const std::string index =
      cache + "seen-" + Sha256Hex(std::string(kConversionEdition) + FileIdentity(gedcomPath, info));
  CachedConversion result;
  const std::string remembered = RememberedKey(index);
  if (!remembered.empty() && IsWholeEntry(cache + remembered)) {
    ::close(fd);
    result.directory = cache + remembered + "/";
    return result;
  }
  const std::string bytes = ReadGedcomFile(gedcomPath, fd);
  const std::string key = Sha256Hex(std::string(kConversionEdition) + '\n' + bytes);
  const std::string entry = cache + key;
  result.directory = entry + "/";
  if (IsWholeEntry(entry)) {
    RememberKey(index, key);
    return result;
  }
  struct stat standing {};
  if (::lstat(entry.c_str(), &standing) == 0) RemoveEntry(entry);  // a link or a broken entry

  Conversion conversion;
  pafwriter::PafFiles files;
  try {
    conversion = ConvertGedcom(bytes);
    files = pafwriter::BuildPafFiles(conversion.description);
  } catch (const GedcomError& e) {
    throw GedcomCacheError(gedcomPath + ": " + e.what());
  } catch (const std::exception& e) {
    throw GedcomCacheError(gedcomPath + ": " + e.what());
  }
  std::string work = cache + ".new-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) Fail("cannot make a directory in " + cache, errno);
  try {
    pafwriter::WritePafFiles(files, work);
  } catch (const std::exception& e) {
    RemoveEntry(work);
    throw GedcomCacheError(e.what());
  }
  if (::rename(work.c_str(), entry.c_str()) != 0) {
    const int error = errno;
    RemoveEntry(work);
    // Another run converted the same file first; what it put there is the same.
    if (!(error == EEXIST || error == ENOTEMPTY) || !IsWholeEntry(entry)) {
      throw GedcomCacheError("cannot keep the conversion in " + entry + ": " +
                             std::strerror(error));
    }
  }
  RememberKey(index, key);
  result.converted = true;
  result.warnings = conversion.warnings;
  result.summary = ConversionSummary(conversion, "");
  return result;
}

}  // namespace treeloom::gedcom
