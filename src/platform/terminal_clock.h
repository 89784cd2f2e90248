#pragma once
// Real time for the terminal: a delay shows the screen and then sleeps; a speaker tone becomes
// the terminal's bell, and takes its time as the tone would.

#include "platform/clock.h"
#include "platform/terminal_view.h"

namespace treeloom {

class TerminalClock : public Clock {
 public:
  explicit TerminalClock(TerminalView& view) : view_(view) {}
  // Both throw ProgramInterrupted when an interrupting signal arrives while they wait.
  void Delay(int milliseconds) override;
  void Tone(int hertz, int milliseconds) override;
  long long Milliseconds() const override;

 private:
  TerminalView& view_;
};

}  // namespace treeloom
