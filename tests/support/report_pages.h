#pragma once
// A check of a whole report file on the file destination: every page ends in a form feed and
// keeps to the page's length, and every line to the line width, except the lines a report writes
// as stored (notes).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace treeloom::testing {

inline constexpr std::size_t kPageLines = 88;

struct PageProblem {
  std::string what;
  std::size_t page = 0;
  std::size_t line = 0;
};

struct PageRules {
  std::size_t lineWidth = 0;
  // Lines that may be wider, seen in order (a note line); a page's first line (the title) always
  // may.
  std::function<bool(const std::string& line)> mayBeWider = [](const std::string&) {
    return false;
  };
  // The last page may end in an open line (the chart's index before its form feed).
  bool lastLineMayBeOpen = false;
};

// The first problem of the report file text, or none.
std::optional<PageProblem> FirstPageProblem(const std::string& text, const PageRules& rules);

}  // namespace treeloom::testing
