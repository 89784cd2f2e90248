#pragma once
// Small databases with the damage found in real files, for the tests of the reports' walks.

#include "pafwriter/paf_writer.h"

namespace treeloom::testing {

// Adam LEE (RIN 1) and Eve FOX (2) have the son Cain LEE (3), who with Ada RAY (4) has a
// marriage whose children chain is Cain himself and then Adam, as is the chain of Adam's
// marriage: each of the two men is his own descendant, by two lines in every generation.
pafwriter::PafDescription OwnDescendantsFamily();

}  // namespace treeloom::testing
