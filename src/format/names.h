#pragma once
// How a person's name is written: the four name texts with the surname capitalisation rules,
// and the one name string the reports print, with placeholders for missing parts.

#include <string>

#include "paf/paf_database.h"
#include "paf/paf_reader.h"
#include "paf/records.h"
#include "paf/variant.h"

namespace treeloom {

// The given-name text the reports put in for a missing spouse.
inline constexpr const char* kUnknownSpouse = "*UNKNOWN*";

// The caller's line state read by FormatName.
struct NameLine {
  bool childLine = false;   // writing a line of a children list
  bool spouseLine = false;  // the BOOK writing a spouse, or the marriage list being shown
};

// Writes given1Text, given2Text, given3Text (each followed by one blank, empty when absent) and
// surnameText of person; nothing else changes.
void BuildNameTexts(const PafDatabase& db, bool capitalizeSurnames, NameRef given1Ref,
                    NameRef given2Ref, NameRef given3Ref, NameRef surnameRef,
                    CurrentPerson& person);
// BuildNameTexts from the record's references into the reader's current person, with the
// reader's capitalisation (the notes headings load only the names this way).
void BuildNameTexts(PafReader& reader, const PersonRecord& record);
// The surname rules on a stored surname: capitals when capitalizeSurnames, then "Mc"/"Mac",
// then a small second letter before a blank ("De WITT").
std::string SurnameText(const std::string& stored, bool capitalizeSurnames);

// The name string of person, given names first or, with surnameFirstOn, "SURNAME, Given".
// Writes "[Son] " / "[Daughter] " (unnamed child on a children line), "_____" and "_____ "
// into person's texts, where they stay until the next LoadPerson. The Book variant ends the
// name in a blank.
std::string FormatName(CurrentPerson& person, bool surnameFirstOn, Variant variant,
                       NameLine line = {});
// FormatName on the reader's current person with its texts' name order and its variant.
std::string FormatName(PafReader& reader, NameLine line = {});

}  // namespace treeloom
