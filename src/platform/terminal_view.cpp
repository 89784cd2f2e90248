/*
 * Draws the text screen through curses, repainting as little as it can. Start picks the colour
 * model and must come first, as Render does nothing while the view is inactive. Render compares
 * the screen's version with the one last drawn, and DrawGrid then draws the rows that drawnRows_
 * reports. Clearing drawn_ forces a full repaint at the next Render.
 */
#include "platform/terminal_view.h"

#include <curses.h>

#include <csignal>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal_palette.h"

namespace treeloom {

void TerminalView::Start() {
  active_ = true;
  // Bells rung before the start count as already heard, so the first Render does not repeat them.
  bellsRung_ = screen_.BellCount();
  if (!has_colors() || start_color() != OK) return;
  // Both limits matter: 16 colours with only 64 pairs fall back to the 8-colour model.
  sixteenColors_ = COLORS >= 16 && COLOR_PAIRS >= ColorPairsNeeded(true);
  if (!sixteenColors_ && COLOR_PAIRS < ColorPairsNeeded(false)) return;
  colors_ = true;
  // Pair 0 is black on black; every other pair is foreground + width * background.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  const int width = sixteenColors_ ? 16 : 8;
  // The numbering must match MapCellColors: with width 16, pair 73 is foreground 9 on background
  // 4.
  for (int pair = 1; pair < ColorPairsNeeded(sixteenColors_); ++pair) {
    init_pair(static_cast<short>(pair), static_cast<short>(pair % width),
              static_cast<short>(pair / width));
  }
}

void TerminalView::Beep() {
  if (active_) beep();
}

void TerminalView::RenderWhileWorking(long long now) {
  if (active_ && throttle_.Changed(now)) Render();
}

void TerminalView::Suspend() {
  if (!active_) return;
  endwin();
  // The stop itself is the system's default action; whatever handler was set comes back after.
  struct sigaction stop {};
  struct sigaction previous {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  raise(SIGTSTP);  // returns once the shell continues the program (fg)
  sigaction(SIGTSTP, &previous, nullptr);
  // The first refresh after endwin puts the terminal back into curses mode.
  refresh();
  Invalidate();
}

void TerminalView::Render() {
  if (!active_) return;
  // Comes before the early returns, so the throttle stops waiting even when nothing needs drawing.
  throttle_.Drawn();
  // Handled ahead of the size and version tests, so a bell sounds even when no cell changed;
  // several bells since the last call give one beep.
  if (screen_.BellCount() != bellsRung_) {
    bellsRung_ = screen_.BellCount();
    beep();
  }
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    // Shown once per size, since Invalidate clears the flag after a resize and the new
    // measurements are then printed.
    if (!tooSmallShown_) ShowTooSmall();
    return;
  }
  if (tooSmallShown_) {
    tooSmallShown_ = false;
    drawn_ = false;
  }
  if (drawn_ && screen_.Version() == drawnVersion_) return;
  if (!drawn_) {
    clear();  // after a resize: repaint the whole terminal, outside the grid too
    drawnRows_.Forget();
  }
  DrawGrid();
  drawn_ = true;
  drawnVersion_ = screen_.Version();
}

void TerminalView::DrawGrid() {
  for (int row : drawnRows_.Changed(screen_)) {
    DrawRow(row);
    drawnRows_.Drawn(screen_, row);
  }
  // Screen positions count from 1, curses from 0; curs_set undoes the hiding done by ShowTooSmall.
  move(screen_.Row() - 1, screen_.Column() - 1);
  curs_set(1);
  refresh();
}

void TerminalView::DrawRow(int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = screen_.At(row, column);
    char32_t glyph = Cp437ToUnicode(cell.ch);
    // A glyph of 0 would end the string at once, so it becomes a space.
    wchar_t text[2] = {static_cast<wchar_t>(glyph == 0 ? U' ' : glyph), L'\0'};
    attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (colors_) {
      TerminalColors colors = MapCellColors(cell, sixteenColors_);
      if (colors.bold) attributes |= A_BOLD;
      pair = static_cast<short>(colors.pair);
    } else if ((cell.fg & 8) != 0) {
      attributes |= A_BOLD;
    }
    cchar_t shown;
    setcchar(&shown, text, attributes, pair, nullptr);
    // The bottom-right cell reports an error (the cursor cannot move past it) but is drawn.
    mvadd_wch(row - 1, column - 1, &shown);
  }
}

void TerminalView::ShowTooSmall() {
  tooSmallShown_ = true;
  attr_t attributes = A_BOLD;
  short pair = 0;
  if (colors_) pair = static_cast<short>(MapCellColors(Cell{' ', 15, 0, false}, sixteenColors_).pair);
  attr_set(attributes, pair, nullptr);
  clear();
  std::string lines[] = {
      "TREELOOM needs a terminal of at least 80 x 25.",
      "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Please make the window larger.",
  };
  int row = 0;
  for (const std::string& line : lines) {
    // Wraps by hand: at 20 columns the last line, 30 characters long, takes two rows. Without the
    // COLS > 0 test a zero step would never end the loop.
    for (std::size_t start = 0; COLS > 0 && start < line.size() && row < LINES; start += COLS) {
      mvaddnstr(row++, 0, line.c_str() + start, COLS);
    }
  }
  attr_set(A_NORMAL, 0, nullptr);
  curs_set(0);
  refresh();
}

}  // namespace treeloom
