/*
 * Walks a report page by page and line by line and stops at the first break of the page rules,
 * counting both from 1.
 */
#include "support/report_pages.h"

#include <sstream>

namespace treeloom::testing {

std::optional<PageProblem> FirstPageProblem(const std::string& text, const PageRules& rules) {
  if (text.empty() || text.back() != '\f') return PageProblem{"no form feed at the end"};
  const std::string body = text.substr(0, text.size() - 1);
  std::istringstream pages(body);
  std::string page;
  std::size_t end = 0;  // where the page read ends in body
  for (std::size_t p = 1; std::getline(pages, page, '\f'); ++p) {
    end += page.size() + 1;
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t lineEnd; (lineEnd = page.find("\r\n", start)) != std::string::npos;
         start = lineEnd + 2) {
      const std::string line = page.substr(start, lineEnd - start);
      ++count;
      // The rule is asked before the width, so it sees the narrow lines too and can keep state
      // from line to line; a page's first line is not passed to it.
      if (count > 1 && !rules.mayBeWider(line) && line.size() > rules.lineWidth) {
        return PageProblem{line, p, count};
      }
    }
    // end counts a form feed after each page, though body has lost its final one: a single page of
    // 10 bytes gives end 11 against a size of 10.
    const bool last = end >= body.size();
    // Text after the last CR LF is an open line; where it is allowed, it still counts towards the
    // page length.
    if (start != page.size()) {
      if (!(last && rules.lastLineMayBeOpen)) {
        return PageProblem{"a page that does not end its last line", p};
      }
      ++count;
    }
    if (count > kPageLines) return PageProblem{"a page of " + std::to_string(count) + " lines", p};
  }
  return std::nullopt;
}

}  // namespace treeloom::testing
