#pragma once
// The notes of one person in the BOOK: a heading line and the note text of NOTES2.DAT as plain
// lines, laid out by the three notes options (a blank line after each line break, a paragraph
// as one line, indented paragraphs).

#include "book/book_state.h"

namespace treeloom {

// Nothing for rin 0 or a person without notes. Otherwise ends the current line, writes
// "----- NOTES FOR " with the given names and surname and ":", then the text. The byte before
// a record's first byte is a line break for the note's first record and the previous record's
// last byte for the others. Changes the name texts of the current person to this person's.
void WriteBookNotes(BookState& state, Rin rin);

}  // namespace treeloom
