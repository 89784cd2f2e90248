// Redrawing while work goes on: when the throttle lets a redraw through, and which rows a redraw
// writes.
#include <gtest/gtest.h>

#include "platform/drawn_rows.h"
#include "platform/redraw_throttle.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"

namespace treeloom {
namespace {

TEST(RedrawThrottleTest, ChangesAreDrawnOnceTheyHaveWaitedTheInterval) {
  struct Step {
    long long at;   // milliseconds of the clock at a change of the screen
    bool drawn;     // the throttle lets a redraw through
  };
  const struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"a screen built quickly is left to the key read", {{0, false}, {10, false}, {49, false}}},
      {"work going on is redrawn every 50 ms",
       {{0, false}, {30, false}, {50, true}, {60, false}, {100, false}, {110, true}}},
      {"a change after a quiet spell waits its own interval",
       {{0, false}, {1000, true}, {5000, false}, {5049, false}, {5050, true}}},
  };
  for (const Case& c : cases) {
    RedrawThrottle throttle;
    for (const Step& step : c.steps) {
      const bool drawn = throttle.Changed(step.at);
      EXPECT_EQ(drawn, step.drawn) << c.what << " at " << step.at;
      if (drawn) throttle.Drawn();
    }
  }
}

TEST(RedrawThrottleTest, ADrawForAKeyReadStartsTheWaitAgain) {
  RedrawThrottle throttle;
  EXPECT_FALSE(throttle.Changed(0));
  throttle.Drawn();  // the keyboard drew the screen while waiting for a key
  EXPECT_FALSE(throttle.Changed(60));
  EXPECT_TRUE(throttle.Changed(110));
}

TEST(RedrawThrottleTest, TheVirtualClockNeverLetsARedrawThroughWithoutADelay) {
  // Screen changes take no virtual time: tests of the reports never see a redraw they did not
  // ask for, however much they write.
  VirtualClock clock;
  TextScreen screen;
  RedrawThrottle throttle;
  int draws = 0;
  screen.SetChangeObserver([&] {
    if (throttle.Changed(clock.Milliseconds())) {
      ++draws;
      throttle.Drawn();
    }
  });
  for (int page = 2; page < 500; ++page) screen.Write("PRINTING PAGE " + std::to_string(page));
  EXPECT_EQ(draws, 0);
  clock.Delay(50);
  screen.Write("PRINTING PAGE 500");
  EXPECT_EQ(draws, 1);
}

TEST(DrawnRowsTest, ARedrawWritesOnlyTheRowsThatDiffer) {
  TextScreen screen;
  DrawnRows drawn;
  auto drawAll = [&] {
    for (int row : drawn.Changed(screen)) drawn.Drawn(screen, row);
  };
  EXPECT_EQ(drawn.Changed(screen).size(), 25u);  // nothing drawn yet
  drawAll();
  EXPECT_TRUE(drawn.Changed(screen).empty());

  screen.GotoRowCol(14, 32);
  screen.Write("PRINTING PAGE 2");
  EXPECT_EQ(drawn.Changed(screen), std::vector<int>{14});
  drawAll();
  screen.GotoRowCol(14, 32);
  screen.Write("PRINTING PAGE 2");  // the same text again changes no cell
  EXPECT_TRUE(drawn.Changed(screen).empty());
  screen.SetTextColor(14);
  screen.GotoRowCol(14, 32);
  screen.Write("P");  // another colour is another cell
  EXPECT_EQ(drawn.Changed(screen), std::vector<int>{14});
  drawAll();
  screen.SetTextColor(7);  // the blank row scrolled in has the colours of the rest

  // Scrolling moves the text up: the row it left and the row it reached, not the blank rest.
  screen.GotoRowCol(25, 1);
  screen.LineEnd();
  EXPECT_EQ(drawn.Changed(screen), (std::vector<int>{13, 14}));
  drawAll();
  drawn.Forget();  // the terminal was resized
  EXPECT_EQ(drawn.Changed(screen).size(), 25u);
}

}  // namespace
}  // namespace treeloom
