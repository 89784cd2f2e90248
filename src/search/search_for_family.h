#pragma once
// The family search every report opens first ("SEARCH FOR FAMILY"): a person found by RIN or by
// name and birth year, confirmed with Y on the "INDIVIDUAL DATA" screen, and one of that
// person's marriages, handed to the report as a SearchResult.

#include <functional>

#include "config/settings.h"
#include "paf/paf_reader.h"
#include "platform/console.h"

namespace treeloom {

struct SearchResult {
  // True only when a person was confirmed and one of their marriages settled; the report runs
  // only then.
  bool personChosen = false;
  Rin confirmedRin = 0;
  Mrin chosenMrin = 0;
  // The chosen marriage's husband and wife (0 when the marriage records none); every report
  // starts from the husband.
  Rin husbandRin = 0;
  Rin wifeRin = 0;
};

// Runs the menu on the report's own settings copy (colours, PafFilesFound) and PAF reader (the
// open files, the variant, the current person and marriage) until the user leaves it, confirms
// a married person, or has run the search by name once.
SearchResult SearchForFamily(Console& console, const SettingsCopy& copy, PafReader& reader);

// Chooses the family of a report run: the family search in the menus, the family the batch
// command settled from its arguments, a given family in tests.
using FamilyChooser = std::function<SearchResult(Console&, const SettingsCopy&, PafReader&)>;

}  // namespace treeloom
