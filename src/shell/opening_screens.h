#pragma once
// The screens the program opens with: the title screen, and from it the two-page About text and
// the short description that also ships as FILE_ID.DIZ. None of them reads or writes a file.

#include "platform/console.h"

namespace treeloom {

enum class TitleOutcome {
  Continue,  // go on to the start-up and the main menu
  Exit,      // ESC: the program ends now, before any configuration is read
};

// Shows the title screen and handles its key ("I" the description, "A" the About text, either
// case). Leaves the screen cleared; on Exit in colour 15 on background 0.
TitleOutcome TitleScreen(Console& console);
// The About text on two pages; ESC on the first page returns at once.
void AboutScreen(Console& console);
// The description text, then one key.
void FileIdScreen(Console& console);

}  // namespace treeloom
