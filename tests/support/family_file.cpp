/*
 * Turns the text of a family file into a PafDescription in one pass, a line at a time. ParseLine
 * uses a line either to add a person or a family or, as a keyed detail, to fill in the last one
 * added, so the order of the lines decides whom a detail belongs to. The small parsers signal text
 * they can't read with standard logic errors, and ParseFamilyText turns these into one error that
 * tells the place.
 */
#include "support/family_file.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace treeloom::testing {

namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDate;
using pafwriter::PafPlace;

// Only blanks are cut, not tabs or a CR; a text of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

// Empty parts are kept, so n separators give n + 1 parts: ", , , USA" gives three empty parts and
// "USA", and each place level stays in its position.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
       start = at + 1) {
    parts.push_back(Trim(text.substr(start, at - start)));
  }
  parts.push_back(Trim(text.substr(start)));
  return parts;
}

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream in(text);
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

// The match is exact, capital included; 0 tells ParseDate that the word is no month.
int MonthNumber(const std::string& word) {
  static const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (word == kMonths[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

PafDate ParseDate(const std::string& text) {
  PafDate date;
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty()) return date;
  std::size_t i = 0;
  if (words[0] == "abt" || words[0] == "bef" || words[0] == "aft") {
    date.qualifier = words[0] == "abt"   ? DateQualifier::About
                     : words[0] == "bef" ? DateQualifier::Before
                                         : DateQualifier::After;
    ++i;
  }
  // The number of words left tells which parts are there: three begin with a day, two with a
  // month, one is the year. "abt 3 Feb 1920/1921" leaves three after the qualifier, so day 3,
  // month 2, then the year.
  if (words.size() - i == 3) date.day = std::stoi(words[i++]);
  if (words.size() - i == 2) {
    date.month = MonthNumber(words[i++]);
    if (date.month == 0) throw std::invalid_argument("month " + words[i - 1]);
  }
  // Catches a qualifier with nothing after it as well as a date of too many words.
  if (words.size() - i != 1) throw std::invalid_argument("date " + text);
  const std::vector<std::string> years = Split(words[i], '/');
  date.year = std::stoi(years[0]);
  // The second year is kept as a distance: 1920/1921 gives 1921 - 1920 = 1.
  if (years.size() == 2) date.dualYearOffset = std::stoi(years[1]) - date.year;
  return date;
}

PafPlace ParsePlace(const std::string& text) {
  PafPlace place;
  const std::vector<std::string> levels = Split(text, ',');
  if (levels.size() > place.levels.size()) throw std::invalid_argument("place " + text);
  for (std::size_t i = 0; i < levels.size(); ++i) place.levels[i] = levels[i];
  return place;
}

// "date @ place", either part may be empty.
void ParseEvent(const std::string& text, PafDate& date, PafPlace& place) {
  // Without an "@", substr(0, npos) takes the whole text as the date and place keeps what it had;
  // "@ Boston" gives an empty date.
  const std::size_t at = text.find('@');
  date = ParseDate(Trim(text.substr(0, at)));
  if (at != std::string::npos) place = ParsePlace(Trim(text.substr(at + 1)));
}

std::string NoteBytes(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    // Steps over the escaped character too, so two backslashes and a 0 in the file become a
    // backslash and the digit 0, not a zero byte.
    const char next = text[++i];
    if (next == '0') {
      bytes += '\0';
    } else if (next == '1') {
      bytes += '\1';
    } else if (next == '\\') {
      bytes += '\\';
    } else {
      throw std::invalid_argument(std::string("escape \\") + next);
    }
  }
  return bytes;
}

// "person N: given / surname / sex" or "family N: husband + wife > children": the number is
// checked against count, the rest returned.
std::string NumberedItem(const std::string& line, std::size_t keyword, std::size_t count) {
  const std::size_t colon = line.find(':');
  // In "person 1: ..." the keyword takes 7 characters and the colon is at 8, so the number is
  // substr(7, 1), "1".
  if (colon == std::string::npos || std::stoul(line.substr(keyword, colon - keyword)) != count) {
    throw std::invalid_argument("expected number " + std::to_string(count));
  }
  return Trim(line.substr(colon + 1));
}

void ParseLine(const std::string& line, pafwriter::PafDescription& d) {
  const std::string text = Trim(line);
  if (text.empty() || text[0] == '#') return;
  if (text.rfind("person ", 0) == 0) {
    const std::vector<std::string> parts = Split(NumberedItem(text, 7, d.persons.size() + 1), '/');
    if (parts.size() != 3 || parts[2].size() != 1) throw std::invalid_argument("person");
    pafwriter::PafPerson person;
    std::istringstream names(parts[0]);
    for (std::string& name : person.given) names >> name;
    person.surname = parts[1];
    person.sex = parts[2][0];
    d.persons.push_back(person);
    return;
  }
  if (text.rfind("family ", 0) == 0) {
    const std::string rest = NumberedItem(text, 7, d.families.size() + 1);
    const std::size_t plus = rest.find('+');
    const std::size_t children = rest.find('>');
    if (plus == std::string::npos) throw std::invalid_argument("family");
    pafwriter::PafFamily family;
    family.husband = std::stoi(rest.substr(0, plus));
    // Without a ">" children is npos and the length is larger than what is left, so substr stops
    // at the end of the text.
    family.wife = std::stoi(rest.substr(plus + 1, children - plus - 1));
    if (children != std::string::npos) family.children = Numbers(rest.substr(children + 1));
    d.families.push_back(family);
    return;
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("no key");
  const std::string key = text.substr(0, colon);
  const std::string value = Trim(text.substr(colon + 1));
  if (key == "marriage") {
    if (d.families.empty()) throw std::invalid_argument("marriage before any family");
    ParseEvent(value, d.families.back().marriageDate, d.families.back().marriagePlace);
    return;
  }
  // The keys from here on are about the last person, even when a family line has come in between.
  if (d.persons.empty()) throw std::invalid_argument(key + " before any person");
  pafwriter::PafPerson& person = d.persons.back();
  if (key == "birth") {
    ParseEvent(value, person.birthDate, person.birthPlace);
  } else if (key == "death") {
    ParseEvent(value, person.deathDate, person.deathPlace);
  } else if (key == "burial") {
    ParseEvent(value, person.burialDate, person.burialPlace);
  } else if (key == "notes") {
    person.notes = NoteBytes(value);
  } else if (key == "marriages") {
    person.marriages = Numbers(value);
  } else {
    throw std::invalid_argument("key " + key);
  }
}

}  // namespace

pafwriter::PafDescription ParseFamilyText(const std::string& text) {
  pafwriter::PafDescription d;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Trim would leave the CR of a CR LF file on the last field, and a sex of "M" with a CR would
    // fail the one-letter check.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      ParseLine(line, d);
    } catch (const std::logic_error& error) {
      throw std::runtime_error("family file line " + std::to_string(number) + ": " + error.what() +
                               ": " + line);
    }
  }
  return d;
}

}  // namespace treeloom::testing
