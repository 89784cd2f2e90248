#pragma once
// The program's use of the real terminal, from set-up to restoration: raw key input without
// echo, quick recognition of ESC, colours, the interruption handlers, and the screen redrawn
// while work goes on. The destructor, or an earlier Close, gives the terminal back in its
// normal mode.

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/terminal_clock.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_view.h"
#include "platform/text_screen.h"

namespace treeloom {

class TerminalSession {
 public:
  // Throws std::runtime_error when the terminal cannot be used (an unknown TERM, for one).
  // Watches screen's changes until Close, to redraw it while no key is read.
  explicit TerminalSession(TextScreen& screen);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  Keyboard& keyboard() { return keyboard_; }
  Clock& clock() { return clock_; }
  // Shows the screen as it is now (before Close, so the last screen reaches the terminal).
  void Render();
  // Restores the terminal; later calls do nothing.
  void Close();

 private:
  TextScreen& screen_;
  TerminalView view_;
  TerminalKeyboard keyboard_;
  TerminalClock clock_;
  void* terminal_ = nullptr;  // the curses screen, kept opaque here
};

}  // namespace treeloom
