#pragma once
// The birth-date part of a search by name: the typed text read as a year with an optional
// qualifier word, and the window of birth years each qualifier accepts.

#include <optional>
#include <string>
#include <string_view>

namespace treeloom {

enum class YearMode { Plain = 0, About = 1, Before = 2, After = 3 };

struct BirthDateKey {
  std::optional<long> year;  // nothing: any birth date
  YearMode mode = YearMode::Plain;
};

// The key for the typed birth date, or nothing when the text is neither empty, nor holds one of
// the words "About", "Before", "After" (capitals exactly so), nor is a number other than 0. A
// word at the start sets the mode and is removed with the blanks after it; the rest is the year
// (0 when it is not a number).
std::optional<BirthDateKey> ParseBirthDate(std::string_view text);

// The birth year of a person's year text ("1850", "   0", "1750/1751"): its value up to the "/",
// leading blanks ignored; 0 when there is none.
long BirthYear(std::string_view yearText);

// Whether a person born in birthYear (0: no birth year) falls within the key's window.
bool BirthYearMatches(long birthYear, const BirthDateKey& key);

}  // namespace treeloom
