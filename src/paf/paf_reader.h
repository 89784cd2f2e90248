#pragma once
// What search, the reports and the BOOK pass around to read the database: the open files, the
// settings the texts depend on, the variant, and the current person and marriage they fill.

#include <functional>
#include <string>

#include "config/settings.h"
#include "paf/paf_database.h"
#include "paf/records.h"
#include "paf/variant.h"

namespace treeloom {

// Called by the Book variant of FormatName with every name it formats, after the placeholders
// are in place (the BOOK records an index entry and shows the name as progress).
using BookNameHook = std::function<void(const std::string& name, const CurrentPerson& person)>;

struct PafReader {
  PafDatabase& db;
  const DerivedSettings& derived;
  Variant variant;
  CurrentPerson& person;
  CurrentMarriage& marriage;
  BookNameHook bookNameHook = {};
};

// Reads INDIV2.DAT record rin and decodes it (DecodePerson): writes sexLetter, the year texts
// and currentNotesRef only. A RIN that is no record of the file reads as an empty record (all
// bytes 0: no names, no dates, no links).
PersonRecord ReadPerson(PafReader& reader, Rin rin);
// ReadPerson, then every value of the current person: the date texts, the name texts
// (BuildNameTexts) and the birth, death and burial place texts, in that order.
PersonRecord LoadPerson(PafReader& reader, Rin rin);
// Reads and decodes MARR2.DAT record mrin; writes no current value. An MRIN that is no record
// of the file reads as an empty record.
MarriageRecord ReadMarriage(PafReader& reader, Mrin mrin);
// Writes the current marriage: the date text and the four marriage place texts.
void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage);

}  // namespace treeloom
