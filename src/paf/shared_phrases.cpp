#include "paf/shared_phrases.h"

namespace treeloom {

std::string RinText(bool includeRin, Rin rin) {
  return includeRin ? " (" + std::to_string(rin) + ")" : std::string();
}

std::string JoinedNameTexts(const CurrentPerson& person) {
  std::string joined;
  joined.reserve(person.given1Text.size() + person.given2Text.size() + person.given3Text.size() +
                 person.surnameText.size());
  JoinNameTexts(person, joined);
  return joined;
}

void JoinNameTexts(const CurrentPerson& person, std::string& joined) {
  joined.assign(person.given1Text);
  // The second and third given names are often absent: nothing is appended for them.
  if (!person.given2Text.empty()) joined += person.given2Text;
  if (!person.given3Text.empty()) joined += person.given3Text;
  joined += person.surnameText;
}

}  // namespace treeloom
