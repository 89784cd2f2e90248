#pragma once
// When to redraw the terminal while work goes on and no key is read (a long report to the file
// or the printer, the BOOK, the index). Changes are drawn once they have waited the interval:
// a screen built up quickly is shown whole at the next key read or delay, without a half-built
// frame, and a long run is redrawn at most once per interval.

namespace treeloom {

inline constexpr int kRedrawIntervalMs = 50;

class RedrawThrottle {
 public:
  explicit RedrawThrottle(int intervalMs = kRedrawIntervalMs) : interval_(intervalMs) {}
  // The screen changed at now (milliseconds of the clock). True when the changes not yet drawn
  // have waited the interval: the caller draws, and Drawn follows.
  bool Changed(long long now);
  // The screen was drawn, for whatever reason: no change waits any more.
  void Drawn() { waiting_ = false; }

 private:
  int interval_;
  bool waiting_ = false;
  long long since_ = 0;  // when the oldest change not yet drawn was made
};

}  // namespace treeloom
