#pragma once
// The walks along the links between records: a person's marriages, a marriage's children, a
// person's notes. Every walk ends at a 0 link, at a link to a record the file does not hold,
// and before any record it has already visited, so a chain that loops back ends too.

#include <string>
#include <string_view>
#include <vector>

#include "paf/paf_database.h"
#include "paf/paf_reader.h"

namespace treeloom {

// The one spouse rule. Person rin of the given sex is the husband of marriage when a man, never
// when a woman, and, for anyone else, when the marriage names rin as its husband.
bool IsHusbandIn(const MarriageRecord& marriage, Rin rin, char sex);
// The partner of person rin in marriage: its wife when rin is its husband (IsHusbandIn), else its
// husband; 0 when the marriage records none.
Rin SpouseIn(const MarriageRecord& marriage, Rin rin, char sex);
// The MRINs of person rin's marriages in chain order, from firstMarriageMrin on, each marriage
// followed by the link of the person's role in it (husbandNextMrin when IsHusbandIn, else
// wifeNextMrin). Writes no current value.
std::vector<Mrin> PersonMarriageChain(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin,
                                      char sex);
// One marriage of a person's chain: its MRIN and its record as the walk read it.
struct ChainMarriage {
  Mrin mrin = 0;
  MarriageRecord record;
};
// The same chain with each marriage's record, into chain (emptied first): a report that lists
// the marriages of many persons refills one vector and reads no marriage twice.
void PersonMarriageChain(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin, char sex,
                         std::vector<ChainMarriage>& chain);

// The RINs of a marriage's children in chain order, from firstChildRin along nextSiblingRin.
// The current person's sexLetter, year texts and currentNotesRef are the last child's afterwards,
// as when each child is read with ReadPerson (the reports' walks): the chain follows the records'
// sibling links alone, and the last child is read with ReadPerson. A caller that loads the last
// child next (the family sheets, eldest first) passes readLastChild false: the load writes those
// values anew, and the current person is left as it was.
std::vector<Rin> ChildChain(PafReader& reader, Rin firstChildRin, bool readLastChild = true);
// The same chain into chain (emptied first): a report that lists the children of many families
// one family at a time refills one vector.
void ChildChain(PafReader& reader, Rin firstChildRin, bool readLastChild,
                std::vector<Rin>& chain);

// One NOTES2.DAT record of a note chain.
struct NotesRecord {
  NotesRef ref = 0;
  NotesRef nextNotesRef = 0;
  std::string noteText;  // the 254 text bytes, separators 0 and 1 included
};
// The records of a note in chain order, from notesRef along nextNotesRef.
std::vector<NotesRecord> NotesChain(const PafDatabase& db, NotesRef notesRef);
// The text bytes of the same records into texts, in chain order: a report that prints the notes
// of many persons refills one vector, and each text it holds keeps its room.
void NotesChainTexts(const PafDatabase& db, NotesRef notesRef, std::vector<std::string>& texts);
// The position of the first separator of a note's text (a 0 or a 1 byte) at or after from;
// text.size() when none follows. The characters up to it are written as one piece.
std::size_t NextNoteSeparator(std::string_view text, std::size_t from);

}  // namespace treeloom
