#include "book/book_notes.h"


#include "format/names.h"
#include "paf/chains.h"

namespace treeloom {
namespace {

constexpr char kLineBreak = 1;
constexpr char kFiller = 0;

}  // namespace

void WriteBookNotes(BookState& state, Rin rin) {
  if (rin == 0) return;
  PafReader& reader = state.reader;
  const PersonRecord record = ReadPerson(reader, rin);
  BuildNameTexts(reader, record);
  if (record.notesRef == 0) return;
  const Settings& settings = state.config.settings;
  const bool blankLine = settings.notesBlankLine == "Y";
  const bool oneLine = settings.notesOneLine == "Y";
  const bool indent = settings.notesIndent == "Y";
  TextOutputFile& out = state.out;
  const CurrentPerson& person = reader.person;

  out.WriteLine({});
  out.Write("----- NOTES FOR " + person.given1Text + person.given2Text + person.given3Text +
            person.surnameText + ":");
  out.WriteLine({});

  bool afterFiller = false;
  char previous = kLineBreak;
  std::string text;
  for (const NotesRecord& note : NotesChain(reader.db, record.notesRef)) {
    for (std::size_t i = 0; i < note.noteText.size(); ++i) {
      const char c = note.noteText[i];
      if (c == kLineBreak) {
        if (i != 0) {
          text += "\r\n";
          if (blankLine) text += "\r\n";
        }
      } else if (c == kFiller) {
        afterFiller = true;
      } else {
        if (previous == kFiller || previous == kLineBreak) {
          if (oneLine) {
            if (previous == kFiller) text += ' ';
            if (c == '*') text += "\r\n";
          }
          if (indent) text += "  ";
          if (!oneLine && previous == kFiller) text += " \r\n";
        }
        if (afterFiller) {
          if (c == ' ') text += "\r\n";
          afterFiller = false;
        }
        text += c;
      }
      previous = c;
    }
  }
  text += "\r\n";
  out.Write(text);
}

}  // namespace treeloom
