#include "book/book_index.h"

namespace treeloom {

namespace {

constexpr std::size_t kBlockWidth = 11;  // "(1850-1910)"
constexpr std::size_t kLongestGiven = 30;
constexpr std::size_t kCutGiven = 29;
constexpr long kDottedWidth = 31;  // given, dots and number together
constexpr std::string_view kBanner = "***************";

}  // namespace

BookIndexParts SplitBookEntry(std::string_view line) {
  const SurnameAndRest split = SplitAtComma(line);
  BookIndexParts parts{split.surname, split.rest, {}, {}};
  const std::size_t open = split.rest.rfind('(');
  if (open == std::string_view::npos) return parts;
  parts.given = split.rest.substr(0, open);
  parts.block = split.rest.substr(open, kBlockWidth);
  const std::size_t numberStart = open + kBlockWidth + 1;
  if (numberStart < split.rest.size()) parts.number = split.rest.substr(numberStart);
  return parts;
}

void PrintBookIndex(const SortedIndex& sorted, MarkupSink& out, const IndexTarget& target) {
  out.Furniture(kBanner);
  out.Furniture("\r\n");
  out.Open(Block::Heading, "index");
  out.Words("INDEX");
  out.LineEnd();
  out.Close();
  out.Furniture(kBanner);
  out.Furniture("\r\n");

  std::string_view previousSurname;
  for (const std::string_view line : sorted) {
    BookIndexParts parts = SplitBookEntry(line);
    if (parts.given.size() > kLongestGiven) parts.given = parts.given.substr(0, kCutGiven);
    const long dots = kDottedWidth - static_cast<long>(parts.given.size() + parts.number.size());
    if (!IsIndexEntry(line)) continue;

    if (parts.surname != previousSurname) {
      out.Open(Block::Subheading);
      out.Words(parts.surname);
      out.LineEnd();
      out.Close();
    }
    out.Open(Block::ListEntry);
    out.Align(4);
    out.Words(parts.given);
    out.Align(1);
    out.Words(parts.block);
    out.Align(dots > 0 ? static_cast<int>(dots) : 0, '.');
    const std::string anchor = target && out.IsHtml() ? target(line) : std::string();
    if (anchor.empty()) {
      out.Words(parts.number);
    } else {
      out.Link(anchor, parts.number);
    }
    out.LineEnd();
    out.Close();
    previousSurname = parts.surname;
  }
}

}  // namespace treeloom
