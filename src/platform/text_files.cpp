#include "platform/text_files.h"

#include "platform/cp437.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <exception>

#include "platform/fd_writer.h"
#include "platform/interrupt.h"
#include "platform/run_time_error.h"

namespace treeloom {

namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

// Opened without waiting (a FIFO without a reader fails at once instead of blocking), then
// switched back to waiting reads and writes.
FileDescriptor OpenWithoutWaiting(const std::string& osPath, int flags, mode_t mode = 0) {
  FileDescriptor fd(::open(osPath.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode));
  if (fd.IsOpen()) ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Opened to write from the start, and emptied when it is a regular file that holds something.
// One that is empty already is left as it is (only its times are set, as emptying sets them):
// emptying an empty file changes nothing in it, but makes the file system start writing all
// that follows to the disk when the file is closed (its guard for a file replaced by emptying
// it), there and then, while the run waits; and the report's output file is always empty here,
// its test created it. What is written reaches the disk as for any new file.
FileDescriptor CreateForWriting(const std::string& osPath) {
  FileDescriptor fd = OpenWithoutWaiting(osPath, O_WRONLY | O_CREAT, 0666);
  struct stat st;
  if (!fd.IsOpen() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return fd;
  if (st.st_size == 0) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::futimens(fd.get(), times);
    return fd;
  }
  if (::ftruncate(fd.get(), 0) != 0) {
    const int error = errno;
    fd.Close();
    errno = error;
  }
  return fd;
}

// Writes all of bytes; false with errno set on a failure (ENOSPC for a write that puts nothing,
// EINTR when a signal that ends the program cut a waiting write short).
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR && PendingInterrupt() == 0) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A file whose writes may wait for its reader: a pipe, a FIFO, a terminal, a device.
bool MayKeepWriterWaiting(int fd) {
  struct stat st;
  return ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
}

// WriteAll for a file that may keep the writer waiting: waits for room in short steps, looking
// for an interruption between them (Ctrl-C typed reaches no signal), and writes no more than
// the piece a pipe takes whole, so that no single write waits long.
bool WriteWatchingInterrupts(int fd, std::string_view bytes) {
  constexpr int kWaitStepMs = 10;
  while (!bytes.empty()) {
    pollfd room{fd, POLLOUT, 0};
    const int ready = ::poll(&room, 1, kWaitStepMs);
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) {
      CheckInterruptWhileWaiting();
      continue;
    }
    if (!WriteAll(fd, bytes.substr(0, PIPE_BUF))) return false;
    bytes.remove_prefix(std::min<std::size_t>(bytes.size(), PIPE_BUF));
  }
  return true;
}

std::string DirectoryOf(const std::string& osPath) {
  const std::size_t slash = osPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : osPath.substr(0, slash);
}

// The new file of ReplaceFile until it is renamed into place; removed when anything fails.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::string& target) : path_(target + ".XXXXXX") {
    fd_ = FileDescriptor(::mkostemp(path_.data(), O_CLOEXEC));
    if (!fd_.IsOpen()) path_.clear();
  }
  ~ReplacementFile() {
    fd_.Close();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool IsOpen() const { return fd_.IsOpen(); }
  int fd() const { return fd_.get(); }
  // Closes the file and renames it to target; false with errno set on a failure.
  bool CloseAndRename(const std::string& target) {
    if (fd_.Close() != 0) return false;
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  std::string path_;
  FileDescriptor fd_;
};

}  // namespace

TextOutputFile& TextOutputFile::operator=(TextOutputFile&& other) noexcept {
  if (this != &other) {
    CloseQuietly();
    osPath_ = std::move(other.osPath_);
    mapping_ = other.mapping_;
    closedPipeEndsRun_ = other.closedPipeEndsRun_;
    mayWait_ = other.mayWait_;
    fd_ = std::move(other.fd_);
    buffer_ = std::move(other.buffer_);
    used_ = std::exchange(other.used_, 0);
    directEnd_ = std::exchange(other.directEnd_, 0);
  }
  return *this;
}

TextOutputFile::~TextOutputFile() { CloseQuietly(); }

void TextOutputFile::CloseQuietly() noexcept {
  if (!fd_.IsOpen()) return;
  // Unwinding from another error, or the owner did not close: keep what was written, quietly.
  // A pipe or a FIFO, while the run unwinds, is left at once: its reader may not be reading.
  if (!(mayWait_ && std::uncaught_exceptions() > 0)) {
    WriteAll(fd_.get(), std::string_view(buffer_.get(), used_));
  }
  used_ = 0;
  directEnd_ = 0;
  fd_.Close();
}

TextOutputFile TextOutputFile::Create(const std::string& osPath, ByteMapping mapping) {
  std::optional<TextOutputFile> file = TryCreate(osPath, mapping);
  if (!file) throw FileError(errno, FileAction::Creating, osPath);
  return std::move(*file);
}

std::optional<TextOutputFile> TextOutputFile::TryCreate(const std::string& osPath,
                                                        ByteMapping mapping) {
  FileDescriptor fd = CreateForWriting(osPath);
  if (!fd.IsOpen()) return std::nullopt;
  TextOutputFile file;
  file.osPath_ = osPath;
  file.mapping_ = mapping;
  file.fd_ = std::move(fd);
  file.buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  file.mayWait_ = MayKeepWriterWaiting(file.fd_.get());
  file.directEnd_ = mapping == ByteMapping::AsGiven ? kBufferSize : 0;
  return file;
}

TextOutputFile TextOutputFile::StandardOutput(ByteMapping mapping) {
  IgnoreBrokenPipes();  // a reader that goes away gives EPIPE, taken as the quiet end below
  TextOutputFile file;
  file.osPath_ = "standard output";
  file.mapping_ = mapping;
  file.fd_ = FileDescriptor(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
  if (!file.fd_.IsOpen()) throw FileError(errno, FileAction::Writing, file.osPath_);
  file.buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  file.mayWait_ = MayKeepWriterWaiting(file.fd_.get());
  file.closedPipeEndsRun_ = true;
  file.directEnd_ = mapping == ByteMapping::AsGiven ? kBufferSize : 0;
  return file;
}

void TextOutputFile::WriteThroughBuffer(std::string_view bytes) {
  if (!fd_.IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "writing", osPath_);
  if (mapping_ == ByteMapping::Cp437ToUtf8) {
    mapped_.clear();
    AppendCp437AsUtf8(mapped_, bytes);
    bytes = mapped_;
  }
  while (!bytes.empty()) {
    const std::size_t piece = std::min(bytes.size(), kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, bytes.data(), piece);
    used_ += piece;
    bytes.remove_prefix(piece);
    if (used_ == kBufferSize) Flush();
  }
}

void TextOutputFile::WriteRepeatedThroughBuffer(std::size_t count, char c) {
  // Through Write in pieces, which maps them and checks that the file is open.
  std::array<char, 256> run;
  run.fill(c);
  do {
    const std::size_t piece = std::min(count, run.size());
    WriteThroughBuffer(std::string_view(run.data(), piece));
    count -= piece;
  } while (count > 0);
}

void TextOutputFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextOutputFile::Flush() {
  if (!fd_.IsOpen()) return;
  const std::string_view buffered(buffer_.get(), used_);
  used_ = 0;
  if (!(mayWait_ ? WriteWatchingInterrupts(fd_.get(), buffered) : WriteAll(fd_.get(), buffered))) {
    const int error = errno;
    directEnd_ = 0;
    fd_.Close();
    if (error == EPIPE && closedPipeEndsRun_) RecordInterrupt(SIGPIPE);
    ThrowIfInterrupted();
    throw FileError(error, FileAction::Writing, osPath_);
  }
}

void TextOutputFile::Close() {
  if (!fd_.IsOpen()) return;
  Flush();
  directEnd_ = 0;
  if (fd_.Close() != 0) throw FileError(errno, FileAction::Writing, osPath_);
}

TextInputFile TextInputFile::Open(const std::string& osPath, FileKind kind) {
  TextInputFile file;
  file.osPath_ = osPath;
  if (kind == FileKind::Any) {
    file.fd_ = FileDescriptor(::open(osPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.fd_.IsOpen()) throw FileError(errno, FileAction::Reading, osPath);
    return file;
  }
  file.fd_ = OpenWithoutWaiting(osPath, O_RDONLY);
  if (!file.fd_.IsOpen()) throw FileError(errno, FileAction::Reading, osPath);
  struct stat st;
  if (::fstat(file.fd_.get(), &st) != 0) throw FileError(errno, FileAction::Reading, osPath);
  if (!S_ISREG(st.st_mode)) throw RunTimeError(io_error::kAccessDenied, "reading", osPath);
  return file;
}

bool TextInputFile::Fill() {
  if (!fd_.IsOpen()) return false;
  buffer_.erase(0, position_);
  position_ = 0;
  const std::size_t had = buffer_.size();
  buffer_.resize(had + kPieceSize);
  for (;;) {
    ssize_t got = ::read(fd_.get(), buffer_.data() + had, kPieceSize);
    if (got < 0 && errno == EINTR) {
      if (PendingInterrupt() != 0) buffer_.resize(had);
      ThrowIfInterrupted();  // a signal that ends the program ends a waiting read too
      continue;
    }
    if (got < 0) {
      const int error = errno;
      buffer_.resize(had);
      throw FileError(error, FileAction::Reading, osPath_);
    }
    buffer_.resize(had + static_cast<std::size_t>(got));
    if (got == 0) fd_.Close();
    return got > 0;
  }
}

bool TextInputFile::ReadLine(std::string& line) {
  std::size_t searched = position_;
  for (;;) {
    const std::size_t end = buffer_.find('\n', searched);
    if (end != std::string::npos) {
      line.assign(buffer_, position_, end - position_);
      position_ = end + 1;
      break;
    }
    searched = buffer_.size() - position_;  // offsets move to 0 with Fill
    if (!Fill()) {
      if (position_ == buffer_.size()) return false;
      line.assign(buffer_, position_);
      position_ = buffer_.size();
      break;
    }
    searched += position_;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string TextInputFile::ReadRest() {
  while (Fill()) {
  }
  std::string rest = buffer_.substr(position_);
  buffer_.clear();
  position_ = 0;
  return rest;
}

std::string ReadWholeFile(const std::string& osPath, FileKind kind) {
  return TextInputFile::Open(osPath, kind).ReadRest();
}

void ReplaceFile(const std::string& osPath, std::string_view bytes) {
  auto fail = [&](int error) { return FileError(error, FileAction::Writing, osPath); };
  std::string target = osPath;
  struct stat st;
  if (::lstat(osPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* resolved = ::realpath(osPath.c_str(), nullptr);
    if (resolved != nullptr) {
      target = resolved;
      std::free(resolved);
    }
  }
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) throw RunTimeError(io_error::kAccessDenied, "writing", osPath);
  ReplacementFile file(target);
  if (!file.IsOpen()) throw fail(errno);
  // The new file gets the old one's permissions, or those a newly created file would get.
  mode_t mode = exists ? st.st_mode & 07777 : 0;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(file.fd(), mode) != 0) throw fail(errno);
  if (!WriteAll(file.fd(), bytes)) {
    const int error = errno;
    ThrowIfInterrupted();
    throw fail(error);
  }
  if (::fsync(file.fd()) != 0) throw fail(errno);
  if (!file.CloseAndRename(target)) throw fail(errno);
  // The rename itself reaches the disk with the directory; a failure here loses nothing.
  FileDescriptor directory(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.get());
}

bool CanOpenForReading(const std::string& osPath) {
  FileDescriptor fd(::open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  return fd.IsOpen();
}

}  // namespace treeloom
