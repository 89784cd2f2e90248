#pragma once
// The terminal as a view of the text screen: the 80 x 25 grid drawn at the top-left corner, each
// byte as its code page 437 glyph (so no byte of the grid ever reaches the terminal as a control
// character), in the cell's colours, with the cursor where the screen placed it. Needs a terminal
// set up by TerminalSession.

#include <cstdint>

#include "platform/drawn_rows.h"
#include "platform/redraw_throttle.h"
#include "platform/text_screen.h"

namespace treeloom {

class TerminalView {
 public:
  explicit TerminalView(const TextScreen& screen) : screen_(screen) {}

  // Chooses the colour model once the terminal is set up: 16 colours where the terminal has
  // them, else 8 with bold for the bright ones, else none.
  void Start();
  // The terminal has been given back: Render and Beep do nothing from now on.
  void Stop() { active_ = false; }
  bool Active() const { return active_; }
  // Brings the terminal up to date: draws the rows that changed and the cursor (everything
  // after Invalidate) and rings the bell for bells rung since the last call. A terminal smaller
  // than the grid shows a message asking for a larger one instead.
  void Render();
  // A change of the grid at now (the clock's milliseconds) while work goes on: Render once the
  // changes not yet shown have waited the redraw interval (RedrawThrottle).
  void RenderWhileWorking(long long now);
  // Forgets what the terminal shows (after a resize), so the next Render draws everything.
  void Invalidate() {
    drawn_ = false;
    tooSmallShown_ = false;
  }
  // Rings the terminal's bell at once.
  void Beep();
  // Ctrl-Z: gives the terminal back in its normal mode and stops the program, as the shell's job
  // control does; when the shell resumes it, takes the terminal again and redraws everything.
  void Suspend();

 private:
  void DrawGrid();
  void DrawRow(int row);
  void ShowTooSmall();

  const TextScreen& screen_;
  bool active_ = false;
  bool drawn_ = false;
  bool tooSmallShown_ = false;
  std::uint64_t drawnVersion_ = 0;
  DrawnRows drawnRows_;
  RedrawThrottle throttle_;
  int bellsRung_ = 0;
  bool colors_ = false;
  bool sixteenColors_ = false;
};

}  // namespace treeloom
