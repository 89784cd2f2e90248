#include "platform/terminal_session.h"

#include <curses.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/interrupt.h"

namespace treeloom {

namespace {

// The glyphs need a UTF-8 locale; when the user's locale is not one, the built-in C.UTF-8 is
// used for the character type only.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalSession::TerminalSession(TextScreen& screen)
    : screen_(screen), view_(screen), keyboard_(view_), clock_(view_) {
  // Before curses starts, so that curses leaves these signals to the program.
  InstallInterruptHandlers();
  UseUtf8Locale();
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal (TERM=") +
                             (name != nullptr ? name : "") + ")");
  }
  // A terminal that cannot place the cursor (TERM=dumb, a printing terminal) would show the
  // screens as a garble of lines.
  const char* cursorAddress = tigetstr("cup");
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(terminal);
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("the terminal (TERM=") + (name != nullptr ? name : "") +
                             ") cannot place the cursor; a full-screen terminal is needed");
  }
  terminal_ = terminal;
  raw();  // Ctrl-C arrives as a key; no flow control
  noecho();
  // The keyboard reads the bytes of escape sequences itself (see KeyTranslator), so a key the
  // terminal description does not list is still read whole.
  keypad(stdscr, FALSE);
  view_.Start();
  // Ctrl-C typed while a report works arrives as a key that nobody reads: the work asks for it.
  SetInterruptPoll(
      [](void* keyboard) { static_cast<TerminalKeyboard*>(keyboard)->PollForInterrupt(); },
      &keyboard_);
  screen_.SetChangeObserver([this] { view_.RenderWhileWorking(clock_.Milliseconds()); });
}

TerminalSession::~TerminalSession() { Close(); }

void TerminalSession::Render() { view_.Render(); }

void TerminalSession::Close() {
  if (terminal_ == nullptr) return;
  SetInterruptPoll(nullptr, nullptr);
  screen_.SetChangeObserver({});
  view_.Stop();
  endwin();
  delscreen(static_cast<SCREEN*>(terminal_));
  terminal_ = nullptr;
}

}  // namespace treeloom
