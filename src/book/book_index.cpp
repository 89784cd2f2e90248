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

void PrintBookIndex(TextInputFile& sorted, const std::function<void(std::string_view)>& writeLine) {
  writeLine(kBanner);
  writeLine("INDEX");
  writeLine(kBanner);

  std::string previousSurname;
  for (std::string line; sorted.ReadLine(line);) {
    BookIndexParts parts = SplitBookEntry(line);
    if (parts.given.size() > kLongestGiven) parts.given = parts.given.substr(0, kCutGiven);
    const long dots = kDottedWidth - static_cast<long>(parts.given.size() + parts.number.size());
    if (!line.empty() && line.front() == '_') continue;

    if (parts.surname != previousSurname) writeLine(parts.surname);
    std::string entry = "    ";
    entry += parts.given;
    entry += ' ';
    entry += parts.block;
    if (dots > 0) entry.append(static_cast<std::size_t>(dots), '.');
    entry += parts.number;
    writeLine(entry);
    previousSurname = parts.surname;
  }
}

}  // namespace treeloom
