#include "book/book_notes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "format/names.h"
#include "paf/chains.h"
#include "paf/shared_phrases.h"

namespace treeloom {
namespace {

constexpr char kLineBreak = 1;
constexpr char kFiller = 0;

// The end of the run of fillers at from: a record's unused end is one, most of its bytes, so the
// run is passed over eight bytes at a time.
std::size_t EndOfFillers(std::string_view text, std::size_t from) {
  static_assert(kFiller == 0, "eight fillers read as the number 0");
  std::size_t at = from;
  for (std::uint64_t eight = 0; at + sizeof eight <= text.size(); at += sizeof eight) {
    std::memcpy(&eight, text.data() + at, sizeof eight);
    if (eight != 0) break;
  }
  while (at < text.size() && text[at] == kFiller) ++at;
  return at;
}

}  // namespace

void WriteBookNotes(BookState& state, Rin rin) {
  if (rin == 0) return;
  PafReader& reader = state.reader;
  // The heading names him; his first notes record comes with his names.
  ReadPersonNames(reader, rin);
  const NotesRef notesRef = reader.person.currentNotesRef;
  if (notesRef == 0) return;
  const Settings& settings = state.config.settings;
  const bool blankLine = settings.notesBlankLine == "Y";
  const bool oneLine = settings.notesOneLine == "Y";
  const bool indent = settings.notesIndent == "Y";
  MarkupSink& out = state.out;
  const CurrentPerson& person = reader.person;

  out.LineEnd();
  out.Open(Block::Notes);
  out.Open(Block::Line);
  out.Words("----- NOTES FOR ");
  out.Words(JoinedNameTexts(person));
  out.Words(":");
  out.LineEnd();
  out.Close();

  bool afterFiller = false;
  char previous = kLineBreak;
  // The characters of the line being written; each line end writes them out. The line keeps its
  // room for the next notes.
  std::string& text = state.notesLine;
  text.clear();
  auto endLine = [&] {
    out.Words(text);
    text.clear();
    out.LineEnd();
  };
  NotesChainTexts(reader.db, notesRef, state.notesTexts);
  for (const std::string& note : state.notesTexts) {
    const std::string_view noteText = note;
    std::size_t i = 0;
    while (i < noteText.size()) {
      const char c = noteText[i];
      if (c == kLineBreak) {
        if (i != 0) {
          endLine();
          if (blankLine) endLine();
        }
        previous = c;
        ++i;
        continue;
      }
      if (c == kFiller) {
        afterFiller = true;
        previous = c;
        // The rest of a run of fillers (a record's unused end) changes nothing.
        i = EndOfFillers(noteText, i);
        continue;
      }
      if (previous == kFiller || previous == kLineBreak) {
        if (oneLine) {
          if (previous == kFiller) text += ' ';
          if (c == '*') endLine();
        }
        if (indent) text += "  ";
        if (!oneLine && previous == kFiller) {
          text += ' ';
          endLine();
        }
      }
      if (afterFiller) {
        if (c == ' ') endLine();
        afterFiller = false;
      }
      // The characters up to the next separator follow as they stand.
      const std::size_t end = NextNoteSeparator(noteText, i + 1);
      text.append(noteText.substr(i, end - i));
      previous = noteText[end - 1];
      i = end;
    }
  }
  endLine();
  out.Close();
}

}  // namespace treeloom
