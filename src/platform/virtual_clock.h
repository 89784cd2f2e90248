#pragma once
// A clock that takes no real time: it records every delay and tone.

#include <functional>
#include <vector>

#include "platform/clock.h"

namespace treeloom {

class VirtualClock : public Clock {
 public:
  struct ToneEvent {
    int hertz;
    int milliseconds;
  };
  void Delay(int milliseconds) override {
    delays.push_back(milliseconds);
    elapsed += milliseconds;
    if (onDelay) onDelay(milliseconds);
  }
  void Tone(int hertz, int milliseconds) override {
    tones.push_back({hertz, milliseconds});
    elapsed += milliseconds;
  }
  // The time the delays and tones took, and what a test added to elapsed.
  long long Milliseconds() const override { return elapsed; }

  // Called during every delay: a test can look at a timed message while it is on the screen.
  std::function<void(int)> onDelay;
  long long elapsed = 0;
  std::vector<int> delays;
  std::vector<ToneEvent> tones;
};

}  // namespace treeloom
