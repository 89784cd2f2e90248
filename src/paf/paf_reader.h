#pragma once
// What search, the reports and the BOOK pass around to read the database: the open files, the
// reader's own texts, the variant, and the current person and marriage they fill.

#include "paf/paf_database.h"
#include "paf/reader_texts.h"
#include "paf/records.h"
#include "paf/variant.h"

namespace treeloom {

struct PafReader {
  PafDatabase& db;
  ReaderTexts texts;
  Variant variant;
  CurrentPerson& person;
  CurrentMarriage& marriage;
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
