#pragma once
// Sorted index lines for the index printers' tests, written as the text of a file of lines
// ended by CR LF.

#include <string_view>

#include "book/name_index.h"

namespace treeloom::testing {

// The lines of text (each ended by CR LF), pointing into text.
inline SortedIndex SortedLines(std::string_view text) {
  SortedIndex lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  return lines;
}

}  // namespace treeloom::testing
