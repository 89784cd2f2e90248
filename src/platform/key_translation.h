#pragma once
// The terminal's key events turned into PC key codes (see keyboard.h). Kept free of the terminal
// so the whole table can be tested.

#include <vector>

#include "platform/cp437.h"

namespace treeloom {

class KeyTranslator {
 public:
  // event: one byte of terminal input (0..255) or a curses key code (KEY_F(1), KEY_NPAGE, ...).
  // Returns the PC codes it stands for: none (an unknown key, or a byte inside a UTF-8
  // sequence), one code, or 0 and the second code of an extended key. A character typed in UTF-8
  // gives its code page 437 byte when the code page has the glyph, and nothing otherwise.
  std::vector<int> Translate(int event);

 private:
  Utf8Decoder utf8_;
};

}  // namespace treeloom
