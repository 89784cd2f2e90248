#pragma once
// Small databases with the damage found in real files, for the tests of the reports' walks.

#include "pafwriter/paf_writer.h"

namespace treeloom::testing {

// Adam LEE (RIN 1) and Eve FOX (2) have the son Cain LEE (3), who with Ada RAY (4) has a
// marriage whose children chain is Cain himself and then Adam, as is the chain of Adam's
// marriage: each of the two men is his own descendant, by two lines in every generation.
pafwriter::PafDescription OwnDescendantsFamily();

// A legitimate repeat beside a loop back to the base person: Adam LOOP (RIN 1) and Eve WIFE (2)
// have the sons Cain (3, with Ada WIFE, 4) and Abel (5, with Zilla WIFE, 6); Cain's son Enos (7)
// married his cousin Naamah (8), Abel's daughter, and their son Irad (9) married Jael WIFE (10).
// The children chain of Abel's marriage runs from Adam to Naamah: Adam is listed as Abel's
// younger son.
pafwriter::PafDescription CousinsAndALoopFamily();

}  // namespace treeloom::testing
