#include "paf/shared_phrases.h"

namespace treeloom {

std::string RinText(bool includeRin, Rin rin) {
  return includeRin ? " (" + std::to_string(rin) + ")" : std::string();
}

std::string JoinedNameTexts(const CurrentPerson& person) {
  std::string joined;
  JoinNameTexts(person, joined);
  return joined;
}

void JoinNameTexts(const CurrentPerson& person, std::string& joined) {
  const std::string_view parts[] = {person.given1Text, person.given2Text, person.given3Text,
                                    person.surnameText};
  std::size_t length = 0;
  for (const std::string_view part : parts) length += part.size();
  joined.clear();
  joined.reserve(length);
  for (const std::string_view part : parts) joined += part;
}

void RemoveTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace treeloom
