#include "paf/shared_phrases.h"

namespace treeloom {

std::string RinText(bool includeRin, Rin rin) {
  return includeRin ? " (" + std::to_string(rin) + ")" : std::string();
}

std::string JoinedNameTexts(const CurrentPerson& person) {
  std::string joined;
  for (std::string_view part :
       {person.given1Text, person.given2Text, person.given3Text, person.surnameText}) {
    joined += part;
  }
  return joined;
}

void RemoveTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace treeloom
