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
// width; an empty rest gives one empty, last line.
LineBreak BreakLine(std::string_view text, std::size_t start, std::size_t width);
// The line's characters: its words and its blanks.
std::string LineText(const LineBreak& piece);

// Every line of text: the first at most firstWidth characters wide, the others nextWidth.
std::vector<std::string> BreakLines(std::string_view text, std::size_t firstWidth,
                                    std::size_t nextWidth);

}  // namespace treeloom
