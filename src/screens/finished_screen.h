#pragma once
// The closing "FINISHED" message of the reports written to the file or the printer, and of the
// BOOK.

#include "platform/console.h"

namespace treeloom {

struct FinishedScreen {
  int toneHz = 0;            // a tone of 400 ms sounded just before the word; 0 for none
  bool pressAnyKey = false;  // then "Press Any Key to Continue" on row 25 and one key
};

// Clears row 14 from column 30 (the "PRINTING PAGE n" progress line), sounds the tone, writes
// "FINISHED" at row 14, column 36 in dark grey blinking (text colour 24), sets the text colour
// back to characterColor and, with pressAnyKey, waits for a key.
void ShowFinished(Console& console, int characterColor, const FinishedScreen& how);

}  // namespace treeloom
