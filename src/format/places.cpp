#include "format/places.h"

#include <cctype>
#include <string_view>

namespace treeloom {

void MarkUncertainPlace(std::string& text) {
  std::size_t at = text.find(" of");
  if (at == std::string::npos) at = text.find(" Of");
  if (at == std::string::npos) return;
  text.erase(at, 3);
  text += "(?)";
}

void IsListedCountry(const std::string& text, bool& listed) {
  static const char* const kCountries[] = {"Germany", "France", "Holland", "Netherlands",
                                           "Scotland"};
  for (const char* country : kCountries) {
    if (text == country) listed = true;
  }
}

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool EndsInCountyWord(const std::string& level, const std::string& word) {
  const std::string lower = Lower(level);
  if (Lower(word) == " shire") return lower.ends_with("shire");
  if (Lower(word) != " county" && Lower(word) != " co") return false;
  const std::size_t blank = lower.rfind(' ');
  const std::string last = blank == std::string::npos ? lower : lower.substr(blank + 1);
  return last == "county" || last == "co" || last == "co.";
}

std::string CountyWord(const std::string& level2, const std::string& level3,
                       const std::string& level4, const std::string& countySuffix) {
  bool listed = false;
  IsListedCountry(level3, listed);
  if (!level4.empty() || listed) return "";
  const std::string word = level3 == "England" ? " Shire" : countySuffix;
  return EndsInCountyWord(level2, word) ? "" : word;
}

namespace {

std::string Trailing(const PlaceTexts& l, const std::string& word) {
  std::string phrase;
  if (!l[0].empty()) phrase += l[0] + ", ";
  if (!l[1].empty()) phrase += l[1] + word + ", ";
  if (!l[2].empty()) phrase += l[2];
  if (!l[3].empty()) phrase += ", " + l[3];
  return phrase;
}

std::string Joined(const PlaceTexts& l, const std::string& word) {
  std::string phrase;
  if (!l[0].empty()) phrase += l[0];
  if (!l[1].empty()) phrase += (l[0].empty() ? "" : ", ") + l[1];
  if (!l[2].empty()) {
    if (!l[1].empty()) {
      phrase += word + ", " + l[2];
    } else {
      phrase += (l[0].empty() ? "" : ", ") + l[2];
    }
  }
  if (!l[2].empty() && !l[3].empty()) phrase += ", " + l[3];
  return phrase;
}

std::string Burial(const PlaceTexts& l, const std::string& countySuffix) {
  std::string phrase = l[0];
  if (!l[1].empty()) {
    phrase += ", " + l[1];
    if (l[3].empty() && !EndsInCountyWord(l[1], countySuffix)) phrase += countySuffix;
  }
  if (!l[2].empty()) {
    phrase += ", " + l[2];
    if (!l[3].empty() && !EndsInCountyWord(l[2], countySuffix)) phrase += countySuffix;
  }
  if (!l[3].empty()) phrase += ", " + l[3];
  return phrase;
}

std::string Plain(const PlaceTexts& l) {
  std::string phrase = l[0];
  for (std::size_t level = 1; level < l.size(); ++level) {
    if (!l[level].empty()) phrase += ", " + l[level];
  }
  return phrase;
}

}  // namespace

std::string PlacePhrase(const PlaceTexts& levels, PlaceStyle style,
                        const std::string& countySuffix) {
  switch (style) {
    case PlaceStyle::TrailingStyle:
      return Trailing(levels, CountyWord(levels[1], levels[2], levels[3], countySuffix));
    case PlaceStyle::JoinedStyle:
      return Joined(levels, CountyWord(levels[1], levels[2], levels[3], countySuffix));
    case PlaceStyle::BurialStyle: return Burial(levels, countySuffix);
    case PlaceStyle::PlainStyle: return Plain(levels);
  }
  return "";
}

bool HasAnyLevel(const PlaceTexts& levels) {
  for (const std::string& level : levels) {
    if (!level.empty()) return true;
  }
  return false;
}

}  // namespace treeloom
