#pragma once
// How a PAF date is written: qualifier word, day, month text and year, with the exact blanks
// of the reports, and the 4-column year text of the BOOK's index and the person search.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "format/variant.h"

namespace treeloom {

// The longest date text of each variant: 20 (Book) or 22 (Reports) characters.
std::size_t DateTextWidth(Variant variant);

struct DateTexts {
  std::string dateText;  // cut to DateTextWidth
  std::string yearText;  // the year right-aligned in 4 columns ("   0" when absent)
};

// " Jan " to " Dec " for 1 to 12, "NOTES" for 13, " UNK " for any other month.
std::string MonthText(int month);
// Written in place of " UNK ": "(Date Unknown)" (Book) or "Unknown" (Reports).
std::string UnknownMonthText(Variant variant);

// The texts of the 4 (or 3) bytes of a packed date. aboutText is the word of "about" dates
// ("about " or "abt ").
DateTexts DecodeDate(std::span<const std::uint8_t> bytes, Variant variant,
                     const std::string& aboutText);
// The yearText of DecodeDate alone, without the date text.
std::string DecodeYearText(std::span<const std::uint8_t> bytes, Variant variant);

}  // namespace treeloom
