#pragma once
// The notes block of the family group sheets and the descendency chart: a person's note text
// from NOTES2.DAT, written line by line as stored (not wrapped), with its heading on the sheets
// and its indentation in the chart.

#include <string>
#include <string_view>
#include <vector>

#include "paf/paf_database.h"
#include "paf/paf_reader.h"
#include "reports/report_output.h"

namespace treeloom {

// What the block prints of one person.
struct PersonNotes {
  // Name texts as built for the person (views of texts that outlast the block); each given name
  // text ends in a blank when present.
  std::string_view given1, given2, given3, surname;
  bool hasNotes = false;  // the person's notesRef is not 0
  // The text bytes of each NOTES2.DAT record of the chain, in chain order.
  std::vector<std::string> records;
};

// Writes the block: on the sheets the separator rule before the husband's notes (printed even
// when he has none) and the "NOTES FOR" heading; the size switch to condensed for the chart,
// the regular sheet and the text sheet on the printer; the note bytes; and the sizes restored.
// In the text, a run of 0 bytes ends a line once, 1 is not printed, and a line begins after
// either (the byte before the first one of a note counts as a line end).
void WriteNotesBlock(ReportOutput& out, const PersonNotes& notes, bool sheetHusband);

// The notes block of person rin, whose record the caller has read; nothing for 0. When he has
// notes, the name texts of the current person are built for the heading and the note is read
// along its chain; without notes no current value changes (every report reads the next person
// before it writes a name, a date or a sex word). On the sheets, sheetHusbandRin is the
// family's husband: his block begins with the separator.
void NotesBlock(ReportOutput& out, PafReader& reader, Rin rin, const PersonRecord& record,
                Rin sheetHusbandRin);

}  // namespace treeloom
