#include "platform/terminal_keyboard.h"

#include <curses.h>

#include <csignal>
#include <stdexcept>

#include "platform/interrupt.h"

namespace treeloom {

namespace {
constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
// The terminal is read with a short timeout, so that a signal is seen while waiting.
constexpr int kKeyPollMilliseconds = 50;
// The bytes of one key's escape sequence arrive together; ESC alone is the ESC key.
constexpr int kEscapeDelayMilliseconds = 25;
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
    const bool inSequence = translator_.InSequence();
    timeout(inSequence ? kEscapeDelayMilliseconds : kKeyPollMilliseconds);
    int event = getch();
    std::vector<int> codes;
    if (event == KEY_RESIZE) {
      view_.Invalidate();
      continue;
    }
    if (event == ERR) {
      if (!inSequence) continue;
      codes = translator_.Pause();
    } else {
      codes = translator_.Translate(event);
    }
    Take(codes);
  }
}

void TerminalKeyboard::PollForInterrupt() {
  if (!view_.Active()) return;
  timeout(0);
  for (int event = getch(); event != ERR; event = getch()) {
    if (event == KEY_RESIZE) {
      view_.Invalidate();
      continue;
    }
    Take(translator_.Translate(event));
  }
}

void TerminalKeyboard::Take(const std::vector<int>& codes) {
  for (int code : codes) {
    if (code == kCtrlC) {
      RecordInterrupt(SIGINT);
      return;
    }
    if (code == kCtrlZ) {
      view_.Suspend();
      continue;
    }
    pending_.push_back(code);
  }
}

}  // namespace treeloom
