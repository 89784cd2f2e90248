#pragma once
// The terminal's input bytes turned into PC key codes (see keyboard.h). Every escape sequence a
// terminal sends for a key (CSI "ESC [" and SS3 "ESC O", with parameters and modifiers) is read
// to its end, whatever the terminal description says, so no part of one ever acts as a key of
// its own. Kept free of the terminal so the whole table can be tested.

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace treeloom {

class KeyTranslator {
 public:
  // byte: one byte of terminal input (0..255). Returns the PC codes it completes: none (inside a
  // sequence, or a key without a PC code), one code, or 0 and the second code of an extended
  // key. A modified key (Shift, Ctrl, Alt with an arrow, Home, F1, ...) gives its plain key's
  // codes. A character typed in UTF-8 gives its code page 437 bytes as TransliterateToCp437
  // has them (latin_letters.h), and nothing for a character without any.
  std::vector<int> Translate(int byte);
  // True while a started escape sequence waits for its next byte.
  bool InSequence() const { return state_ != State::kGround; }
  // No byte came within the escape delay: a lone ESC is the ESC key; a sequence cut short is
  // dropped.
  std::vector<int> Pause();

 private:
  enum class State { kGround, kEscape, kCsi, kCsiConsole, kSs3 };

  std::vector<int> Ground(int byte);
  std::vector<int> EndSequence(char final);

  State state_ = State::kGround;
  std::string parameters_;  // the bytes between the introducer and the final byte
  bool overlong_ = false;   // more parameter bytes than any key sends: ignored when complete
  Utf8Decoder utf8_;
};

}  // namespace treeloom
