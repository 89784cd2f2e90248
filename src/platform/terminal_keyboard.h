#pragma once
// The keyboard of the terminal: each read first brings the view up to date, so the user sees the
// screen and the cursor where the program waits, then waits for one key without echo.

#include <deque>
#include <vector>

#include "platform/key_translation.h"
#include "platform/keyboard.h"
#include "platform/terminal_view.h"

namespace treeloom {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalView& view) : view_(view) {}
  // Throws ProgramInterrupted for an interrupting signal or Ctrl-C typed.
  int ReadKey() override;
  // Takes what was typed while no key is read, without waiting and without drawing: Ctrl-C is
  // recorded as the interruption, Ctrl-Z stops the program, other keys wait for the next read.
  void PollForInterrupt();

 private:
  // Keeps translated codes for reading, except Ctrl-C (recorded, and the rest dropped) and
  // Ctrl-Z (the program stops until the shell continues it).
  void Take(const std::vector<int>& codes);

  TerminalView& view_;
  KeyTranslator translator_;
  std::deque<int> pending_;  // codes translated and not yet read
};

}  // namespace treeloom
