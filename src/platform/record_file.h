#pragma once
// A file of fixed-size records, addressed by record number: record n holds the bytes at
// n x recordSize. Two uses: a file that is only read (the PAF files), whose size is taken once
// at opening and whose records are then served from memory without a system call; and a file
// the program writes and reads back by position (the BOOK's list of persons), created anew.
// Failures are the fatal RunTimeError naming the file (FileError); nothing is thrown from a
// destructor.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"

namespace treeloom {

class RecordFile {
 public:
  // A closed file: every read of it is the fatal error 103 (file not open).
  RecordFile() = default;
  RecordFile(RecordFile&&) noexcept = default;
  RecordFile& operator=(RecordFile&&) noexcept = default;

  // Opens an existing file to read only and takes its contents at once, so that later changes
  // by other programs are not seen. Never throws: a file that cannot be opened gives a closed
  // file that keeps osPath for the error of its first read (103), and a file that cannot be read
  // gives an open one whose first access is the disk read error (100).
  static RecordFile OpenForReading(const std::string& osPath, std::size_t recordSize);
  // Creates osPath anew, empty, to write and read records by position; a failure is the fatal
  // error "creating" the file.
  static RecordFile Create(const std::string& osPath, std::size_t recordSize);

  bool IsOpen() const { return fd_.IsOpen() || readOnly_; }
  const std::string& osPath() const { return osPath_; }
  std::size_t recordSize() const { return recordSize_; }

  // The number of whole records: a last record cut short is not one. A file that is not open
  // is the fatal error 103.
  std::int64_t RecordCount() const;
  // Copies record n into out (at least recordSize bytes) and returns true; false, with out not
  // to be used, for n < 0 or n at or past RecordCount(). Not open: 103; a failed read: 100.
  bool Read(std::int64_t n, std::span<std::uint8_t> out) const;
  // Writes record n (recordSize bytes of record) of a created file; writing past the end extends
  // the file, with zero bytes in any gap. A failure is the fatal error "writing" the file, a
  // file opened to read only the error 103; a negative n or a short record is a program fault
  // (std::invalid_argument).
  void Write(std::int64_t n, std::span<const std::uint8_t> record);
  // Closes the file; a failed close of a created file is the fatal error "closing" the file.
  // The destructor closes silently.
  void Close();

 private:
  void ThrowIfNotOpen() const;

  std::string osPath_;
  std::size_t recordSize_ = 1;
  FileDescriptor fd_;              // a created file
  bool readOnly_ = false;          // opened to read: contents_ holds the file
  int readError_ = 0;              // errno of a failed read at opening
  std::vector<std::uint8_t> contents_;
  std::int64_t recordCount_ = 0;
};

}  // namespace treeloom
