/*
 * Marks uncertain place texts and joins the four levels of a place into one phrase.
 * AppendPlacePhrase picks a joiner by style: the trailing and joined styles get their county word
 * from CountyWord, which applies the country rules, while the burial style tests the suffix itself
 * and the plain style writes none. The joiners append to the caller's text and never clear it, so
 * PlacePhrase is the same work on an empty string. No state is kept between calls.
 */
#include "format/places.h"

namespace treeloom {

void MarkUncertainPlace(std::string& text) {
  // Most place texts hold neither word: one pass over the blanks finds the first " of" and,
  // until one is found, the first " Of".
  std::size_t of = std::string::npos;
  std::size_t capitalOf = std::string::npos;
  // The bound on at + 2 keeps both letter tests inside the text; a blank nearer the end cannot
  // start a match.
  for (std::size_t at = text.find(' '); at != std::string::npos && at + 2 < text.size();
       at = text.find(' ', at + 1)) {
    if (text[at + 2] != 'f') continue;
    if (text[at + 1] == 'o') {
      of = at;
      break;
    }
    // Only remembered, because a later " of" still wins: "House Of Lords of York" becomes "House
    // Of Lords York(?)".
    if (text[at + 1] == 'O' && capitalOf == std::string::npos) capitalOf = at;
  }
  const std::size_t at = of != std::string::npos ? of : capitalOf;
  if (at == std::string::npos) return;
  // Three characters go, the blank before the word included, so the blank after it still parts the
  // neighbours.
  text.erase(at, 3);
  text += "(?)";
}

void IsListedCountry(std::string_view text, bool& listed) {
  // The length picks the one or two names the text can be ("Germany", "France", "Holland",
  // "Netherlands", "Scotland"): most third levels are compared with none.
  switch (text.size()) {
    case 6:
      if (text == "France") listed = true;
      break;
    case 7:
      if (text == "Germany" || text == "Holland") listed = true;
      break;
    case 8:
      if (text == "Scotland") listed = true;
      break;
    case 11:
      if (text == "Netherlands") listed = true;
      break;
    default: break;
  }
}

namespace {

// Folds A to Z only; accented letters compare as they stand.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when text equals lower (given in lower case) without regard to case.
bool EqualsLower(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != lower[i]) return false;
  }
  return true;
}

bool EndsWithLower(std::string_view text, std::string_view lower) {
  // The size test must come first: with a shorter text the subtraction would wrap around and
  // substr would throw.
  return text.size() >= lower.size() && EqualsLower(text.substr(text.size() - lower.size()), lower);
}

}  // namespace

bool EndsInCountyWord(std::string_view level, std::string_view word) {
  if (EqualsLower(word, " shire")) return EndsWithLower(level, "shire");
  // Any other suffix, an empty one included, never counts as already there.
  if (!EqualsLower(word, " county") && !EqualsLower(word, " co")) return false;
  const std::size_t blank = level.rfind(' ');
  // A level without a blank is its own last word, so "County" alone counts too.
  const std::string_view last = blank == std::string_view::npos ? level : level.substr(blank + 1);
  return EqualsLower(last, "county") || EqualsLower(last, "co") || EqualsLower(last, "co.");
}

std::string_view CountyWord(std::string_view level2, std::string_view level3,
                            std::string_view level4, std::string_view countySuffix) {
  // Must start false, since IsListedCountry only ever sets it to true.
  bool listed = false;
  IsListedCountry(level3, listed);
  if (!level4.empty() || listed) return {};
  // England overrides the suffix: "Kent" in "England" gets " Shire" even when countySuffix is "
  // County", while "Yorkshire" gets nothing more.
  const std::string_view word = level3 == "England" ? std::string_view(" Shire") : countySuffix;
  return EndsInCountyWord(level2, word) ? std::string_view() : word;
}

namespace {

void Trailing(std::string& phrase, const PlaceTexts& l, std::string_view word) {
  if (!l[0].empty()) phrase.append(l[0]).append(", ");
  if (!l[1].empty()) phrase.append(l[1]).append(word).append(", ");
  // Level 3 brings no separator of its own; the ", " before it was written with level 1 or 2.
  if (!l[2].empty()) phrase.append(l[2]);
  if (!l[3].empty()) phrase.append(", ").append(l[3]);
}

void Joined(std::string& phrase, const PlaceTexts& l, std::string_view word) {
  if (!l[0].empty()) phrase.append(l[0]);
  if (!l[1].empty()) {
    if (!l[0].empty()) phrase.append(", ");
    phrase.append(l[1]);
  }
  if (!l[2].empty()) {
    if (!l[1].empty()) {
      // The county word waits until level 3 is known to follow: "Provo", "Utah", "Utah" with "
      // County" gives "Provo, Utah County, Utah", but without level 3 just "Provo, Utah".
      phrase.append(word).append(", ");
    } else if (!l[0].empty()) {
      phrase.append(", ");
    }
    phrase.append(l[2]);
    if (!l[3].empty()) phrase.append(", ").append(l[3]);
  }
}

void Burial(std::string& phrase, const PlaceTexts& l, std::string_view countySuffix) {
  phrase.append(l[0]);
  if (!l[1].empty()) {
    phrase.append(", ").append(l[1]);
    // The suffix moves with the depth of the place: on level 2 when level 4 is absent, otherwise
    // on level 3 below, so these two tests on level 4 must stay opposite or it could be written
    // twice.
    if (l[3].empty() && !EndsInCountyWord(l[1], countySuffix)) phrase.append(countySuffix);
  }
  if (!l[2].empty()) {
    phrase.append(", ").append(l[2]);
    if (!l[3].empty() && !EndsInCountyWord(l[2], countySuffix)) phrase.append(countySuffix);
  }
  if (!l[3].empty()) phrase.append(", ").append(l[3]);
}

void Plain(std::string& phrase, const PlaceTexts& l) {
  phrase.append(l[0]);
  for (std::size_t level = 1; level < l.size(); ++level) {
    if (!l[level].empty()) phrase.append(", ").append(l[level]);
  }
}

}  // namespace

void AppendPlacePhrase(std::string& phrase, const PlaceTexts& levels, PlaceStyle style,
                       std::string_view countySuffix) {
  // The county word is written only after level 2 (in the joined style only when level 3
  // follows), so it is worked out only for such a place.
  const auto word = [&] { return CountyWord(levels[1], levels[2], levels[3], countySuffix); };
  switch (style) {
    case PlaceStyle::TrailingStyle:
      Trailing(phrase, levels, levels[1].empty() ? std::string_view() : word());
      return;
    case PlaceStyle::JoinedStyle:
      Joined(phrase, levels,
             levels[1].empty() || levels[2].empty() ? std::string_view() : word());
      return;
    case PlaceStyle::BurialStyle: Burial(phrase, levels, countySuffix); return;
    case PlaceStyle::PlainStyle: Plain(phrase, levels); return;
  }
}

std::string PlacePhrase(const PlaceTexts& levels, PlaceStyle style,
                        std::string_view countySuffix) {
  std::string phrase;
  AppendPlacePhrase(phrase, levels, style, countySuffix);
  return phrase;
}

}  // namespace treeloom
