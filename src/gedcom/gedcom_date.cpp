/*
 * Turns the text of a GEDCOM date into PAF date parts, with a message and a kind when something is
 * lost. A calendar escape and a bracketed phrase are cut from the text first; the rest is split
 * into upper-case words, and a leading keyword sets the qualifier. Day, month and year are then
 * read in that order from the words that follow. A text that cannot be read raises no error of its
 * own: the result keeps its all-zero date and its problem says why.
 */
#include "gedcom/gedcom_date.h"

#include <cctype>
#include <vector>

namespace treeloom::gedcom {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDate;

std::string Upper(std::string_view text) {
  std::string out(text);
  // std::toupper is undefined for negative values other than EOF, so a char is made unsigned
  // first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A run of blanks counts as one gap, so no word is ever empty. Words come out in capitals, which
// lets later steps compare with capitals alone.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(Upper(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(Upper(word));
  return words;
}

bool IsNumber(const std::string& word) {
  // At most four digits keeps std::stoi from overflowing; a longer run of digits is not taken as a
  // day or a year.
  if (word.empty() || word.size() > 4) return false;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Returns 1 to 12, or 0 for a word that is no month, so callers can test the result as a
// condition. Only the three-letter forms match, with or without one final period: "MAR." gives 3,
// "MARCH" gives 0.
int MonthNumber(const std::string& word) {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::string w = word;
  if (!w.empty() && w.back() == '.') w.pop_back();
  for (int m = 0; m < 12; ++m) {
    if (w == kMonths[m]) return m + 1;
  }
  return 0;
}

// "1750", "1750/51" or "1750/1751" into year and dual year offset; false when it is none.
bool ParseYear(const std::string& word, PafDate& date, std::string& problem) {
  const std::size_t slash = word.find('/');
  const std::string first = word.substr(0, slash);
  if (!IsNumber(first)) return false;
  date.year = std::stoi(first);
  if (slash == std::string::npos) return true;
  const std::string second = word.substr(slash + 1);
  if (!IsNumber(second) || second.size() > first.size()) return false;
  int scale = 1;
  for (std::size_t i = 0; i < second.size(); ++i) scale *= 10;
  // The second year borrows its missing leading digits from the first. "1750/51" has scale 100, so
  // 1750 - 50 + 51 = 1751 and the offset is 1. "1799/00" first gives 1700, which is not later than
  // 1799, so a whole scale is added: 1800, again offset 1.
  int secondYear = date.year - date.year % scale + std::stoi(second);
  if (secondYear <= date.year) secondYear += scale;
  const int offset = secondYear - date.year;
  // An offset above 255 loses the second year only: "1000/1300" would need 300, so the year 1000
  // stays and the problem is reported.
  if (offset > 255) {
    problem = "second year " + second + " not kept";
  } else {
    date.dualYearOffset = offset;
  }
  return true;
}

// "[day] [month] [year]": the words from `at` to the end or to the word `stop`.
// Words after a whole date that has a year are given back in `extra` and the date is kept.
bool ParseSimpleDate(const std::vector<std::string>& words, std::size_t& at, const char* stop,
                     PafDate& date, std::string& problem, std::string& extra) {
  const std::size_t begin = at;
  std::size_t end = begin;
  while (end < words.size() && (stop == nullptr || words[end] != stop)) ++end;
  std::vector<std::string> parts(words.begin() + static_cast<std::ptrdiff_t>(begin),
                                 words.begin() + static_cast<std::ptrdiff_t>(end));
  // Set before any return, so the caller finds `at` on the stop word, or past the last word when
  // no stop word came.
  at = end;
  if (!parts.empty() && (parts.back() == "B.C." || parts.back() == "BC" ||
                         parts.back() == "(B.C.)" || parts.back() == "BCE")) {
    problem = "years before Christ are not kept";
    return false;
  }
  std::size_t i = 0;
  const auto isEra = [](const std::string& word) { return word == "AD" || word == "A.D."; };
  // A number counts as a day only when a month follows it; "1850" or "12" alone goes on to be read
  // as a year.
  if (parts.size() >= 2 && IsNumber(parts[0]) && parts[0].size() <= 2 && MonthNumber(parts[1])) {
    date.day = std::stoi(parts[0]);
    if (date.day < 1 || date.day > 31) return false;
    ++i;
  }
  if (i < parts.size() && MonthNumber(parts[i])) date.month = MonthNumber(parts[i++]);
  if (i < parts.size() && ParseYear(parts[i], date, problem)) {
    ++i;
    if (i < parts.size() && isEra(parts[i])) ++i;
    // Further words are tolerated only after a nonzero year. Otherwise they stay unread, and the
    // check for leftover parts below refuses the date.
    if (i < parts.size() && date.year != 0) {
      for (; i < parts.size(); ++i) extra += (extra.empty() ? "" : " ") + parts[i];
    }
  }
  if (i != parts.size() || parts.empty()) return false;
  if (date.year > 4095) return false;
  return date.year != 0 || date.month != 0 || date.day != 0;
}

}  // namespace

ParsedDate ParseGedcomDate(std::string_view text) {
  ParsedDate result;
  std::string body(text);
  // A calendar escape: the Gregorian and Julian calendars are written alike, others are not kept.
  const std::size_t escape = body.find("@#D");
  if (escape != std::string::npos) {
    const std::size_t close = body.find('@', escape + 3);
    // The search for the closing "@" starts after the three characters of the opening mark, so
    // that its own "@" is not found.
    const std::string calendar =
        Upper(body.substr(escape + 3, close == std::string::npos ? 0 : close - escape - 3));
    if (close == std::string::npos || (calendar != "GREGORIAN" && calendar != "JULIAN")) {
      result.problem = "date \"" + std::string(text) + "\" of another calendar not kept";
      result.kind = "other calendar";
      return result;
    }
    body.erase(escape, close - escape + 1);
  }
  const std::size_t phrase = body.find('(');
  std::string dropped;
  if (phrase != std::string::npos) {
    dropped = body.substr(phrase);
    body.erase(phrase);
  }
  const std::vector<std::string> words = Words(body);
  if (words.empty()) {
    if (!dropped.empty()) {
      result.problem = "date phrase " + dropped + " not kept";
      result.kind = "date phrase";
    }
    // An empty text is no loss: it gives a zero date without a problem.
    return result;
  }

  PafDate date;
  std::size_t at = 1;
  const char* stop = nullptr;
  std::string note;  // what a range loses
  std::string head = words[0];
  if (head.size() > 1 && head.back() == '.') head.pop_back();  // "ABT." is written too
  if (head == "ABT" || head == "EST" || head == "CAL") {
    date.qualifier = DateQualifier::About;
  } else if (head == "BEF") {
    date.qualifier = DateQualifier::Before;
  } else if (head == "AFT") {
    date.qualifier = DateQualifier::After;
  } else if (head == "BET") {
    // "BET 1850 AND 1860" becomes after 1850: parsing stops at AND and the second date is never
    // read.
    date.qualifier = DateQualifier::After;
    stop = "AND";
    note = "range kept as after its first date";
  } else if (head == "FROM") {
    stop = "TO";
    note = "period kept as its first date";
  } else if (head == "TO") {
    date.qualifier = DateQualifier::Before;
  } else if (head == "INT") {
    // An interpreted date: the date is kept, its phrase is not.
  } else {
    // No keyword, so the first word already belongs to the date.
    at = 0;
  }

  std::string problem, extra;
  const bool parsed = ParseSimpleDate(words, at, stop, date, problem, extra);
  const std::string quoted = "date \"" + std::string(text) + "\"";
  if (!parsed) {
    const bool beforeChrist = !problem.empty();
    result.problem = beforeChrist ? quoted + ": " + problem : quoted + " not understood";
    result.kind = beforeChrist ? "BC date" : "date not understood";
    return result;
  }
  // Copied only after success, so a date half filled by a failed parse does not reach the caller.
  result.date = date;
  // Words remain only when the stop word was found; "BET 1850" without AND therefore gives no
  // range warning. One problem is reported at most, the range coming first.
  if (at < words.size()) {
    result.problem = quoted + ": " + note;
    result.kind = "date range";
  } else if (!extra.empty()) {
    result.problem = quoted + ": the date is kept, the words after it are not";
    result.kind = "words after a date";
  } else if (!problem.empty()) {
    result.problem = quoted + ": " + problem;
    result.kind = "dual year";
  } else if (!dropped.empty() && head != "INT") {
    result.problem = quoted + ": phrase not kept";
    result.kind = "date phrase";
  }
  return result;
}

}  // namespace treeloom::gedcom
