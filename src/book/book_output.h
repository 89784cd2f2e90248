#pragma once
// The BOOK's output file: text written as it comes, lines ended by CR LF, through the buffer of
// the text file. A failed write is the fatal RunTimeError naming the file.

#include <string>
#include <string_view>

#include "platform/text_files.h"

namespace treeloom {

class BookOutput {
 public:
  // osPath is kept for callers that name the file; the file itself names it in its errors.
  BookOutput(TextOutputFile file, std::string osPath)
      : file_(std::move(file)), path_(std::move(osPath)) {}
  BookOutput(const BookOutput&) = delete;
  BookOutput& operator=(const BookOutput&) = delete;

  void Write(std::string_view text) { file_.Write(text); }
  void EndLine() { Write("\r\n"); }
  // Writes what is buffered and closes the file.
  void Close() { file_.Close(); }

 private:
  TextOutputFile file_;
  std::string path_;
};

}  // namespace treeloom
