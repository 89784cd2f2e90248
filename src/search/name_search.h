#pragma once
// Choice 2 of the family search: a person found by surname, first given name and birth year,
// each optional, offered match by match on the confirmation screen.

#include <optional>
#include <string>

#include "paf/paf_reader.h"
#include "search/birth_date_key.h"
#include "search/search_run.h"

namespace treeloom {

// The search form, shown afresh until a person is chosen or "0" is typed in a field; sets
// PersonChosen on every way out.
void FindPersonByName(SearchRun& run);

// The number of the first NAME2.DAT record whose text is exactly text (capitals included), or
// nothing when no record holds it.
std::optional<NameRef> FindNameRecord(PafReader& reader, const std::string& text);

// Blanks the field at the cursor and shows on row 25 that text is not in the name file, then
// waits for one key.
void ReportNameNotFound(SearchRun& run, const std::string& text);

// What a scan looks for: the NAME2.DAT records of the surname and the first given name (nothing:
// any) and the birth year.
struct PersonKey {
  std::optional<NameRef> surname;
  std::optional<NameRef> given1;
  BirthDateKey birth;
};

// Whether the person of record rin matches key (the surname's and the given name's records, the
// birth year's window). Reads the record into the reader's current person.
bool PersonMatches(PafReader& reader, Rin rin, const PersonKey& key);

// Offers every person matching key, in record order, until one is accepted or refused with Esc
// (or has no marriage); after the last record "Person not found" for 2500 ms.
void ScanPersons(SearchRun& run, const PersonKey& key);

}  // namespace treeloom
