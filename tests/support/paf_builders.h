#pragma once
// Short builders of the PAF writer's records for the small databases the report tests write:
// a date, a place of up to four levels, a person with given names split at blanks, a family, the
// bytes of a note.
// Header only: the benchmarks share tests/support/.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pafwriter/paf_writer.h"

namespace treeloom::testing {

inline pafwriter::PafDate Date(int year, int month = 0, int day = 0,
                               pafwriter::DateQualifier qualifier = pafwriter::DateQualifier::Exact,
                               int dualYearOffset = 0) {
  return pafwriter::PafDate{year, month, day, qualifier, dualYearOffset};
}

inline pafwriter::PafPlace Place(std::string l1, std::string l2 = {}, std::string l3 = {},
                                 std::string l4 = {}) {
  return pafwriter::PafPlace{{std::move(l1), std::move(l2), std::move(l3), std::move(l4)}};
}

// given holds up to three given names separated by blanks; born 0 leaves the birth date empty.
inline pafwriter::PafPerson Person(const std::string& given, std::string surname, char sex,
                                   int born = 0) {
  pafwriter::PafPerson person;
  std::istringstream names(given);
  for (std::string& name : person.given) names >> name;
  person.surname = std::move(surname);
  person.sex = sex;
  person.birthDate = Date(born);
  return person;
}

inline pafwriter::PafFamily Family(int husband, int wife, std::vector<int> children = {},
                                   pafwriter::PafDate date = {}, pafwriter::PafPlace place = {}) {
  pafwriter::PafFamily family;
  family.husband = husband;
  family.wife = wife;
  family.children = std::move(children);
  family.marriageDate = date;
  family.marriagePlace = std::move(place);
  return family;
}

// The bytes of a literal that holds the note separators 0 and 1, without its terminator.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

}  // namespace treeloom::testing
