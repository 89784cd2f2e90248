#include "format/line_breaks.h"

namespace treeloom {

// The views are made from the positions, which lie within text: no bounds are checked again.
LineBreak BreakLine(std::string_view text, std::size_t start, std::size_t width) {
  const std::size_t length = text.size();
  if (start > length) start = length;
  if (width == 0) width = 1;
  const char* const line = text.data() + start;
  if (length - start <= width) return {std::string_view(line, length - start), 0, length, true};

  LineBreak result{std::string_view(line, width), 0, start + width, false};
  const std::size_t end = start + width - 1;  // the last character of the line
  if (text[end] != ' ' && text[end + 1] != ' ') {
    // The line ends inside a word: back to the blank before it within the line, or cut at the
    // width.
    std::size_t blank = end;
    while (blank > start && text[blank - 1] != ' ') --blank;
    if (blank > start) {
      result.words = std::string_view(line, blank - start);
      result.blanks = end + 1 - blank;
      result.next = blank;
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
