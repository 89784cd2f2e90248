/*
 * Renders the screen before each wait, so the user sees the current state for the whole delay, and
 * measures time on the steady clock, which changes to the system time do not move.
 */
#include "platform/terminal_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/interrupt.h"

namespace treeloom {

namespace {

// Sleeps in short steps, so that a signal ends the wait soon.
void Sleep(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  // A fixed end keeps steps that oversleep from adding up; a negative time counts as zero.
  const auto end = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  for (;;) {
    // Checked before the time left, so even a zero delay notices an interruption.
    ThrowIfInterrupted();
    auto left = end - Clock::now();
    if (left <= Clock::duration::zero()) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(20)));
  }
}

}  // namespace

void TerminalClock::Delay(int milliseconds) {
  view_.Render();
  Sleep(milliseconds);
}

long long TerminalClock::Milliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void TerminalClock::Tone(int /*hertz*/, int milliseconds) {
  view_.Render();
  view_.Beep();
  Sleep(milliseconds);
}

}  // namespace treeloom
