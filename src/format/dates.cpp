/*
 * Builds the fixed text tables from which the inline decoders in the header copy years, days and
 * months. The decoders index them directly, so their sizes and column layout must match what is
 * copied there.
 */
#include "format/dates.h"

namespace treeloom {
namespace date_texts {

const std::array<std::array<char, 4>, kLastYear + 1> kYear4 = [] {
  std::array<std::array<char, 4>, kLastYear + 1> years{};
  for (int year = 0; year <= kLastYear; ++year) {
    std::array<char, 4>& text = years[static_cast<std::size_t>(year)];
    text = {' ', ' ', ' ', ' '};
    int rest = year, at = 4;
    // Digits are filled in from the right. The loop runs at least once, so year 0 becomes "   0"
    // and 476 becomes " 476".
    do {
      text[static_cast<std::size_t>(--at)] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
  }
  return years;
}();

const std::array<DayText, 32> kDays = [] {
  std::array<DayText, 32> days{};
  for (int day = 1; day < 32; ++day) {
    DayText& text = days[static_cast<std::size_t>(day)];
    // Day 7 is stored as "7 " with length 1, so the next part overwrites the blank. Day 0 keeps
    // length 0.
    text.digits = day >= 10 ? std::array<char, 2>{static_cast<char>('0' + day / 10),
                                                  static_cast<char>('0' + day % 10)}
                            : std::array<char, 2>{static_cast<char>('0' + day), ' '};
    text.length = day >= 10 ? 2 : 1;
  }
  return days;
}();

const std::array<std::array<char, kMonthTextSize>, 13> kMonths = {{
    {' ', 'J', 'a', 'n', ' '},
    {' ', 'F', 'e', 'b', ' '},
    {' ', 'M', 'a', 'r', ' '},
    {' ', 'A', 'p', 'r', ' '},
    {' ', 'M', 'a', 'y', ' '},
    {' ', 'J', 'u', 'n', ' '},
    {' ', 'J', 'u', 'l', ' '},
    {' ', 'A', 'u', 'g', ' '},
    {' ', 'S', 'e', 'p', ' '},
    {' ', 'O', 'c', 't', ' '},
    {' ', 'N', 'o', 'v', ' '},
    {' ', 'D', 'e', 'c', ' '},
    {'N', 'O', 'T', 'E', 'S'},
}};

}  // namespace date_texts

std::string_view MonthText(int month) {
  // Months count from 1 and the table from 0; 0 and 14 both give the fallback.
  if (month >= 1 && month <= 13)
    return {date_texts::kMonths[month - 1].data(), date_texts::kMonthTextSize};
  return " UNK ";
}

}  // namespace treeloom
