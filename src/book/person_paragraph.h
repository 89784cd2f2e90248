#pragma once
// Everything the BOOK says about one person: the paragraph (a numbered head, the parents, the
// life events, every marriage with the spouse, the spouse's parents, events and other
// marriages, all on one line of the file for the word processor to wrap), the notes of the
// person and of the first four spouses, and the children lists with their numbers.

#include "book/book_state.h"
#include "paf/records.h"

namespace treeloom {

// The event words of each part (WordSet). With surname first the words lose a leading blank of
// BornText.
const EventWords& BookEventWords(WordSet set, bool surnameFirstOn);

// The three parts for rin. The children lists come only when CurrentGeneration is below
// GenerationCount and GenerationCount is not 1; each child gets the next PersonNumber and a
// record in the queue.
void WritePersonParagraph(BookState& state, Rin rin);

// Writes LineBuffer, which holds the described person's name ending in a blank, with the
// parents of record: ", son of " (or "daughter of", "child of" by RelationSex) the father and
// " and " the mother, then ", ". A mother known alone takes the relationship words herself.
// The parents of the clause before (ParentsNamed) are named again without being read, unless
// they go into the index.
void WriteParentsClause(BookState& state, const PersonRecord& record);
// Writes "son of" (or "daughter of", "child of" by RelationSex, the spouse's) and the text after
// "PARENTS:" or "Parents:" of the spouse's first notes record, up to its first full stop, then
// ", "; nothing when the text holds no colon.
void WriteNotesParents(BookState& state, const PersonRecord& spouse);
// The name part and life events of the person in CurrentPerson (rin 0: an unknown spouse),
// ended by ".".
void WritePersonLine(BookState& state, Rin rin);
// The birth, death and burial of rin, the person in CurrentPerson.
void AppendLifeEvents(BookState& state, Rin rin);
// The sentence of marriage number i (from 1), from CurrentMarriage.
void WriteMarriageSentence(BookState& state, int i);
// Every marriage of the spouse or child rin (record) other than CurrentMrin, with its spouse.
void WriteOtherMarriages(BookState& state, const PersonRecord& record, Rin rin);

}  // namespace treeloom
