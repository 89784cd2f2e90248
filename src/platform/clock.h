#pragma once
// Delays and speaker tones. The terminal backend sleeps for real (showing the screen first);
// tests use VirtualClock, which only adds up the time.

namespace treeloom {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Delay(int milliseconds) = 0;
  // A speaker tone of the given frequency for the given time.
  virtual void Tone(int hertz, int milliseconds) = 0;
};

}  // namespace treeloom
