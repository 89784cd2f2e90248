#include "format/line_breaks.h"

namespace treeloom {

LineBreak BreakLine(std::string_view text, std::size_t start, std::size_t width) {
  const std::size_t length = text.size();
  if (start > length) start = length;
  if (width == 0) width = 1;
  if (length - start <= width) return {text.substr(start), 0, length, true};

  LineBreak result{text.substr(start, width), 0, start + width, false};
  const std::size_t end = start + width - 1;  // the last character of the line
  if (text[end] != ' ' && text[end + 1] != ' ') {
    // The line ends inside a word: back to the blank before it, or cut at the width.
    const std::size_t blank = text.rfind(' ', end);
    if (blank != std::string_view::npos && blank >= start) {
      result.words = text.substr(start, blank + 1 - start);
      result.blanks = end - blank;
      result.next = blank + 1;
    }
    return result;
  }
  while (result.next < length && text[result.next] == ' ') ++result.next;
  result.last = result.next == length;
  return result;
}

std::string LineText(const LineBreak& piece) {
  std::string line;
  line.reserve(piece.words.size() + piece.blanks);
  line.append(piece.words);
  line.append(piece.blanks, ' ');
  return line;
}

std::vector<std::string> BreakLines(std::string_view text, std::size_t firstWidth,
                                    std::size_t nextWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const LineBreak piece = BreakLine(text, start, lines.empty() ? firstWidth : nextWidth);
    lines.push_back(LineText(piece));
    if (piece.last) return lines;
    start = piece.next;
  }
}

}  // namespace treeloom
