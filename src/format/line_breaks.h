#pragma once
// Where the lines of a paragraph end: the rule shared by the reports' paragraphs and the BOOK's
// children lists. A line ends at the last blank within its width; the word cut there moves to
// the next line and the line is filled up with blanks to its width. A word longer than the line
// is cut at the width. The end of the text counts as a blank, and blanks where a line ends are
// not carried to the next line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace treeloom {

struct LineBreak {
  std::string_view words;  // the line's characters up to where a cut word's part starts
  std::size_t blanks;      // the blanks that stand for the cut word's part, after words
  std::size_t next;        // where the next line starts
  bool last;               // no line follows
};

// The line of text that starts at start and is at most width characters wide (a width of 0
// counts as 1), as a view into text and its blanks. Only the last line is shorter than its
// width; an empty rest gives one empty, last line. Inline: every line of a paragraph is broken
// here. The views are made from the positions, which lie within text: no bounds are checked
// again.
inline LineBreak BreakLine(std::string_view text, std::size_t start, std::size_t width) {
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

// The line's characters: its words and its blanks.
std::string LineText(const LineBreak& piece);

// Every line of text: the first at most firstWidth characters wide, the others nextWidth.
std::vector<std::string> BreakLines(std::string_view text, std::size_t firstWidth,
                                    std::size_t nextWidth);

}  // namespace treeloom
