#pragma once
// GEDCOM dates ("12 MAR 1850", "ABT 1750/51", "BEF MAR 1900") as PAF packed-date parts.

#include <string>
#include <string_view>

#include "pafwriter/paf_writer.h"

namespace treeloom::gedcom {

struct ParsedDate {
  pafwriter::PafDate date;  // all zero when nothing could be kept
  std::string problem;      // what was not kept, for a warning; empty when the date is whole
  // The sort of loss, for the converter's summary: "BC date", "date phrase", "other calendar",
  // "date not understood", "words after a date", "date range", "dual year"; empty when whole.
  std::string kind;
};

// ABT, EST and CAL give "about", BEF "before", AFT "after"; a day, month or year may be missing;
// "1750/51" is a dual year. PAF has no ranges: "BET x AND y" keeps x as "after x", "FROM x TO y"
// keeps x, "TO y" keeps "before y". A year followed by "AD" or "A.D." is that year; words after a
// whole date ("18 OCT 1101 Tarsus") are left out and the date kept. Date phrases, other calendars
// and years B.C. or above 4095 are not kept.
ParsedDate ParseGedcomDate(std::string_view text);

}  // namespace treeloom::gedcom
