/*
 * Builds two small families whose child and sibling links run in a loop. The ordinary part goes
 * through the children lists, and the bad links are then set by RIN in the raw fields; RIN n is
 * persons[n - 1] and marriage n is families[n - 1].
 */
#include "support/damaged_databases.h"

#include "support/paf_builders.h"
#include "support/paf_fixture.h"

namespace treeloom::testing {

pafwriter::PafDescription OwnDescendantsFamily() {
  pafwriter::PafDescription d;
  pafwriter::PafPerson cain = Named("Cain", "Lee", 'M');
  // The link belongs to Cain, so both chains that reach him go on to Adam.
  cain.raw.nextSiblingRin = 1;
  d.persons = {Named("Adam", "Lee", 'M'), Named("Eve", "Fox", 'F'), cain, Named("Ada", "Ray", 'F')};
  pafwriter::PafFamily adamAndEve;
  adamAndEve.husband = 1;
  adamAndEve.wife = 2;
  adamAndEve.children = {3};
  pafwriter::PafFamily cainAndAda;
  cainAndAda.husband = 3;
  cainAndAda.wife = 4;
  cainAndAda.raw.firstChildRin = 3;
  d.families = {adamAndEve, cainAndAda};
  return d;
}

pafwriter::PafDescription CousinsAndALoopFamily() {
  pafwriter::PafDescription d;
  d.persons = {Named("Adam", "Loop", 'M'), Named("Eve", "Wife", 'F'),
               Named("Cain", "Loop", 'M'), Named("Ada", "Wife", 'F'),
               Named("Abel", "Loop", 'M'), Named("Zilla", "Wife", 'F'),
               Named("Enos", "Loop", 'M'), Named("Naamah", "Loop", 'F'),
               Named("Irad", "Loop", 'M'), Named("Jael", "Wife", 'F')};
  d.families = {Family(1, 2, {3, 5}), Family(3, 4, {7}), Family(5, 6, {8}), Family(7, 8, {9}),
                Family(9, 10, {})};
  // families[2] is Abel's marriage: its chain starts at 1, whose own link below leads to 8.
  d.families[2].raw.firstChildRin = 1;
  d.persons[0].raw.nextSiblingRin = 8;
  return d;
}

}  // namespace treeloom::testing
