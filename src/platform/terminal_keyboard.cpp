#include "platform/terminal_keyboard.h"

#include <curses.h>

#include <csignal>
#include <stdexcept>

#include "platform/interrupt.h"

namespace treeloom {

namespace {
constexpr int kCtrlC = 3;
}  // namespace

int TerminalKeyboard::ReadKey() {
  for (;;) {
    ThrowIfInterrupted();
    if (!pending_.empty()) {
      int code = pending_.front();
      pending_.pop_front();
      return code;
    }
    if (!view_.Active()) throw std::logic_error("key read after the terminal was given back");
    view_.Render();
    // The terminal is read with a short timeout, so that a signal is seen while waiting.
    int event = getch();
    if (event == ERR) continue;
    if (event == KEY_RESIZE) {
      view_.Invalidate();
      continue;
    }
    for (int code : translator_.Translate(event)) {
      if (code == kCtrlC) {
        RecordInterrupt(SIGINT);
        break;
      }
      pending_.push_back(code);
    }
  }
}

}  // namespace treeloom
