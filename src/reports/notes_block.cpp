#include "reports/notes_block.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "format/names.h"
#include "paf/chains.h"

namespace treeloom {

namespace {

bool OnPrinter(const ReportOutput& out) { return out.destination == Destination::Printer; }

// The block of a person without notes, made once.
const PersonNotes kNoNotes{};

void HusbandSeparator(ReportOutput& out) {
  WriteLine(out);
  WriteMargin(out);
  // The screen's 80 characters fill the row: no line end and no line counted.
  if (out.destination == Destination::Screen) {
    WriteRuleText(out, '_');
  } else {
    WriteRuleLine(out, '_');
  }
}

void NotesHeading(ReportOutput& out, const PersonNotes& notes) {
  WriteLine(out);
  WriteMargin(out);
  std::string heading = "NOTES FOR ";
  heading.append(notes.given1).append(notes.given2).append(notes.given3);
  heading.append(notes.surname.empty() ? "_____" : notes.surname).append(":");
  WriteLine(out, heading);
}

// Where the run of 0 bytes at from ends (the record's size when it runs to the end), looked
// for eight bytes at a time: a record's unused end is long.
std::size_t AfterZeroBytes(std::string_view record, std::size_t from) {
  std::size_t i = from;
  for (std::uint64_t word = 0; i + sizeof word <= record.size(); i += sizeof word) {
    std::memcpy(&word, record.data() + i, sizeof word);
    if (word != 0) break;
  }
  while (i < record.size() && record[i] == '\0') ++i;
  return i;
}

// The bytes of the chain. A line begins after a 0 or 1 byte, except at the first two positions
// of a continuation record. The characters between two separators are written as one piece.
void NoteText(ReportOutput& out, const std::vector<std::string>& records) {
  bool continuation = false;
  for (const std::string_view record : records) {
    bool lineEndPending = false;
    std::size_t i = 0;
    while (i < record.size()) {
      const unsigned char c = static_cast<unsigned char>(record[i]);
      if (c == 1) {
        ++i;
        continue;
      }
      if (c == 0) {
        if (!lineEndPending) {
          WriteLine(out);
          lineEndPending = true;
        }
        // The rest of a run of 0 bytes (a record's unused end) changes nothing.
        i = AfterZeroBytes(record, i);
        continue;
      }
      const unsigned char before = i == 0 ? 0 : static_cast<unsigned char>(record[i - 1]);
      if (before <= 1 && (!continuation || i >= 2)) {
        WriteMargin(out);
        if (out.style.indentation != nullptr) {
          WriteAlignment(out, IndentSteps(out) * kChartIndentStep + 2);
        }
        if (before != 1) WriteText(out, " ");
      }
      const std::size_t end = NextNoteSeparator(record, i + 1);
      WriteText(out, record.substr(i, end - i));
      lineEndPending = false;
      i = end;
    }
    continuation = true;
  }
}

// The separator and the notes of a block that writes something, with the size in use kept in
// SavedSize. Out of line, so that the block of a person without notes, the usual one, saves no
// registers for it.
[[gnu::noinline]] void WrittenBlock(ReportOutput& out, const PersonNotes& notes, bool separator) {
  out.savedSize = out.printSize;
  if (separator) HusbandSeparator(out);
  if (!notes.hasNotes) return;
  if (out.style.notesHeadings) NotesHeading(out, notes);
  if (out.style.condensedOnPrinter || OnPrinter(out)) {
    SetPrintSize(out, "C");
    SendPrinterControl(out, kToCondensed);
  }
  out.notesInProgress = true;
  OpenBlock(out, Block::Notes, {}, out.style.indentation == nullptr ? 0 : IndentSteps(out) + 1);
  NoteText(out, notes.records);
  CloseBlock(out);
}

}  // namespace

void WriteNotesBlock(ReportOutput& out, const PersonNotes& notes, bool sheetHusband) {
  const bool separator = out.style.notesHeadings && sheetHusband;
  const bool writes = separator || notes.hasNotes;
  if (writes) WrittenBlock(out, notes, separator);
  out.notesInProgress = false;
  // A block that wrote nothing met no page break and keeps the size in use: its metrics stand
  // unless they were taken for another destination.
  if (writes) {
    SetPrintSize(out, out.savedSize);
  } else if (out.sizedFor != out.destination) {
    SetPrintSize(out, out.printSize);
  }
  if (OnPrinter(out) && out.printSize == "E") SendPrinterControl(out, kToPica);
}

namespace {

// The block of a person with notes, whose record is read. Out of line, so that the block of a
// person without notes, the usual one, makes no room for the notes.
[[gnu::noinline]] void NotesOfPerson(ReportOutput& out, PafReader& reader, Rin rin,
                                     const PersonRecord& record, Rin sheetHusbandRin) {
  PersonNotes notes;
  notes.hasNotes = true;
  BuildNameTexts(reader, record);
  notes.given1 = reader.person.given1Text;
  notes.given2 = reader.person.given2Text;
  notes.given3 = reader.person.given3Text;
  notes.surname = reader.person.surnameText;
  // The note is read into the texts of the block before, which go back when it is written.
  notes.records.swap(out.noteTexts);
  NotesChainTexts(reader.db, record.notesRef, notes.records);
  WriteNotesBlock(out, notes, rin == sheetHusbandRin);
  out.noteTexts.swap(notes.records);
}

}  // namespace

void NotesBlock(ReportOutput& out, PafReader& reader, Rin rin, const PersonRecord& record,
                Rin sheetHusbandRin) {
  if (rin == 0) return;
  // Most persons have no notes: for them the block is the separator and the sizes alone.
  if (record.notesRef == 0) {
    WriteNotesBlock(out, kNoNotes, rin == sheetHusbandRin);
  } else {
    NotesOfPerson(out, reader, rin, record, sheetHusbandRin);
  }
}

}  // namespace treeloom
