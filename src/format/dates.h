#pragma once
// How a PAF date is written: qualifier word, day, month text and year, with the exact blanks
// of the reports, and the 4-column year text of the BOOK's index and the person search.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "format/packed_date.h"
#include "format/short_copy.h"
#include "format/variant.h"

namespace treeloom {

// The longest date text of each variant: 20 (Book) or 22 (Reports) characters.
inline std::size_t DateTextWidth(Variant variant) { return variant == Variant::Book ? 20 : 22; }

// " Jan " to " Dec " for 1 to 12, "NOTES" for 13, " UNK " for any other month.
std::string_view MonthText(int month);
// Written in place of " UNK ": "(Date Unknown)" (Book) or "Unknown" (Reports).
inline std::string_view UnknownMonthText(Variant variant) {
  return variant == Variant::Book ? "(Date Unknown)" : "Unknown";
}

// The parts the date texts are made of, made once when the program is built (dates.cpp), and
// the steps that copy them. In the header, with the two decoders below: a report decodes the
// dates of every person it reads, and the decoders are then made in line where he is loaded.
namespace date_texts {

// The largest year a packed date can name: a year of 4095 and a second year 255 above it.
inline constexpr int kLastYear = 4095 + 255;
// Every year right-aligned in 4 columns, as "%4d" writes it.
extern const std::array<std::array<char, 4>, kLastYear + 1> kYear4;
// The texts of days 0 to 31: "" for 0, then "1" to "31", as two characters of which length
// are the day's (written whole, the second is overwritten when it is not).
struct DayText {
  std::array<char, 2> digits;
  std::size_t length;
};
extern const std::array<DayText, 32> kDays;
// The texts of months 1 to 13, five characters each.
inline constexpr std::size_t kMonthTextSize = 5;
extern const std::array<std::array<char, kMonthTextSize>, 13> kMonths;

// Writes the 4 columns of year at out.
inline void Year4(char* out, int year) {
  std::memcpy(out, kYear4[static_cast<std::size_t>(year)].data(), 4);
}

inline std::string_view QualifierText(const PackedDate& date, const std::string& aboutText) {
  switch (date.qualifier) {
    case kQualifierBefore:
      return date.year != 0 || date.month != 0 || date.day != 0 ? "before " : "";
    case kQualifierAbout:
      return aboutText;
    case kQualifierAfter:
      return "after ";
    default:
      return "";
  }
}

}  // namespace date_texts

// Writes the date text of the 4 (or 3) bytes of a packed date into dateText, in place of what
// it held, cut to DateTextWidth. aboutText is the word of "about" dates ("about " or "abt ").
[[gnu::always_inline]] inline void DecodeDate(std::span<const std::uint8_t> bytes, Variant variant,
                                              const std::string& aboutText, std::string& dateText) {
  using namespace date_texts;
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

// Writes the year text of a packed date into yearText, in place of what it held: the year
// right-aligned in 4 columns ("   0" when absent), for the Reports followed by "/" and the
// second year when there is one. In line: every person read for a name index or a search
// writes two, and the call would cost more than the few moves.
[[gnu::always_inline]] inline void DecodeYearText(std::span<const std::uint8_t> bytes,
                                                  Variant variant, std::string& yearText) {
  const PackedDate date = DecomposeDate(bytes);
  const std::size_t length = date.dualYearOffset != 0 && variant == Variant::Reports ? 9 : 4;
  // Resized only when the length differs: the year text of the last person has the same
  // length nearly always, and its columns are then overwritten in place.
  if (yearText.size() != length) [[unlikely]] yearText.resize(length);
  date_texts::Year4(yearText.data(), date.year);
  if (length == 9) {
    yearText[4] = '/';
    date_texts::Year4(yearText.data() + 5, date.year + date.dualYearOffset);
  }
}

}  // namespace treeloom
