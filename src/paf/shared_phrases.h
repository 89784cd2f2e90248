#pragma once
// What the family reports and the BOOK both say of a person, written once: the parents of
// record, the RIN after a name, the name texts run together, and the trailing blank a phrase
// drops before its punctuation.

#include <string>

#include "format/current_texts.h"
#include "paf/paf_reader.h"
#include "paf/records.h"

namespace treeloom {

enum class Parent { Father, Mother };

// Reads the marriage the person was born to and hands each known parent to eachParent, called
// as eachParent(Parent parent, Rin fatherRin, Rin motherRin) once for each known parent, the
// father first, with that parent's name texts built in the current person; fatherRin and
// motherRin are both parents of record (0 when not known). Returns false, calling nothing,
// when the person's parents are not recorded (parentsMrin 0). A template, so that the call of
// every person's parents costs no wrapper of the caller's function.
template <typename EachParent>
bool ParentsLookup(PafReader& paf, const PersonRecord& person, EachParent&& eachParent) {
  if (person.parentsMrin == 0) return false;
  const MarriageRecord parents = ReadMarriage(paf, person.parentsMrin);
  const Rin father = parents.husbandRin;
  const Rin mother = parents.wifeRin;
  if (father != 0) {
    ReadPersonNames(paf, father);
    eachParent(Parent::Father, father, mother);
  }
  if (mother != 0) {
    ReadPersonNames(paf, mother);
    eachParent(Parent::Mother, father, mother);
  }
  return true;
}

// " (" rin ")" after a name when RINs are included, else nothing.
std::string RinText(bool includeRin, Rin rin);

// The four name texts run together, each given name with its blank: the base person's name of
// the page titles, the name of the BOOK's notes heading and of the marriage list.
std::string JoinedNameTexts(const CurrentPerson& person);
// The same texts into joined, in place of what it held: a title made anew for every family
// keeps its room.
void JoinNameTexts(const CurrentPerson& person, std::string& joined);

// Removes one trailing blank, when there is one. In line: every phrase ends with it.
inline void RemoveTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace treeloom
