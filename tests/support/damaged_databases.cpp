#include "support/damaged_databases.h"

#include "support/paf_fixture.h"

namespace treeloom::testing {

pafwriter::PafDescription OwnDescendantsFamily() {
  pafwriter::PafDescription d;
  pafwriter::PafPerson cain = Named("Cain", "Lee", 'M');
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

}  // namespace treeloom::testing
