/*
 * Turns the pieces BreakLine finds into strings of their own, each search starting where the last
 * piece said the next line begins.
 */
#include "format/line_breaks.h"

namespace treeloom {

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
    // Tested after the push, so an empty text still gives one empty line.
    if (piece.last) return lines;
    start = piece.next;
  }
}

}  // namespace treeloom
