#pragma once
// The "INDIVIDUAL DATA" screen of one person and the question whether this is the person wanted.

#include "paf/paf_reader.h"
#include "search/search_run.h"

namespace treeloom {

// Shows the person of rin and asks "Is this the individual you want? (Y/N):". Y settles the
// marriage (PersonChosen true when there is one, else "This person not married" for 1500 ms);
// N and Esc leave PersonChosen false. Returns KeepSearching: true only after N.
bool ConfirmPerson(SearchRun& run, Rin rin);

// Clears the screen and draws the labels and the values of person, the person of rin.
void ShowPersonForm(TextScreen& screen, const CurrentPerson& person, Rin rin);

}  // namespace treeloom
