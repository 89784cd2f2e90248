#include "format/dates.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "format/packed_date.h"
#include "format/short_copy.h"

namespace treeloom {
namespace {

// The largest year a packed date can name: a year of 4095 and a second year 255 above it.
constexpr int kLastYear = 4095 + 255;

// Every year right-aligned in 4 columns, as "%4d" writes it, made once when the program is
// built: a year text is copied from here, not worked out digit by digit for every person.
constexpr auto kYear4 = [] {
  std::array<std::array<char, 4>, kLastYear + 1> years{};
  for (int year = 0; year <= kLastYear; ++year) {
    std::array<char, 4>& text = years[static_cast<std::size_t>(year)];
    text = {' ', ' ', ' ', ' '};
    int rest = year, at = 4;
    do {
      text[static_cast<std::size_t>(--at)] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
  }
  return years;
}();

// The texts of days 0 to 31: "" for 0, then "1" to "31", as two characters of which length
// are the day's (written whole, the second is overwritten when it is not).
struct DayText {
  std::array<char, 2> digits;
  std::size_t length;
};
constexpr auto kDays = [] {
  std::array<DayText, 32> days{};
  for (int day = 1; day < 32; ++day) {
    DayText& text = days[static_cast<std::size_t>(day)];
    text.digits = day >= 10 ? std::array<char, 2>{static_cast<char>('0' + day / 10),
                                                  static_cast<char>('0' + day % 10)}
                            : std::array<char, 2>{static_cast<char>('0' + day), ' '};
    text.length = day >= 10 ? 2 : 1;
  }
  return days;
}();

// The texts of months 1 to 13, five characters each.
constexpr std::size_t kMonthTextSize = 5;
constexpr std::array<std::array<char, kMonthTextSize>, 13> kMonths = {{
    {' ', 'J', 'a', 'n', ' '}, {' ', 'F', 'e', 'b', ' '}, {' ', 'M', 'a', 'r', ' '},
    {' ', 'A', 'p', 'r', ' '}, {' ', 'M', 'a', 'y', ' '}, {' ', 'J', 'u', 'n', ' '},
    {' ', 'J', 'u', 'l', ' '}, {' ', 'A', 'u', 'g', ' '}, {' ', 'S', 'e', 'p', ' '},
    {' ', 'O', 'c', 't', ' '}, {' ', 'N', 'o', 'v', ' '}, {' ', 'D', 'e', 'c', ' '},
    {'N', 'O', 'T', 'E', 'S'},
}};

// Writes the 4 columns of year at out.
void Year4(char* out, int year) {
  std::memcpy(out, kYear4[static_cast<std::size_t>(year)].data(), 4);
}

std::string_view QualifierText(const PackedDate& date, const std::string& aboutText) {
  switch (date.qualifier) {
    case kQualifierBefore:
      return date.year != 0 || date.month != 0 || date.day != 0 ? "before " : "";
    case kQualifierAbout: return aboutText;
    case kQualifierAfter: return "after ";
    default: return "";
  }
}

}  // namespace

std::size_t DateTextWidth(Variant variant) { return variant == Variant::Book ? 20 : 22; }

std::string_view MonthText(int month) {
  if (month >= 1 && month <= 13) return {kMonths[month - 1].data(), kMonthTextSize};
  return " UNK ";
}

std::string_view UnknownMonthText(Variant variant) {
  return variant == Variant::Book ? "(Date Unknown)" : "Unknown";
}

void DecodeYearText(std::span<const std::uint8_t> bytes, Variant variant, std::string& yearText) {
  const PackedDate date = DecomposeDate(bytes);
  const std::size_t length = date.dualYearOffset != 0 && variant == Variant::Reports ? 9 : 4;
  // Resized only when the length differs: the year text of the last person has the same
  // length nearly always, and its columns are then overwritten in place.
  if (yearText.size() != length) yearText.resize(length);
  Year4(yearText.data(), date.year);
  if (length == 9) {
    yearText[4] = '/';
    Year4(yearText.data() + 5, date.year + date.dualYearOffset);
  }
}

void DecodeDate(std::span<const std::uint8_t> bytes, Variant variant, const std::string& aboutText,
                std::string& dateText) {
  const PackedDate date = DecomposeDate(bytes);
  // What follows the qualifier word is at most 2 + 14 + 4 + 1 + 4 characters.
  char rest[32];
  const DayText& day = kDays[static_cast<std::size_t>(date.day) % kDays.size()];
  std::memcpy(rest, day.digits.data(), day.digits.size());
  std::size_t length = day.length;
  if (date.month > 0 && date.month <= 13) {
    std::memcpy(rest + length, kMonths[static_cast<std::size_t>(date.month - 1)].data(),
                kMonthTextSize);
    length += kMonthTextSize;
  } else if (date.month > 0) {  // " UNK ", written in words
    const std::string_view unknown = UnknownMonthText(variant);
    unknown.copy(rest + length, unknown.size());
    length += unknown.size();
  }
  if (date.year > 0) {
    Year4(rest + length, date.year);
    length += 4;
  }
  if (date.dualYearOffset != 0) {
    rest[length++] = '/';
    Year4(rest + length, date.year + date.dualYearOffset);
    length += 4;
  }
  // The qualifier and the rest, cut to the width, written in place: resized only when the
  // length differs from the text there before.
  const std::string_view qualifier = QualifierText(date, aboutText);
  const std::size_t total = std::min(qualifier.size() + length, DateTextWidth(variant));
  if (dateText.size() != total) dateText.resize(total);
  const std::size_t lead = std::min(qualifier.size(), total);
  if (lead > 0) qualifier.copy(dateText.data(), lead);
  CopyShort(dateText.data() + lead, std::string_view(rest, std::min(total - lead, sizeof rest)));
}

}  // namespace treeloom
