#pragma once
// Line input at the cursor with echo and editing: printable keys insert, Backspace and Delete
// remove, Left/Right/Home/End move, Enter ends the line (the cursor then goes to column 1 of
// the next row, as a line end does). Other keys are ignored.

#include <string>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace treeloom {

inline constexpr int kMaxLineInput = 255;

// shownLength: how many cells from the cursor on show a stored value; the first edit blanks
// them, so no tail of the old value stays beside the new one. Enter alone leaves them shown.
std::string ReadLine(TextScreen& screen, Keyboard& keys, int maxLength = kMaxLineInput,
                     std::size_t shownLength = 0);

}  // namespace treeloom
