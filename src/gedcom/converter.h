#pragma once
// A GEDCOM 5.5 file turned into the description of a PAF 2 database: persons with their names,
// sex, birth, christening, death and burial, notes, and families with husband, wife, children
// and marriage. Persons and families keep the order of their records (the first INDI is RIN 1,
// the first FAM is MRIN 1), a family's children the order of its CHIL lines and a person's
// marriages the order of the person's FAMS lines.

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
  // How many records had a warning of each kind ("date", "name suffix"), for the summary.
  std::map<std::string, int> warningCounts;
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
// bytes the reports lay out: the note begins with byte 1, each further line follows byte 0 (a
// line end in the sheets, joined into one paragraph by the BOOK when it writes each paragraph as
// one line), an empty line between lines becomes bytes 0 and 1 (a paragraph break in both),
// and a final byte 0 ends the last line. A person's several notes are separate paragraphs.
Conversion ConvertGedcom(std::string_view bytes);

// The note bytes for lines of note text in code page 437, as described above.
std::string NoteBytes(const std::vector<std::string>& lines);

}  // namespace treeloom::gedcom
