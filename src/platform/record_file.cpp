#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/run_time_error.h"

namespace treeloom {

RecordFile RecordFile::OpenForReading(const std::string& osPath, std::size_t recordSize,
                                      std::size_t keptBlocks) {
  RecordFile file;
  file.osPath_ = osPath;
  file.recordSize_ = recordSize > 0 ? recordSize : 1;
  file.keptBlocks_ = keptBlocks;
  // Not blocking, so that a FIFO under the name cannot stop the program at opening.
  file.fd_ = FileDescriptor(::open(osPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.fd_.IsOpen()) return file;
  struct stat st;
  if (::fstat(file.fd_.get(), &st) != 0) {
    file.openError_ = errno;
  } else if (S_ISDIR(st.st_mode)) {
    file.openError_ = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    file.openError_ = EACCES;
  } else {
    file.size_ = static_cast<std::uint64_t>(st.st_size);
  }
  file.recordCount_ = static_cast<std::int64_t>(file.size_ / file.recordSize_);
  file.blocks_.resize(static_cast<std::size_t>((file.size_ + kBlockSize - 1) / kBlockSize));
  return file;
}

void RecordFile::ThrowUnreadable() const {
  if (!IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "reading", osPath_);
  throw FileError(openError_, FileAction::Reading, osPath_);
}

std::int64_t RecordFile::RecordCount() const {
  if (!Readable()) ThrowUnreadable();
  return recordCount_;
}

std::unique_ptr<std::uint8_t[]> RecordFile::TakeBlockBuffer() const {
  std::unique_ptr<std::uint8_t[]> bytes;
  // Once keptBlocks_ are kept, the block kept longest gives up its buffer (none when its own
  // reading failed).
  if (keptBlocks_ > 0 && keptOrder_.size() == keptBlocks_) {
    bytes = std::move(blocks_[keptOrder_[nextGivenUp_]]);
  }
  if (!bytes) bytes = std::make_unique_for_overwrite<std::uint8_t[]>(kBlockSize);
  return bytes;
}

void RecordFile::KeepBlock(std::size_t block) const {
  if (keptBlocks_ == 0) return;
  if (keptOrder_.size() < keptBlocks_) {
    keptOrder_.push_back(block);
    return;
  }
  keptOrder_[nextGivenUp_] = block;
  nextGivenUp_ = (nextGivenUp_ + 1) % keptBlocks_;
}

const std::uint8_t* RecordFile::ReadBlock(std::size_t block) const {
  std::unique_ptr<std::uint8_t[]>& slot = blocks_[block];
  const std::uint64_t start = static_cast<std::uint64_t>(block) * kBlockSize;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size_ - start));
  std::unique_ptr<std::uint8_t[]> bytes = TakeBlockBuffer();
  std::size_t done = 0;
  while (done < wanted) {
    const ssize_t got =
        ::pread(fd_.get(), bytes.get() + done, wanted - done, static_cast<off_t>(start + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, FileAction::Reading, osPath_);
    }
    // Shortened by another program since it was opened.
    if (got == 0) throw RunTimeError(io_error::kDiskRead, "reading", osPath_);
    done += static_cast<std::size_t>(got);
  }
  bytesRead_ += done;
  KeepBlock(block);
  slot = std::move(bytes);
  return slot.get();
}

bool RecordFile::Read(std::int64_t n, std::span<std::uint8_t> out) const {
  const std::span<const std::uint8_t> bytes = Record(n, out);
  if (bytes.empty()) return false;
  if (bytes.data() != out.data()) std::memcpy(out.data(), bytes.data(), recordSize_);
  return true;
}

std::span<const std::uint8_t> RecordFile::RecordAcrossBlocks(
    std::uint64_t offset, std::span<std::uint8_t> scratch) const {
  std::size_t done = 0;
  while (done < recordSize_) {
    const std::size_t block = static_cast<std::size_t>(offset / kBlockSize);
    const std::size_t within = static_cast<std::size_t>(offset % kBlockSize);
    const std::size_t take = std::min(recordSize_ - done, kBlockSize - within);
    std::memcpy(scratch.data() + done, Block(block) + within, take);
    done += take;
    offset += take;
  }
  return scratch.first(recordSize_);
}

void RecordFile::Close() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  keptOrder_.clear();
  nextGivenUp_ = 0;
  size_ = 0;
  recordCount_ = 0;
  openError_ = 0;
  fd_ = FileDescriptor();
}

}  // namespace treeloom
