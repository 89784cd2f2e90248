/*
 * Builds the RIN suffix and the joined name from texts that are already made.
 */
#include "paf/shared_phrases.h"

#include "format/short_copy.h"

namespace treeloom {

std::string RinText(bool includeRin, Rin rin) {
  return includeRin ? " (" + std::to_string(rin) + ")" : std::string();
}

std::string JoinedNameTexts(const CurrentPerson& person) {
  std::string joined;
  // Room for the exact total is taken once: "Ann ", two empty texts and "Lee" reserve 4 + 0 + 0 +
  // 3 = 7.
  joined.reserve(person.given1Text.size() + person.given2Text.size() + person.given3Text.size() +
                 person.surnameText.size());
  JoinNameTexts(person, joined);
  return joined;
}

void JoinNameTexts(const CurrentPerson& person, std::string& joined) {
  joined.clear();
  AppendPieces(joined, person.given1Text, person.given2Text, person.given3Text,
               person.surnameText);
}

}  // namespace treeloom
