#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/run_time_error.h"

namespace treeloom {

RecordFile RecordFile::OpenForReading(const std::string& osPath, std::size_t recordSize,
                                      std::size_t keptBlocks, std::int64_t maxRecords,
                                      Access access) {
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
  const auto reachable = static_cast<std::uint64_t>(std::max<std::int64_t>(maxRecords, 0));
  if (file.size_ / file.recordSize_ > reachable) file.size_ = reachable * file.recordSize_;
  file.recordCount_ = static_cast<std::int64_t>(file.size_ / file.recordSize_);
  if (access == Access::Mapped && file.openError_ == 0) {
    file.mapping_ = FileMapping::Map(file.fd_.get(), static_cast<std::size_t>(file.size_));
    if (file.mapping_.IsMapped()) return file;
  }
  file.blocks_.resize(static_cast<std::size_t>((file.size_ + kBlockSize - 1) / kBlockSize));
  return file;
}

std::span<const std::uint8_t> RecordFile::BlockRecord(std::uint64_t offset,
                                                      std::span<std::uint8_t> scratch) const {
  const std::size_t within = static_cast<std::size_t>(offset % kBlockSize);
  if (within + recordSize_ > kBlockSize) return RecordAcrossBlocks(offset, scratch);
  return {Block(static_cast<std::size_t>(offset / kBlockSize)) + within, recordSize_};
}

void RecordFile::ThrowUnreadable() const {
  if (!IsOpen()) throw RunTimeError(io_error::kFileNotOpen, "reading", osPath_);
  throw FileError(openError_, FileAction::Reading, osPath_);
}

void RecordFile::ThrowShortened() const {
  throw RunTimeError(io_error::kDiskRead, "reading", osPath_);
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

std::size_t RecordFile::RunLength(std::size_t block) const {
  // A file read this far is likely read on, so the run grows with the blocks read so far: a
  // report that needs a few blocks reads just those, one that goes on through the whole file
  // reads it in a few dozen reads. A file keeping few blocks is read in several places at once
  // (a walk's generations): it reads ahead only where the block before was read, as where the
  // reading goes on through the file, and at most an eighth of the blocks it keeps, so that
  // the blocks read ahead for one place are not given up for another before they are used.
  std::size_t longest = std::clamp<std::size_t>(
      static_cast<std::size_t>(bytesRead_ / kBlockSize / 4), 1, kLongestRun);
  if (keptBlocks_ > 0) {
    const bool goingOn = block > 0 && blocks_[block - 1];
    longest = goingOn ? std::min(longest, std::max<std::size_t>(keptBlocks_ / 8, 1)) : 1;
  }
  std::size_t run = 1;
  while (run < longest && block + run < blocks_.size() && !blocks_[block + run]) ++run;
  return run;
}

const std::uint8_t* RecordFile::ReadBlock(std::size_t block) const {
  const std::uint64_t start = static_cast<std::uint64_t>(block) * kBlockSize;
  const std::size_t run = RunLength(block);
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(run * kBlockSize, size_ - start));
  std::array<std::unique_ptr<std::uint8_t[]>, kLongestRun> buffers;
  std::array<iovec, kLongestRun> parts;
  for (std::size_t i = 0; i < run; ++i) {
    buffers[i] = TakeBlockBuffer();
    // Kept in the order read; a block whose reading fails below stays unread, and its place
    // in the ring gives up nothing when its turn comes.
    KeepBlock(block + i);
    parts[i] = {buffers[i].get(), std::min(kBlockSize, wanted - i * kBlockSize)};
  }
  ssize_t got;
  do {
    got = ::preadv(fd_.get(), parts.data(), static_cast<int>(run), static_cast<off_t>(start));
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw FileError(errno, FileAction::Reading, osPath_);
  std::size_t done = static_cast<std::size_t>(got);
  // The block asked for is read whole, in more reads where one gives less; the blocks after it
  // are kept only where they came whole.
  const std::size_t first = parts[0].iov_len;
  while (done < first) {
    got =
        ::pread(fd_.get(), buffers[0].get() + done, first - done, static_cast<off_t>(start + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, FileAction::Reading, osPath_);
    }
    // Shortened by another program since it was opened.
    if (got == 0) ThrowShortened();
    done += static_cast<std::size_t>(got);
  }
  for (std::size_t i = 0; i < run && i * kBlockSize + parts[i].iov_len <= done; ++i) {
    bytesRead_ += parts[i].iov_len;
    blocks_[block + i] = std::move(buffers[i]);
  }
  return blocks_[block].get();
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
  mapping_ = FileMapping();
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
