#pragma once
// The BOOK's body, generation by generation: the queue of persons, the
// generation headings, and the line writer of the children lists with its numbered margin.

#include <optional>
#include <string>

#include "book/book_state.h"

namespace treeloom {

// The rule above and below each generation heading.
inline constexpr const char* kGenerationRule = "*************************";
// The longest line of a children-list entry, after its 7-character margin.
inline constexpr std::size_t kEntryWidth = 57;
inline constexpr int kMaxGenerations = 99;

// "      FIRST GENERATION", "      SECOND GENERATION" ... "      TWELFTH GENERATION" (the
// eleventh spelt "ELEVENETH"), then the ordinal in capital words up to "NINETY-NINTH".
std::string GenerationHeading(int generation);

// Writes the BOOK body from the base person on: the first heading and the base person's
// paragraph, then every queued person with ContinueFlag "Y" of a generation up to
// GenerationCount, each new generation under its heading on a new page.
void GenerationWalk(BookState& state, Rin baseRin);

// Appends the QueueRecord of rin with the current PersonNumber and QueueGeneration, and
// remembers that number as rin's.
void EnqueuePerson(BookState& state, char continueFlag, Rin rin);
// The number rin was given in this BOOK, or nothing when rin has none yet.
std::optional<long> NumberGiven(const BookState& state, Rin rin);

// The left margin of one children-list line: seven blanks after the first line; on the first
// the "+" of a continued child (else a blank), PersonNumber right-aligned in five columns and a
// blank. In the HTML form the number (with the "+", a link to the child's paragraph).
void WriteNumberMargin(MarkupSink& out, BookState& state);
// The margin as the text form writes it.
std::string NumberMargin(BookState& state);
// The link names of person number n's paragraph and of its children-list entry.
std::string ParagraphAnchor(long number);
std::string EntryAnchor(long number);
// Writes LineBuffer as lines of at most 57 characters (BreakLine), each after NumberMargin,
// and empties it; an empty LineBuffer writes nothing. Not numbered: seven blanks before every
// line. In the HTML form a numbered entry is named by its number, and the last of linkWords in
// it leads to linkTarget.
void WrapLine(BookState& state, bool numbered = true, std::string_view linkWords = {},
              std::string_view linkTarget = {});

// Appends the name of the current person as the BOOK writes it to text: AppendName, Book
// variant, with the line flags of the part being written.
void AppendBookName(BookState& state, std::string& text);
// Shows name on the progress row of the screen, after "Processing Individual:".
void ShowProgressName(BookState& state, std::string_view name);
// Enters the current person in the index, when the BOOK has one, under IndexNumber (nothing
// when it gives none). A spouse a paragraph names whose entry repeats the one his child's list
// line made word for word is counted on that line instead (CountRepeatEntry).
void EnterInIndex(BookState& state);
// The number of the index entry a name formatted now gets, or nothing: in a children list the
// number just given; in a paragraph's marriages, and anywhere before the first child is
// numbered, the paragraph's number.
std::optional<long> IndexNumber(const BookState& state);

}  // namespace treeloom
