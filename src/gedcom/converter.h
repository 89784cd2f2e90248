#pragma once
// A GEDCOM 5.5 file turned into the description of a PAF 2 database: persons with their names,
// sex, birth, christening (or baptism), death and burial, notes, and families with husband,
// wife, children and marriage. When every INDI's cross-reference is one letter and a number from
// 1 to 65,535, each number once ("@I105@", as a PAF database's export writes them), the number is
// the RIN and the numbers no record has stay empty records; otherwise the first INDI is RIN 1,
// the next RIN 2, and so on. Families and MRINs the same. A family's children keep the order of
// its CHIL lines and a person's marriages the order of the person's FAMS lines.

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pafwriter/paf_writer.h"

namespace treeloom::gedcom {

struct Conversion {
  pafwriter::PafDescription description;
  // What PAF 2 could not hold as it stood, each naming the record ("@I12@: ..."), in UTF-8.
  std::vector<std::string> warnings;
  // How many records had a warning of each kind ("BC date", "name suffix"), for the summary.
  std::map<std::string, int> warningCounts;
  // The cross-reference of each person by RIN - 1 ("@I12@"), empty for a RIN no record has.
  std::vector<std::string> personXrefs;
  // Whether the RINs and the MRINs are the numbers of the cross-references.
  bool rinsFromXrefs = false;
  bool mrinsFromXrefs = false;
};

// A file that PAF 2 cannot hold at all (more persons or families than its files can number).
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Converts the bytes of a GEDCOM file. Malformed input is a GedcomError naming its line.
// The character set is HEAD's CHAR (ANSEL when it is missing, as GEDCOM 5.5 has it); a byte order
// mark of UTF-8 or UTF-16 overrides it.
//
// Notes: the text of a NOTE (inline or a NOTE record) with its CONT and CONC lines becomes note
// bytes the reports lay out: the note begins with byte 1 and each further line (CONT) follows
// bytes 0 and 1, so it starts a line of its own in the sheets, the chart and the BOOK; empty
// lines between lines become one empty line (a paragraph break in the BOOK); a final byte 0
// ends the last line. The bytes are laid out for NOTES2.DAT's records of 254 bytes, so that no
// line begins at positions 1 or 2 of a follow-on record, where the sheets and the chart would
// not begin it. A person's several notes are separate paragraphs.
Conversion ConvertGedcom(std::string_view bytes);

// The note bytes for lines of note text in code page 437, as described above.
std::string NoteBytes(const std::vector<std::string>& lines);

// The given names of a NAME's text before the surname, one for each word, except that a part in
// brackets or quotes ("(Rose Marie)", "\"Jack\"") stays one name.
std::vector<std::string> GivenNames(const std::string& given);

// The four PAF place levels (1 city, 2 county, 3 state or country, 4 country) of a place's
// comma-separated parts, smallest first. form holds the level of each position of the header's
// place form (0: a position no level holds, dropped); it is used when the place has as many
// parts. Otherwise four parts map one to one, empty ones included; else the empty parts go and
// n parts map as 1: level 1; 2: levels 1 and 3; 3: levels 1, 3 and 4; 4: levels 1 to 4; more:
// the first n - 3 joined with ", " into level 1, the last three into levels 2 to 4.
std::array<std::string, 4> PlaceLevels(const std::vector<std::string>& parts,
                                       const std::vector<int>& form);

}  // namespace treeloom::gedcom
