/*
 * Turns a finished Conversion into text for the user: one function sums up its records and
 * warnings in a single line, the other lists its persons. Both only read the conversion, and both
 * rely on personXrefs running parallel to the persons, with an empty entry where a RIN has no
 * record.
 */
#include "gedcom/conversion_report.h"

#include "gedcom/character_set.h"

namespace treeloom::gedcom {

std::string ConversionSummary(const Conversion& conversion, const std::string& destination) {
  const pafwriter::PafDescription& d = conversion.description;
  std::size_t persons = 0, families = 0, notes = 0;
  for (std::size_t i = 0; i < d.persons.size(); ++i) {
    if (!conversion.personXrefs[i].empty()) ++persons;
    if (!d.persons[i].notes.empty()) ++notes;
  }
  for (const pafwriter::PafFamily& f : d.families) {
    // An MRIN without a record is a family with no spouse and no child, so it adds nothing.
    if (f.husband != 0 || f.wife != 0 || !f.children.empty()) ++families;
  }
  std::string line = std::to_string(persons) + " persons, " + std::to_string(families) +
                     " families, " + std::to_string(notes) + " notes" +
                     (destination.empty() ? "" : " written to " + destination) + "; RINs " +
                     (conversion.rinsFromXrefs ? "from the cross-references" : "in file order") +
                     "; ";
  // Records that share one warning text count too: a suffix dropped in three records adds 3 here
  // but is one entry in conversion.warnings.
  int total = 0;
  std::string kinds;
  for (const auto& [kind, count] : conversion.warningCounts) {
    total += count;
    kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
  }
  if (total == 0) return line + "no warnings";
  return line + std::to_string(total) + (total == 1 ? " warning: " : " warnings: ") + kinds;
}

std::string PersonList(const Conversion& conversion) {
  const pafwriter::PafDescription& d = conversion.description;
  std::string list;
  for (std::size_t i = 0; i < d.persons.size(); ++i) {
    if (conversion.personXrefs[i].empty()) continue;
    const pafwriter::PafPerson& p = d.persons[i];
    std::string name;
    for (const std::string& part : {p.given[0], p.given[1], p.given[2], p.surname}) {
      if (!part.empty()) name += (name.empty() ? "" : " ") + part;
    }
    std::string number = std::to_string(i + 1);
    // RIN 105 gets two blanks; the size test keeps the unsigned subtraction from wrapping.
    number.insert(0, number.size() < 5 ? 5 - number.size() : 0, ' ');
    number += "  ";
    std::string xref = conversion.personXrefs[i];
    // Guarded because resize would cut a longer cross-reference.
    if (xref.size() < 10) xref.resize(10, ' ');
    list += number + xref + " " + CodePage437ToUtf8(name.empty() ? "(no name)" : name);
    if (p.birthDate.year != 0) list += "  " + std::to_string(p.birthDate.year);
    list += '\n';
  }
  return list;
}

}  // namespace treeloom::gedcom
