#pragma once
// What search, the reports and the BOOK pass around to read the database: the open files, the
// reader's own texts, the variant, and the current person and marriage they fill.

#include <string>

#include "format/names.h"
#include "format/variant.h"
#include "paf/paf_database.h"
#include "paf/reader_texts.h"
#include "paf/records.h"

namespace treeloom {

struct PafReader {
  PafDatabase& db;
  ReaderTexts texts;
  Variant variant;
  CurrentPerson& person;
  CurrentMarriage& marriage;
  // Whether ReadPerson writes the year texts. Only the name index and the name search read
  // them; a report that reads neither any more turns them off for the rest of its run.
  bool yearTexts = true;
};

// Reads and decodes INDIV2.DAT record rin (DecodePerson: its references, links, sex and packed
// dates): writes sexLetter, the year texts (when the reader's yearTexts is on) and
// currentNotesRef only. A RIN that is no record
// of the file reads as an empty record (all bytes 0: no names, no dates, no links).
PersonRecord ReadPerson(PafReader& reader, Rin rin);
// ReadPerson then BuildNameTexts, for a person named in passing (a parent, a spouse) whose
// record is not looked at: the current values are those the two write, and of the record only
// the name references are decoded.
void ReadPersonNames(PafReader& reader, Rin rin);
// ReadPerson, then every value of the current person: the date texts (with the reader's
// aboutText), the name texts (BuildNameTexts) and the birth, death and burial place texts, in
// that order, with the places' references. A place level is its NAME2.DAT text with
// MarkUncertainPlace applied, empty when absent: a view of the database's text, valid until its
// files are opened again or it goes.
PersonRecord LoadPerson(PafReader& reader, Rin rin);
// Which texts of the current person LoadPersonTexts writes: all that LoadPerson writes, or those
// of a line that tells the birth alone, where the death date and the death and burial places
// are left empty.
enum class PersonTexts { All, BirthOnly };
// The current person's texts from record (read by ReadPerson), as LoadPerson writes them.
void LoadPersonTexts(PafReader& reader, const PersonRecord& record, PersonTexts texts);
// Reads and decodes MARR2.DAT record mrin; writes no current value. An MRIN that is no record
// of the file reads as an empty record.
MarriageRecord ReadMarriage(PafReader& reader, Mrin mrin);
// Writes the current marriage: the date text (with the reader's aboutText), the four
// marriage place texts and their references.
void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage);

// Writes given1Text, given2Text, given3Text (each followed by one blank, empty when absent) and
// surnameText (SurnameText with the reader's capitals) of the current person from the record's
// references, as views of the database's texts; nothing else changes (the notes headings load
// only the names this way).
void BuildNameTexts(PafReader& reader, const PersonRecord& record);
// FormatName on the reader's current person with its texts' name order and its variant.
std::string FormatName(PafReader& reader, NameLine line = {});
// The same name appended to text (AppendName). In line: every phrase of a person or a parent
// takes it.
inline void AppendName(std::string& text, PafReader& reader, NameLine line = {}) {
  AppendName(text, reader.person, reader.texts.surnameFirstOn, reader.variant, line);
}

}  // namespace treeloom
