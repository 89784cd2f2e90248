#pragma once
// Delays, speaker tones and the time that has passed. The terminal backend sleeps for real
// (showing the screen first); tests use VirtualClock, which only adds up the time.

namespace treeloom {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Delay(int milliseconds) = 0;
  // A speaker tone of the given frequency for the given time.
  virtual void Tone(int hertz, int milliseconds) = 0;
  // Milliseconds from a fixed moment, never going back.
  virtual long long Milliseconds() const = 0;
};

}  // namespace treeloom
