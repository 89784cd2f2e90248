// Screen tests of the closing "FINISHED" message.
#include "screens/finished_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fixture.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;

TEST(FinishedScreenTest, ClearsTheProgressLineAndShowsTheWordBlinkingDarkGrey) {
  struct Case {
    FinishedScreen how;
    int tones;
    bool waits;
  } cases[] = {
      {{}, 0, false},            // the sheets
      {{500, false}, 1, false},  // the chart
      {{520, true}, 1, true},    // the BOOK
  };
  for (const Case& c : cases) {
    ConsoleFixture f;
    f.keys.Add("<F9>x");
    f.screen.GotoRowCol(14, 32);
    f.screen.Write("PRINTING PAGE 12");
    ShowFinished(f.console, 7, c.how);
    EXPECT_EQ(f.screen.TextAt(14, 30, 51), "      FINISHED" + std::string(37, ' '));
    EXPECT_EQ(f.screen.At(14, 36).fg, 8);
    EXPECT_TRUE(f.screen.At(14, 36).blink);
    EXPECT_EQ(f.screen.TextColor(), 7);
    ASSERT_EQ(static_cast<int>(f.clock.tones.size()), c.tones);
    if (c.tones == 1) {
      EXPECT_EQ(f.clock.tones[0].hertz, c.how.toneHz);
      EXPECT_EQ(f.clock.tones[0].milliseconds, 400);
    }
    // The wait reads the extended key whole and leaves the next key alone.
    EXPECT_EQ(f.screen.TextAt(25, 1, 25),
              c.waits ? "Press Any Key to Continue" : std::string(25, ' '));
    EXPECT_EQ(f.keys.ReadKey(), c.waits ? 'x' : 0);
  }
}

}  // namespace
}  // namespace treeloom
