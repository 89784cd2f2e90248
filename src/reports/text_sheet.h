#pragma once
// The Family Group Sheet in text style (main menu choice 1): the family as running prose, each
// paragraph collected in ParagraphBuffer and written by WrapParagraph at the destination's width.

#include <string>

#include "config/settings_source.h"
#include "platform/console.h"
#include "reports/family_sheet_walk.h"

namespace treeloom {

// Main menu choice 1: set-up, the family search, the sheet and the closing steps.
void RunTextSheet(Console& console, const SettingsSource& source);

// The paragraph of the person in CurrentRin, or in MarriageListMode the spouse tail of a listed
// marriage. The paragraph is written when it passes 150 characters or has no person; otherwise
// it stays open for the parents and marriages.
void PersonParagraph(SheetState& sheet);

// The family's own "MARRIED:" paragraph (Role 2, not in OtherMarriagesMode), or the marriage part
// of listed marriage number, which stays open for its spouse.
void MarriagePhrase(SheetState& sheet, int number);

}  // namespace treeloom
