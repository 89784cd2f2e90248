#pragma once
// What a conversion tells its user: the closing summary line and the list of persons with their
// RINs, shared by ged2paf and the program's own conversion of a GEDCOM file.

#include <string>

#include "gedcom/converter.h"

namespace treeloom::gedcom {

// "50 persons, 19 families, 12 notes written to DESTINATION; RINs from the cross-references;
// 3 warnings: 2 BC date, 1 name suffix" (without " written to" when destination is empty). The
// persons and families count the records of the GEDCOM file.
std::string ConversionSummary(const Conversion& conversion, const std::string& destination);

// One line for each person, in RIN order: the RIN, the cross-reference, the name and the birth
// year, in UTF-8 ("  105  @I105@     John Fitzgerald Kennedy  1917").
std::string PersonList(const Conversion& conversion);

}  // namespace treeloom::gedcom
