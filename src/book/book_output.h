#pragma once
// The BOOK's output file: text written as it comes, lines ended by CR LF, through a buffer.
// A failed write is the fatal RunTimeError naming the file.

#include <string>
#include <string_view>

#include "config/file_setup.h"

namespace treeloom {

class BookOutput {
 public:
  BookOutput(OutputFileHandle file, std::string osPath)
      : file_(std::move(file)), path_(std::move(osPath)) {}
  ~BookOutput();
  BookOutput(const BookOutput&) = delete;
  BookOutput& operator=(const BookOutput&) = delete;

  void Write(std::string_view text);
  void EndLine() { Write("\r\n"); }
  // Writes what is buffered and closes the file.
  void Close();

 private:
  void Flush();
  OutputFileHandle file_;
  std::string path_;
  std::string buffer_;
};

}  // namespace treeloom
