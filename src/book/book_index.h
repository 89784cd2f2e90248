#pragma once
// The BOOK's layout of the name index: an "INDEX" banner, each surname on a line of its own,
// and under it one line per entry with the given names, the years and the number after dots,
// so that numbers end in column 47.

#include <string>
#include <string_view>

#include "book/name_index.h"
#include "markup/markup_sink.h"

namespace treeloom {

// One sorted entry taken apart. given runs from the blank after the comma to the last
// "(" (the whole rest when there is none); block is the 11 characters from that "(" and number
// what follows the block and one blank. surnameBefore, the surname of the sorted line before,
// spares the look for the comma of a line of the same surname (SplitAfterSurname).
struct BookIndexParts {
  std::string_view surname, given, block, number;
  bool follows = false;  // the surname is surnameBefore, found without a look for the comma
};
BookIndexParts SplitBookEntry(std::string_view line, std::string_view surnameBefore = {});

// Writes the index into the BOOK's output file. Nothing follows the last entry line. In the HTML
// form "INDEX" is a heading, each surname a subheading and each number a link to the target
// that target gives for its line (none when that is empty).
void PrintBookIndex(const SortedIndex& sorted, MarkupSink& out, const IndexTarget& target = {});

}  // namespace treeloom
