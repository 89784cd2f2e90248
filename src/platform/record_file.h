#pragma once
// A file of fixed-size records that is only read (the PAF files), addressed by record number:
// record n holds the bytes at n x recordSize. The size is taken once at opening; a record is
// read by position when it is first needed, in a block of the file that is then kept, so a run
// reads only the parts of the file it uses, each once. Once a file has given several blocks, a
// read also takes the blocks after the one needed that are not held yet, so that a run going
// through the whole file reads it in few reads. A file may keep only its last few blocks
// instead, for records a run reads once in about the order of the file. Or the file is mapped
// (FileMapping), for a file read all over: its records are then read where the system's file
// cache holds them, with no copy and no memory of the program's own. A file that another
// program shortens meanwhile ends the run with the disk read error naming it. Failures are the
// fatal RunTimeError naming the file (FileError); nothing is thrown from a destructor.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_mapping.h"
#include "platform/interrupt.h"

namespace treeloom {

class RecordFile {
 public:
  // The unit of reading: a block of this many bytes at a multiple of it.
  static constexpr std::size_t kBlockSize = 4096;

  // How a file's records are reached: by reading its blocks, or through a mapping of the file
  // where one can be made (a regular file that is not empty; else its blocks are read).
  enum class Access { Blocks, Mapped };

  // A closed file: every read of it is the fatal error 103 (file not open).
  RecordFile() = default;
  RecordFile(RecordFile&&) noexcept = default;
  RecordFile& operator=(RecordFile&&) noexcept = default;

  // Opens an existing file to read only and takes its size. Never throws: a file that cannot
  // be opened gives a closed file that keeps osPath for the error of its first read (103), and
  // one that is no regular file (a directory, a device) an open one whose first access is the
  // error of reading it.
  // keptBlocks: how many of the blocks read are kept, the one read first given up first; 0
  // keeps every block. maxRecords: the records that can be asked for at most; a file that
  // claims more (a damaged or sparse file of any size) is taken as holding just those, so
  // what the file costs to hold stays in proportion to what can be read of it. access: Mapped
  // maps the file's records (keptBlocks then has no use) where it can.
  static RecordFile OpenForReading(const std::string& osPath, std::size_t recordSize,
                                   std::size_t keptBlocks = 0,
                                   std::int64_t maxRecords = INT64_MAX,
                                   Access access = Access::Blocks);

  bool IsOpen() const { return fd_.IsOpen(); }
  const std::string& osPath() const { return osPath_; }
  std::size_t recordSize() const { return recordSize_; }

  // The number of whole records at opening, at most maxRecords: a last record cut short is not
  // one. A file that is not open is the fatal error 103.
  std::int64_t RecordCount() const;
  // Copies record n into out (at least recordSize bytes) and returns true; false, with out not
  // to be used, for n < 0 or n at or past RecordCount(). Not open: 103; a failed read, or a
  // file shorter than it was at opening: 100.
  bool Read(std::int64_t n, std::span<std::uint8_t> out) const;
  // The bytes of record n, on the terms of Read but without a copy where they lie in one
  // block, as nearly all do: a view of them in the block, valid until the next read of the
  // file (a file keeping few blocks hands a block's buffer on). A record that begins in one
  // block and ends in the next is copied into scratch (at least recordSize bytes) and shown
  // there. Empty where Read gives false.
  // Inline: every person and marriage a report reads comes this way.
  std::span<const std::uint8_t> Record(std::int64_t n, std::span<std::uint8_t> scratch) const {
    // A mapped file was opened with no error found.
    if (!mapping_.IsMapped() && !Readable()) ThrowUnreadable();
    CheckInterrupt();  // every walk over the database reads records: a signal ends it here
    if (n < 0 || n >= recordCount_ || scratch.size() < recordSize_) return {};
    const std::uint64_t offset = static_cast<std::uint64_t>(n) * recordSize_;
    if (mapping_.IsMapped()) return MappedRecord(offset);
    return BlockRecord(offset, scratch);
  }
  // The bytes read from the file so far (none from a mapped file).
  std::uint64_t BytesRead() const { return bytesRead_; }
  // Whether the file's records are reached through a mapping.
  bool IsMapped() const { return mapping_.IsMapped(); }
  // Closes the file and forgets its blocks.
  void Close();

 private:
  // Open, with no error found at opening; else ThrowUnreadable names what is wrong.
  bool Readable() const { return openError_ == 0 && fd_.IsOpen(); }
  [[noreturn]] void ThrowUnreadable() const;
  // The record at offset of a mapped file. Its bytes are touched here, so that a page another
  // program has cut away since the mapping was made is found before they are used.
  std::span<const std::uint8_t> MappedRecord(std::uint64_t offset) const {
    const auto* record =
        static_cast<const volatile std::uint8_t*>(mapping_.bytes() + static_cast<std::size_t>(offset));
    static_cast<void>(record[0]);
    // A record of more than a block has pages between its first and last byte.
    for (std::size_t at = kBlockSize; at < recordSize_; at += kBlockSize) {
      static_cast<void>(record[at]);
    }
    static_cast<void>(record[recordSize_ - 1]);
    if (mapping_.WasCut()) ThrowShortened();
    return {mapping_.bytes() + static_cast<std::size_t>(offset), recordSize_};
  }
  // The disk read error of a file shortened since it was opened.
  [[noreturn]] void ThrowShortened() const;
  // The record at offset of a file read by blocks: out of line, so that the mapped files'
  // reads stay small where they are made.
  std::span<const std::uint8_t> BlockRecord(std::uint64_t offset,
                                            std::span<std::uint8_t> scratch) const;
  // The bytes of a block: inline for a block already read, as nearly all are.
  const std::uint8_t* Block(std::size_t block) const {
    const std::unique_ptr<std::uint8_t[]>& slot = blocks_[block];
    return slot ? slot.get() : ReadBlock(block);
  }
  // Reads a block not held and keeps it, with the blocks after it not held in the same read
  // (RunLength of them in all).
  const std::uint8_t* ReadBlock(std::size_t block) const;
  // The blocks ReadBlock reads at once from block on: those not held, up to a number that grows
  // with the bytes read so far, to at most kLongestRun.
  static constexpr std::size_t kLongestRun = 32;
  std::size_t RunLength(std::size_t block) const;
  // Record's copy into scratch of the record at offset, which begins in one block and ends in
  // the next.
  std::span<const std::uint8_t> RecordAcrossBlocks(std::uint64_t offset,
                                                   std::span<std::uint8_t> scratch) const;
  // A buffer for a block about to be read, and the keeping of a block once read.
  std::unique_ptr<std::uint8_t[]> TakeBlockBuffer() const;
  void KeepBlock(std::size_t block) const;

  std::string osPath_;
  std::size_t recordSize_ = 1;
  FileDescriptor fd_;
  int openError_ = 0;  // errno of what makes the file unreadable, found at opening
  std::uint64_t size_ = 0;  // the bytes of the file that hold its records
  std::int64_t recordCount_ = 0;
  FileMapping mapping_;  // of the records, for a file reached so
  mutable std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;  // by block number, as read
  mutable std::uint64_t bytesRead_ = 0;
  std::size_t keptBlocks_ = 0;
  // With keptBlocks_: the numbers of the blocks kept, in a ring, and the place of the block
  // that is given up next.
  mutable std::vector<std::size_t> keptOrder_;
  mutable std::size_t nextGivenUp_ = 0;
};

}  // namespace treeloom
