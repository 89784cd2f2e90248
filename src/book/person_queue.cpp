#include "book/person_queue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/run_time_error.h"

namespace treeloom {
namespace {

constexpr std::size_t kNumberWidth = 4, kRinWidth = 5, kGenerationWidth = 3;
constexpr std::size_t kBufferRecords = 4096;

std::string Field(long value, std::size_t width) {
  std::string text = std::to_string(value);
  text.resize(std::max(text.size(), width), '_');
  return text.substr(0, width);
}

long FieldValue(std::string_view field) {
  long value = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

int FileErrorNumber(int error, bool reading) {
  if (error == EACCES || error == EPERM || error == EROFS) return io_error::kAccessDenied;
  if (error == ENOENT || error == ENOTDIR) return io_error::kPathNotFound;
  return reading ? io_error::kDiskRead : io_error::kDiskWrite;
}

}  // namespace

std::string FormQueueRecord(const QueueRecord& record) {
  std::string bytes(1, static_cast<char>(kQueueRecordSize - 1));
  bytes += record.continueFlag;
  bytes += Field(record.personNumber, kNumberWidth);
  bytes += Field(record.rin, kRinWidth);
  bytes += Field(record.generation, kGenerationWidth);
  return bytes;
}

QueueRecord ParseQueueRecord(std::string_view bytes) {
  QueueRecord record;
  record.continueFlag = bytes[1];
  record.personNumber = FieldValue(bytes.substr(2, kNumberWidth));
  record.rin = static_cast<Rin>(FieldValue(bytes.substr(2 + kNumberWidth, kRinWidth)));
  record.generation =
      static_cast<int>(FieldValue(bytes.substr(2 + kNumberWidth + kRinWidth, kGenerationWidth)));
  return record;
}

PersonQueue::PersonQueue(std::string osPath) : path_(std::move(osPath)) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) throw RunTimeError(FileErrorNumber(errno, false), "creating", path_);
  appends_.assign(kQueueRecordSize, '\0');  // record 0, never read
}

PersonQueue::~PersonQueue() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

void PersonQueue::Append(const QueueRecord& record) {
  appends_ += FormQueueRecord(record);
  if (appends_.size() >= kBufferRecords * kQueueRecordSize) FlushAppends();
}

void PersonQueue::FlushAppends() {
  std::size_t done = 0;
  while (done < appends_.size()) {
    const ssize_t n = ::pwrite(fd_, appends_.data() + done, appends_.size() - done,
                               static_cast<off_t>(written_ * kQueueRecordSize + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw RunTimeError(FileErrorNumber(errno, false), "writing", path_);
    done += static_cast<std::size_t>(n);
  }
  written_ += static_cast<long>(appends_.size() / kQueueRecordSize);
  appends_.clear();
}

QueueRecord PersonQueue::Read(long k) {
  const long inBlock = static_cast<long>(readBlock_.size() / kQueueRecordSize);
  if (k < readFirst_ || k >= readFirst_ + inBlock) {
    if (k >= written_) FlushAppends();
    readBlock_.resize(kBufferRecords * kQueueRecordSize);
    const ssize_t n = ::pread(fd_, readBlock_.data(), readBlock_.size(),
                              static_cast<off_t>(k * kQueueRecordSize));
    if (n < static_cast<ssize_t>(kQueueRecordSize)) {
      throw RunTimeError(n < 0 ? FileErrorNumber(errno, true) : io_error::kDiskRead, "reading",
                         path_);
    }
    readBlock_.resize(static_cast<std::size_t>(n) / kQueueRecordSize * kQueueRecordSize);
    readFirst_ = k;
  }
  return ParseQueueRecord(
      std::string_view(readBlock_)
          .substr(static_cast<std::size_t>(k - readFirst_) * kQueueRecordSize, kQueueRecordSize));
}

void PersonQueue::CloseAndDelete() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw RunTimeError(FileErrorNumber(errno, false), "closing", path_);
  if (::unlink(path_.c_str()) != 0) {
    throw RunTimeError(FileErrorNumber(errno, false), "removing", path_);
  }
}

}  // namespace treeloom
