#include "paf/paf_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/os_files.h"
#include "platform/run_time_error.h"

namespace treeloom {

const char* PafFileName(PafFile file) {
  switch (file) {
    case PafFile::Name: return "NAME2.DAT";
    case PafFile::Indiv: return "INDIV2.DAT";
    case PafFile::Notes: return "NOTES2.DAT";
    case PafFile::Marr: return "MARR2.DAT";
  }
  return "";
}

std::size_t RecordSize(PafFile file) {
  switch (file) {
    case PafFile::Name: return kNameRecordSize;
    case PafFile::Indiv: return kPersonRecordSize;
    case PafFile::Notes: return kNotesRecordSize;
    case PafFile::Marr: return kMarriageRecordSize;
  }
  return 1;
}

PafDatabase::~PafDatabase() { Close(); }

void PafDatabase::Assign(const std::string& dataDirectory) {
  for (PafFile file : kPafFiles) {
    files_[static_cast<int>(file)].name = dataDirectory + PafFileName(file);
  }
}

void PafDatabase::Open() {
  for (PafFile file : kPafFiles) {
    RecordFile& f = files_[static_cast<int>(file)];
    if (f.fd >= 0) {
      ::close(f.fd);
      f.fd = -1;
    }
    if (f.name.empty()) continue;
    std::optional<std::string> path = FindFileIgnoringCase(ToOsPath(f.name));
    if (!path) continue;
    f.osPath = *path;
    f.fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  }
}

void PafDatabase::Close() {
  for (RecordFile& f : files_) {
    if (f.fd >= 0) ::close(f.fd);
    f.fd = -1;
  }
}

bool PafDatabase::IsOpen(PafFile file) const { return files_[static_cast<int>(file)].fd >= 0; }

const std::string& PafDatabase::AttachedName(PafFile file) const {
  return files_[static_cast<int>(file)].name;
}

const PafDatabase::RecordFile& PafDatabase::Opened(PafFile file) const {
  const RecordFile& f = files_[static_cast<int>(file)];
  if (f.fd < 0) throw RunTimeError(io_error::kFileNotOpen, "reading", ToOsPath(f.name));
  return f;
}

std::int32_t PafDatabase::RecordCount(PafFile file) const {
  const RecordFile& f = Opened(file);
  struct stat st;
  if (::fstat(f.fd, &st) != 0) throw RunTimeError(io_error::kDiskRead, "reading", f.osPath);
  if (st.st_size <= 0) return 0;
  const auto count = static_cast<unsigned long long>(st.st_size) / RecordSize(file);
  return count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
}

bool PafDatabase::ReadRecord(PafFile file, std::int32_t n, std::span<std::uint8_t> out) const {
  const std::size_t size = RecordSize(file);
  if (n < 1 || out.size() < size) return false;
  const RecordFile& f = Opened(file);
  if (n >= RecordCount(file)) return false;
  const off_t offset = static_cast<off_t>(n) * static_cast<off_t>(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t got = ::pread(f.fd, out.data() + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw RunTimeError(io_error::kDiskRead, "reading", f.osPath);
    }
    if (got == 0) return false;  // the file became shorter meanwhile
    done += static_cast<std::size_t>(got);
  }
  return true;
}

NameLookup PafDatabase::ReadName(NameRef ref) const {
  NameLookup result;
  if (ref <= 0) return result;
  std::uint8_t record[kNameRecordSize];
  if (!ReadRecord(PafFile::Name, ref, record)) return result;
  const char* text = reinterpret_cast<const char*>(record + 2);
  const void* nul = std::memchr(text, 0, kNameTextSize);
  // A field without a NUL byte holds a text of all 17 characters.
  const std::size_t length =
      nul == nullptr ? kNameTextSize : static_cast<std::size_t>(static_cast<const char*>(nul) - text);
  result.text.assign(text, length);
  result.length = static_cast<int>(length);
  return result;
}

}  // namespace treeloom
