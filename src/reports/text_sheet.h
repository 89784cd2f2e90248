#pragma once
// The Family Group Sheet in text style (main menu choice 1): the family as running prose, each
// paragraph collected in ParagraphBuffer and written by WrapParagraph at the destination's width.

#include <string>

#include "platform/console.h"
#include "reports/family_sheet_walk.h"

namespace treeloom {

// A paragraph longer than this is written as soon as it passes it.
inline constexpr std::size_t kParagraphWriteLength = 150;

// Main menu choice 1: set-up, the family search, the sheet and the closing steps.
void RunTextSheet(Console& console, const std::string& programDirectory);

// The paragraph of the person in CurrentRin, or in MarriageListMode the spouse tail of a listed
// marriage. The paragraph is written when it passes 150 characters or has no person; otherwise
// it stays open for the parents and marriages.
void PersonParagraph(SheetState& sheet);

// Appends the current person's name (with " (" rin ")" when RINs are included), birth, death
// and burial to buffer.
void PersonSentence(std::string& buffer, PafReader& paf, Rin rin, bool childLine);

// Appends one parent, the father or the mother as the flags say; the RINs tell whether the other
// parent is known, so that a single parent still gets a closed sentence.
void ParentsPhrase(SheetState& sheet, bool fatherPresent, bool motherPresent, Rin fatherRin,
                   Rin motherRin);

// The family's own "MARRIED:" paragraph (Role 2, not in OtherMarriagesMode), or the marriage part
// of listed marriage number, which stays open for its spouse.
void MarriagePhrase(SheetState& sheet, int number);

}  // namespace treeloom
