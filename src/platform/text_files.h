#pragma once
// Text files written and read in order: the report's output file, TREELOOM.INI and the index's
// temporary files. Writes are buffered and reads take the file in large pieces, so a line costs
// no system call. Every failure is the fatal RunTimeError naming the file (FileError); nothing is
// thrown from a destructor, so the normal path ends a written file with Close(). Opening never
// waits (a FIFO without a reader cannot be created), and a signal that ends the program ends a
// read or write that waits too (ProgramInterrupted).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_descriptor.h"
#include "platform/interrupt.h"

namespace treeloom {

// How the bytes handed to TextOutputFile::Write reach the file. AsGiven: byte for byte.
// Cp437ToUtf8: bytes below 128 as they are (line ends, form feeds), the others as the UTF-8 of
// the glyph the screen shows for them.
enum class ByteMapping { AsGiven, Cp437ToUtf8 };

class TextOutputFile {
 public:
  // A closed file: writing to it is the fatal error 103 (file not open).
  TextOutputFile() = default;
  TextOutputFile(TextOutputFile&& other) noexcept { *this = std::move(other); }
  TextOutputFile& operator=(TextOutputFile&&) noexcept;
  // Closes without reporting a failure: the path of a fatal error that is unwinding.
  ~TextOutputFile();

  // Creates osPath anew (an existing file is emptied) for writing; a failure is the fatal error
  // "creating" the file.
  static TextOutputFile Create(const std::string& osPath, ByteMapping mapping = ByteMapping::AsGiven);
  // The same, but nothing when the file cannot be created, for callers that show an alert.
  static std::optional<TextOutputFile> TryCreate(const std::string& osPath,
                                                 ByteMapping mapping = ByteMapping::AsGiven);
  // The program's standard output, written through the descriptor it was given, so that a file
  // it appends to keeps what it held; closing it leaves standard output open. When its reader
  // has gone (a closed pipe), the run ends quietly as the signal SIGPIPE would end it: the
  // ProgramInterrupted of SIGPIPE, and no message.
  static TextOutputFile StandardOutput(ByteMapping mapping = ByteMapping::AsGiven);

  bool IsOpen() const { return fd_.IsOpen(); }
  const std::string& osPath() const { return osPath_; }

  // Appends bytes (mapped as the file's ByteMapping says). Failure: "writing", 101 for a full
  // disk; a closed file: 103. A signal that ends the program ends the writing here. Bytes as
  // given that fit the buffer are copied into it here, with no call.
  void Write(std::string_view bytes) {
    CheckInterrupt();
    if (used_ + bytes.size() < directEnd_) {
      std::copy(bytes.begin(), bytes.end(), buffer_.get() + used_);  // an empty view may be null
      used_ += bytes.size();
      return;
    }
    WriteThroughBuffer(bytes);
  }
  // Appends count copies of c, as Write would the same bytes.
  void WriteRepeated(std::size_t count, char c) {
    CheckInterrupt();
    if (used_ + count < directEnd_) {
      std::memset(buffer_.get() + used_, c, count);
      used_ += count;
      return;
    }
    WriteRepeatedThroughBuffer(count, c);
  }
  // Appends text and a line end of CR LF.
  void WriteLine(std::string_view text);
  // Appends one line of a paragraph: lead copies of fill, text, trail blanks and CR LF, as the
  // four writes would, but copied into the buffer in one step when it fits there. The fill
  // characters and blanks, a few dozen at most, are stored sixteen at a time with no call: up
  // to fifteen bytes past each run are written too, where the text, the line end or the next write
  // goes, so the line needs that much more room.
  [[gnu::always_inline]] void WritePaddedLine(std::size_t lead, char fill, std::string_view text,
                                              std::size_t trail) {
    CheckInterrupt();
    const std::size_t size = lead + text.size() + trail + 2;
    if (used_ + size + kRunOverlap < directEnd_) {
      char* at = FillRun(buffer_.get() + used_, lead, fill);
      at = std::copy(text.begin(), text.end(), at);
      at = FillRun(at, trail, ' ');
      at[0] = '\r';
      at[1] = '\n';
      used_ += size;
      return;
    }
    WriteRepeated(lead, fill);
    Write(text);
    WriteRepeated(trail, ' ');
    Write("\r\n");
  }
  // Writes what is buffered and closes the file; a failure is the fatal error "writing" the
  // file. Closing a closed file does nothing.
  void Close();
  // Writes what is buffered to the file, which stays open; a failure is the fatal error
  // "writing" the file. A closed file: nothing.
  void Flush();

 private:
  // What the buffer holds before it goes to the file in one write.
  static constexpr std::size_t kBufferSize = 64 * 1024;
  // The bytes FillRun may write past its run.
  static constexpr std::size_t kRunOverlap = 15;

  // count copies of c at at, in stores of sixteen bytes; returns the run's end.
  static char* FillRun(char* at, std::size_t count, char c) {
    const std::uint64_t eight = 0x0101010101010101u * static_cast<unsigned char>(c);
    const std::uint64_t sixteen[2] = {eight, eight};
    for (std::size_t i = 0; i < count; i += sizeof sixteen) std::memcpy(at + i, sixteen, sizeof sixteen);
    return at + count;
  }

  // Write and WriteRepeated for what does not fit the buffer, mapped bytes and a closed file.
  void WriteThroughBuffer(std::string_view bytes);
  void WriteRepeatedThroughBuffer(std::size_t count, char c);
  void CloseQuietly() noexcept;

  std::string osPath_;
  ByteMapping mapping_ = ByteMapping::AsGiven;
  FileDescriptor fd_;
  std::unique_ptr<char[]> buffer_;  // kBufferSize bytes while the file is open
  std::size_t used_ = 0;
  // How far the buffer takes bytes copied in with no call, in one test of the writes above:
  // kBufferSize while the file is open and takes its bytes as given, else 0 (every write then
  // goes through WriteThroughBuffer, which maps the bytes or reports the closed file).
  std::size_t directEnd_ = 0;
  std::string mapped_;  // the UTF-8 of mapped bytes on their way to the buffer
  bool closedPipeEndsRun_ = false;  // standard output: a reader gone is SIGPIPE's quiet end
  bool mayWait_ = false;            // a pipe, FIFO or device: writes may wait for the reader
};

// What a file opened to read may be. RegularOnly: a FIFO, a device or a directory is refused at
// once (never waited on), the fatal error 5 "reading" it.
enum class FileKind { Any, RegularOnly };

class TextInputFile {
 public:
  TextInputFile() = default;
  TextInputFile(TextInputFile&&) noexcept = default;
  TextInputFile& operator=(TextInputFile&&) noexcept = default;

  // Opens osPath to read; a failure is the fatal error "reading" the file (2 when it is not
  // there).
  static TextInputFile Open(const std::string& osPath, FileKind kind = FileKind::Any);

  const std::string& osPath() const { return osPath_; }
  // The next line without its line end (LF or CR LF) into line; false at the end of the file.
  // A last line without a line end is a line. A failed read is the fatal error 100.
  bool ReadLine(std::string& line);
  // Everything not yet read, as it stands.
  std::string ReadRest();

 private:
  // Reads the next piece into buffer_; false at the end of the file.
  bool Fill();

  std::string osPath_;
  FileDescriptor fd_;
  std::string buffer_;
  std::size_t position_ = 0;
};

// The whole contents of a file; a failure is the fatal error "reading" the file.
std::string ReadWholeFile(const std::string& osPath, FileKind kind = FileKind::Any);

// Replaces the regular file osPath (or creates it) with bytes, whole or not at all: they are
// written to a new file beside it, flushed to the disk and renamed over it, so a full disk or a
// crash leaves the old contents whole. A link is followed to the file it names, and the file
// keeps its permissions. Anything but a regular file at osPath (a FIFO, a device, a directory)
// and every failure is the fatal error "writing" osPath; the old file then stays as it was.
void ReplaceFile(const std::string& osPath, std::string_view bytes);

// True when osPath names a file that this program may open to read.
bool CanOpenForReading(const std::string& osPath);

}  // namespace treeloom
