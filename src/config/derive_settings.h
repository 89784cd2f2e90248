#pragma once
// The texts and flags the reports use, computed from the settings.

#include "config/settings.h"
#include "paf/reader_texts.h"
#include "platform/text_screen.h"

namespace treeloom {

// Computes copy.derived from copy.settings in the fixed order: the screen colours (applied to screen), Print Size forced to "E", the county suffix, the six flags, the
// event texts and the place preposition. The reports compute their print metrics afterwards.
void DeriveSettings(TextScreen& screen, SettingsCopy& copy);
// The reader's texts of these settings: the about word of the event words, the surname capitals
// and the name order.
ReaderTexts ReaderTextsOf(const DerivedSettings& derived);

}  // namespace treeloom
