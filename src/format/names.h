#pragma once
// How a person's name is written: the four name texts with the surname capitalisation rules,
// and the one name string the reports print, with placeholders for missing parts.

#include <string>
#include <string_view>

#include "format/current_texts.h"
#include "format/variant.h"

namespace treeloom {

// The given-name text the reports put in for a missing spouse.
inline constexpr const char* kUnknownSpouse = "*UNKNOWN*";

// The caller's line state read by FormatName.
struct NameLine {
  bool childLine = false;   // writing a line of a children list
  bool spouseLine = false;  // the BOOK writing a spouse, or the marriage list being shown
};

// The surname rules on a stored surname: capitals when capitalizeSurnames ("a" to "z", and the
// code page 437 letters whose capital the code page holds: "Lämmerhirt" gives "LÄMMERHIRT"),
// then "Mc"/"Mac", then a small second letter before a blank ("De WITT").
std::string SurnameText(const std::string& stored, bool capitalizeSurnames);

// The name string of person, given names first or, with surnameFirstOn, "SURNAME, Given".
// Writes "[Son] " / "[Daughter] " (unnamed child on a children line), "_____" and "_____ "
// into person's texts, where they stay until the next LoadPerson. The Book variant ends the
// name in a blank.
std::string FormatName(CurrentPerson& person, bool surnameFirstOn, Variant variant,
                       NameLine line = {});
// FormatName appended to text, with no string of its own: a paragraph puts the name straight
// into its text.
void AppendName(std::string& text, CurrentPerson& person, bool surnameFirstOn, Variant variant,
                NameLine line = {});

}  // namespace treeloom
