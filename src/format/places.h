#pragma once
// How a place is written: the four level texts with their uncertainty mark, the county word,
// and the phrase that joins the levels in the style of each report.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace treeloom {

// The four level texts of a place, levels 1 (the smallest place) to 4; empty for an absent level.
// Views: the reader points them at the texts it keeps of each NAME2.DAT record for the run, so
// loading a person copies no place text.
using PlaceTexts = std::array<std::string_view, 4>;

// The NAME2.DAT references the four level texts of a place were read from; 0 for an absent
// level.
using PlaceKey = std::array<std::int32_t, 4>;

enum class PlaceStyle {
  TrailingStyle,  // births and deaths: "L1, L2W, L3, L4", levels 1 and 2 always followed by ", "
  JoinedStyle,    // marriages: separators only between levels present
  BurialStyle,    // burials in the BOOK: the county suffix without the country rules
  PlainStyle,     // burials in reports 1 to 3: the levels joined by ", ", no county word
};

// The first " of" (else the first " Of") is deleted and "(?)" appended: "Parish of Leeds" gives
// "Parish Leeds(?)".
void MarkUncertainPlace(std::string& text);

// Sets listed when text is one of the countries that take no county word ("Germany", "France",
// "Holland", "Netherlands", "Scotland", exactly); leaves it unchanged otherwise.
void IsListedCountry(std::string_view text, bool& listed);

// True when level already ends in word, so that writing it would say it twice: " County" and
// " Co" when the level's last word is "County", "Co" or "Co."; " Shire" when the level ends in
// "shire", also inside a word ("Yorkshire"). Compared without case; a level marked "(?)" is
// compared as it stands, so it keeps the word.
bool EndsInCountyWord(std::string_view level, std::string_view word);

// The word after level 2 of one place: empty when level 4 is present or level 3 is a listed
// country, " Shire" when level 3 is "England", otherwise countySuffix; empty too when level 2
// already ends in that word. The word is " Shire" itself or a view of countySuffix.
std::string_view CountyWord(std::string_view level2, std::string_view level3,
                            std::string_view level4, std::string_view countySuffix);

// Appends the levels joined in one of the four styles to phrase: the reports build their
// paragraphs this way, with no text of the place made on its own.
void AppendPlacePhrase(std::string& phrase, const PlaceTexts& levels, PlaceStyle style,
                       std::string_view countySuffix);
// The levels joined in one of the four styles, as a text of its own.
std::string PlacePhrase(const PlaceTexts& levels, PlaceStyle style, std::string_view countySuffix);

// True when any of the four levels is present (the reports then write the preposition). In
// line: the reports ask it of every event of every person.
inline bool HasAnyLevel(const PlaceTexts& levels) {
  return !levels[0].empty() || !levels[1].empty() || !levels[2].empty() || !levels[3].empty();
}

}  // namespace treeloom
