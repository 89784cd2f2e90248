#pragma once
// Which of a confirmed person's marriages the report is about: the only one without a question,
// or the one picked on the "INDIVIDUAL MARIAGES" list.

#include <optional>

#include "paf/paf_reader.h"
#include "search/search_run.h"

namespace treeloom {

enum class MarriageOutcome {
  Settled,     // chosenMrin, husbandRin and wifeRin are filled
  NotMarried,  // the person has no marriage
  NoneChosen,  // the list was left with Enter or Esc
};

// Settles the marriage of the confirmed person (record and rin) in run.result. A man is the
// husband and a woman the wife of every marriage in their chain; for a person of neither sex the
// husband and wife are taken from the chosen marriage record itself.
MarriageOutcome SettleMarriage(SearchRun& run, const PersonRecord& person, Rin confirmedRin);

// The family of marriage mrin of the confirmed person (record and rin), as the search hands it to
// a report: the husband and wife by the rule of SettleMarriage.
SearchResult FamilyOfMarriage(PafReader& reader, const PersonRecord& person, Rin confirmedRin,
                              Mrin mrin);

struct ChosenMarriage {
  Mrin mrin = 0;
  Rin spouseRin = 0;  // 0 when the marriage records no spouse
};

// The list screen of the person's marriages (in chain order) with the person's texts still in
// CurrentPerson. A digit picks a line; with ten or more marriages a number of two or more digits
// is typed digit by digit (a number that no further digit can extend picks at once, Enter picks
// the digits typed so far) and Page Down / Page Up turn the pages of ten lines. Enter with no
// digit typed, or Esc, chooses nothing; any other key rings the bell.
std::optional<ChosenMarriage> ChooseMarriage(SearchRun& run, const PersonRecord& person,
                                             Rin confirmedRin, const std::vector<Mrin>& chain);

}  // namespace treeloom
