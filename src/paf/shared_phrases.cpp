#include "paf/shared_phrases.h"

namespace treeloom {

bool ParentsLookup(PafReader& paf, const PersonRecord& person, const ParentHandler& eachParent) {
  if (person.parentsMrin == 0) return false;
  const MarriageRecord parents = ReadMarriage(paf, person.parentsMrin);
  const Rin father = parents.husbandRin;
  const Rin mother = parents.wifeRin;
  if (father != 0) {
    BuildNameTexts(paf, ReadPerson(paf, father));
    eachParent(Parent::Father, father, mother);
  }
  if (mother != 0) {
    BuildNameTexts(paf, ReadPerson(paf, mother));
    eachParent(Parent::Mother, father, mother);
  }
  return true;
}

std::string RinText(bool includeRin, Rin rin) {
  return includeRin ? " (" + std::to_string(rin) + ")" : std::string();
}

std::string JoinedNameTexts(const CurrentPerson& person) {
  return person.given1Text + person.given2Text + person.given3Text + person.surnameText;
}

void RemoveTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace treeloom
