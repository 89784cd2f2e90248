#include "book/book_index.h"

#include <algorithm>
#include <cstring>

#include "format/short_copy.h"

namespace treeloom {

namespace {

constexpr std::size_t kBlockWidth = 11;  // "(1850-1910)"
constexpr std::size_t kLongestGiven = 30;
constexpr std::size_t kCutGiven = 29;
constexpr long kDottedWidth = 31;  // given, dots and number together
constexpr int kEntryIndent = 4;
constexpr std::string_view kBanner = "***************";

// The text form's entry line after its four blanks, made in text in one piece so that it is
// written at once: the given names, a blank, the block, the dots and the number.
std::string_view TextEntryLine(const BookIndexParts& parts, std::size_t dotCount,
                               std::string& text) {
  text.resize(parts.given.size() + 1 + parts.block.size() + dotCount + parts.number.size());
  char* at = CopyShort(text.data(), parts.given);
  *at++ = ' ';
  at = CopyShort(at, parts.block);
  at = std::fill_n(at, dotCount, '.');
  CopyShort(at, parts.number);
  return text;
}

// The HTML form's entry: a list entry whose number links to anchor (none when it is empty).
void WriteHtmlEntry(MarkupSink& out, const BookIndexParts& parts, std::size_t dotCount,
                    const std::string& anchor) {
  out.Open(Block::ListEntry);
  out.Align(kEntryIndent);
  out.Words(parts.given);
  out.Align(1);
  out.Words(parts.block);
  out.Align(static_cast<int>(dotCount), '.');
  if (anchor.empty()) {
    out.Words(parts.number);
  } else {
    out.Link(anchor, parts.number);
  }
  out.LineEnd();
  out.Close();
}

}  // namespace

BookIndexParts SplitBookEntry(std::string_view line, std::string_view surnameBefore) {
  const SurnameAndRest split = SplitAfterSurname(line, surnameBefore);
  BookIndexParts parts{split.surname, split.rest, {}, {}, split.follows};
  // The last "(" is found by the C library's backward search: a line's "(" lies a dozen bytes
  // from its end, and the search reads them many at a time where a loop would take each.
  const char* rest = split.rest.data();
  const std::size_t size = split.rest.size();
  const void* bracket = size == 0 ? nullptr : memrchr(rest, '(', size);
  if (bracket == nullptr) return parts;
  // The pieces lie within the rest as found, so they are cut without bounds checks.
  const auto open = static_cast<std::size_t>(static_cast<const char*>(bracket) - rest);
  parts.given = std::string_view(rest, open);
  parts.block = std::string_view(rest + open, std::min(kBlockWidth, size - open));
  const std::size_t numberStart = open + kBlockWidth + 1;
  if (numberStart < size) parts.number = std::string_view(rest + numberStart, size - numberStart);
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
  std::string entryText;
  for (const std::string_view line : sorted) {
    BookIndexParts parts = SplitBookEntry(line, previousSurname);
    if (parts.given.size() > kLongestGiven) parts.given = parts.given.substr(0, kCutGiven);
    const long dots = kDottedWidth - static_cast<long>(parts.given.size() + parts.number.size());
    if (!IsIndexEntry(line)) continue;

    if (!parts.follows && parts.surname != previousSurname) {
      out.Open(Block::Subheading);
      out.Words(parts.surname);
      out.LineEnd();
      out.Close();
    }
    const std::size_t dotCount = dots > 0 ? static_cast<std::size_t>(dots) : 0;
    if (out.IsHtml()) {
      WriteHtmlEntry(out, parts, dotCount, target ? target(line) : std::string());
    } else {
      out.Line(kEntryIndent, ' ', TextEntryLine(parts, dotCount, entryText), 0);
    }
    previousSurname = parts.surname;
  }
}

}  // namespace treeloom
