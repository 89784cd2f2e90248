/*
 * Turns typed text into a year and a mode, and tests a person's birth year against them. An absent
 * year accepts everybody, while a year of 0 still counts as a condition.
 */
#include "search/birth_date_key.h"

#include <algorithm>

#include "search/whole_number.h"

namespace treeloom {

namespace {

struct QualifierWord {
  std::string_view word;
  YearMode mode;
};

constexpr QualifierWord kQualifierWords[] = {
    {"About", YearMode::About},
    {"Before", YearMode::Before},
    {"After", YearMode::After},
};

}  // namespace

std::optional<BirthDateKey> ParseBirthDate(std::string_view text) {
  BirthDateKey key;
  if (text.empty()) return key;
  bool hasWord = false;
  for (const QualifierWord& q : kQualifierWords) {
    if (text.find(q.word) != std::string_view::npos) hasWord = true;
  }
  if (!hasWord && WholeNumber(text).value_or(0) == 0) return std::nullopt;
  for (const QualifierWord& q : kQualifierWords) {
    if (text.substr(0, q.word.size()) == q.word) {
      key.mode = q.mode;
      // When only blanks or nothing follow the word, the search for a non-blank gives npos, and
      // the minimum limits the removal to what is left. "About" alone thus becomes year 0.
      text.remove_prefix(q.word.size());
      // The blanks after the word go with it, so "About1850" and "About  1850" both mean 1850.
      text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
      break;
    }
  }
  key.year = WholeNumber(text).value_or(0);
  return key;
}

long BirthYear(std::string_view yearText) {
  // Without a "/" the find gives npos and the whole text is taken; "1750/1751" gives 1750.
  return WholeNumber(yearText.substr(0, yearText.find('/'))).value_or(0);
}

bool BirthYearMatches(long birthYear, const BirthDateKey& key) {
  if (!key.year) return true;
  // Without this test an unknown birth year, held as 0, would pass as earlier than any "Before"
  // year.
  if (birthYear == 0) return false;
  const long y = *key.year;
  switch (key.mode) {
    case YearMode::Plain:
      // Both bounds are exclusive: 1850 accepts 1848 to 1852, and "About 1850" accepts 1836 to
      // 1864.
      return y - 3 < birthYear && birthYear < y + 3;
    case YearMode::About:
      return y - 15 < birthYear && birthYear < y + 15;
    case YearMode::Before:
      return birthYear < y;
    case YearMode::After:
      return birthYear > y;
  }
  return false;
}

}  // namespace treeloom
