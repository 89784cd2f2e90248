#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/interrupt.h"
#include "platform/run_time_error.h"

namespace treeloom {

namespace {

// Reads the whole of fd into out; returns 0 or the errno of the failed read.
int ReadWhole(int fd, std::vector<std::uint8_t>& out) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  out.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t got = ::read(fd, out.data() + done, out.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;  // the file became shorter meanwhile
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  return 0;
}

}  // namespace

RecordFile RecordFile::OpenForReading(const std::string& osPath, std::size_t recordSize) {
  RecordFile file;
  file.osPath_ = osPath;
  file.recordSize_ = recordSize > 0 ? recordSize : 1;
  FileDescriptor fd(::open(osPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen()) return file;
  file.readOnly_ = true;
  file.readError_ = ReadWhole(fd.get(), file.contents_);
  if (file.readError_ != 0) file.contents_.clear();
  file.recordCount_ = static_cast<std::int64_t>(file.contents_.size() / file.recordSize_);
  return file;
}

RecordFile RecordFile::Create(const std::string& osPath, std::size_t recordSize) {
  RecordFile file;
  file.osPath_ = osPath;
  file.recordSize_ = recordSize > 0 ? recordSize : 1;
  file.fd_ = FileDescriptor(::open(osPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.fd_.IsOpen()) throw FileError(errno, FileAction::Creating, osPath);
  return file;
}

void RecordFile::ThrowIfNotOpen() const {
  if (!IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "reading", osPath_);
  if (readError_ != 0) throw FileError(readError_, FileAction::Reading, osPath_);
}

std::int64_t RecordFile::RecordCount() const {
  ThrowIfNotOpen();
  return recordCount_;
}

bool RecordFile::Read(std::int64_t n, std::span<std::uint8_t> out) const {
  ThrowIfNotOpen();
  CheckInterrupt();  // every walk over the database reads records: a signal ends it here
  if (n < 0 || n >= recordCount_ || out.size() < recordSize_) return false;
  const std::size_t offset = static_cast<std::size_t>(n) * recordSize_;
  if (readOnly_) {
    std::memcpy(out.data(), contents_.data() + offset, recordSize_);
    return true;
  }
  std::size_t done = 0;
  while (done < recordSize_) {
    ssize_t got = ::pread(fd_.get(), out.data() + done, recordSize_ - done,
                          static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, FileAction::Reading, osPath_);
    }
    if (got == 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

void RecordFile::Write(std::int64_t n, std::span<const std::uint8_t> record) {
  if (!fd_.IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "writing", osPath_);
  if (n < 0 || record.size() < recordSize_) throw std::invalid_argument("record " + osPath_);
  const std::size_t offset = static_cast<std::size_t>(n) * recordSize_;
  std::size_t done = 0;
  while (done < recordSize_) {
    ssize_t put = ::pwrite(fd_.get(), record.data() + done, recordSize_ - done,
                           static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, FileAction::Writing, osPath_);
    }
    if (put == 0) throw FileError(ENOSPC, FileAction::Writing, osPath_);
    done += static_cast<std::size_t>(put);
  }
  if (n >= recordCount_) recordCount_ = n + 1;
}

void RecordFile::Close() {
  readOnly_ = false;
  readError_ = 0;
  contents_ = {};
  recordCount_ = 0;
  if (fd_.IsOpen() && fd_.Close() != 0) throw FileError(errno, FileAction::Closing, osPath_);
}

}  // namespace treeloom
