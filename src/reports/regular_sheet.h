#pragma once
// The Family Group Sheet in regular style (main menu choice 2): the family as labelled lines in
// fixed columns, printed condensed; lines without data are left out, the birth line never.

#include <string>

#include "config/settings_source.h"
#include "paf/shared_phrases.h"
#include "platform/console.h"
#include "reports/family_sheet_walk.h"

namespace treeloom {

// Main menu choice 2: set-up, the family search, the sheet and the closing steps.
void RunRegularSheet(Console& console, const SettingsSource& source);

// The lines of the person in CurrentRin, or in MarriageListMode the spouse line of a listed
// marriage.
void PersonBlock(SheetState& sheet);

// The date and place line of the loaded marriage, when it has either.
void MarriageLine(SheetState& sheet);

// The "FATHER: " or "MOTHER: " line of the parent rin, whose name texts were just built.
void ParentLine(SheetState& sheet, Parent parent, Rin rin);

}  // namespace treeloom
