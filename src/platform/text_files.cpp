#include "platform/text_files.h"

#include "platform/cp437.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_time_error.h"

namespace treeloom {

namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

FileDescriptor CreateForWriting(const std::string& osPath) {
  return FileDescriptor(::open(osPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

}  // namespace

TextOutputFile& TextOutputFile::operator=(TextOutputFile&& other) noexcept {
  if (this != &other) {
    CloseQuietly();
    osPath_ = std::move(other.osPath_);
    mapping_ = other.mapping_;
    fd_ = std::move(other.fd_);
    buffer_ = std::move(other.buffer_);
    other.buffer_.clear();
  }
  return *this;
}

TextOutputFile::~TextOutputFile() { CloseQuietly(); }

void TextOutputFile::CloseQuietly() noexcept {
  if (!fd_.IsOpen()) return;
  // Unwinding from another error, or the owner did not close: keep what was written, quietly.
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    ssize_t put = ::write(fd_.get(), rest.data(), rest.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  buffer_.clear();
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
  file.buffer_.reserve(kPieceSize);
  return file;
}

void TextOutputFile::Write(std::string_view bytes) {
  if (!fd_.IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "writing", osPath_);
  switch (mapping_) {
    case ByteMapping::AsGiven:
      buffer_.append(bytes);
      break;
    case ByteMapping::Cp437ToUtf8:
      AppendCp437AsUtf8(buffer_, bytes);
      break;
  }
  if (buffer_.size() >= kPieceSize) Flush();
}

void TextOutputFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextOutputFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    ssize_t put = ::write(fd_.get(), rest.data(), rest.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int error = put < 0 ? errno : ENOSPC;
      buffer_.clear();
      fd_.Close();
      throw FileError(error, FileAction::Writing, osPath_);
    }
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  buffer_.clear();
}

void TextOutputFile::Close() {
  if (!fd_.IsOpen()) return;
  Flush();
  if (fd_.Close() != 0) throw FileError(errno, FileAction::Writing, osPath_);
}

TextInputFile TextInputFile::Open(const std::string& osPath) {
  TextInputFile file;
  file.osPath_ = osPath;
  file.fd_ = FileDescriptor(::open(osPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.fd_.IsOpen()) throw FileError(errno, FileAction::Reading, osPath);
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
    if (got < 0 && errno == EINTR) continue;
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

std::string ReadWholeFile(const std::string& osPath) { return TextInputFile::Open(osPath).ReadRest(); }

bool CanOpenForReading(const std::string& osPath) {
  FileDescriptor fd(::open(osPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  return fd.IsOpen();
}

}  // namespace treeloom
