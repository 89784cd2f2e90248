#pragma once
// How a PAF date is written: qualifier word, day, month text and year, with the exact blanks
// of the reports, and the 4-column year text of the BOOK's index and the person search.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "format/variant.h"

namespace treeloom {

// The longest date text of each variant: 20 (Book) or 22 (Reports) characters.
std::size_t DateTextWidth(Variant variant);

// " Jan " to " Dec " for 1 to 12, "NOTES" for 13, " UNK " for any other month.
std::string_view MonthText(int month);
// Written in place of " UNK ": "(Date Unknown)" (Book) or "Unknown" (Reports).
std::string_view UnknownMonthText(Variant variant);

// Writes the date text of the 4 (or 3) bytes of a packed date into dateText, in place of what
// it held, cut to DateTextWidth. aboutText is the word of "about" dates ("about " or "abt ").
void DecodeDate(std::span<const std::uint8_t> bytes, Variant variant, const std::string& aboutText,
                std::string& dateText);
// Writes the year text of a packed date into yearText, in place of what it held: the year
// right-aligned in 4 columns ("   0" when absent), for the Reports followed by "/" and the
// second year when there is one.
void DecodeYearText(std::span<const std::uint8_t> bytes, Variant variant, std::string& yearText);

}  // namespace treeloom
