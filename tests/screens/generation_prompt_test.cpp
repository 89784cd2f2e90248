// Screen tests of the number of generations asked for by the chart and the BOOK.
#include "screens/generation_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fixture.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;

constexpr int kWhiteOnBlue = 15;

TEST(GenerationPromptTest, KeysGiveTheNumberOrNotANumber) {
  struct Case {
    const char* keys;
    int maxGenerations;
    int number;
    int refusals;  // "NOT A NUMBER" shown this many times
  } cases[] = {
      {"7<Enter>", 30, 7, 0},
      {"25<Enter>", 30, 25, 0},
      {"25x", 30, 25, 0},  // any third key confirms two digits
      {"10<Enter>", 30, 10, 0},
      {"30<Enter>", 30, 30, 0},
      {"99<Enter>", 99, 99, 0},
      {"45<Enter>", 99, 45, 0},
      // Above the limit: the confirming key is taken, then the number is asked again.
      {"31<Enter>3<Enter>", 30, 3, 1},
      {"45<Enter>99<Enter>4<Enter>", 30, 4, 2},
      {"0<Enter>7<Enter>", 30, 7, 1},
      {"a5" "3<Enter>", 30, 3, 1},
      {"5a" "3<Enter>", 30, 3, 1},
      {"<Esc><Enter>4<Enter>", 99, 4, 1},
      {"<Enter><Enter>4<Enter>", 99, 4, 1},
      // An extended key is one key: F1 and Enter are one refused entry.
      {"<F1><Enter>9<Enter>", 30, 9, 1},
      {"9<PgDn>8<Enter>", 30, 8, 1},
  };
  for (const Case& c : cases) {
    ConsoleFixture f;
    f.keys.Add(c.keys);
    std::vector<std::string> shown;
    f.clock.onDelay = [&](int) { shown.push_back(f.screen.TextAt(21, 35, 12)); };
    EXPECT_EQ(AskGenerations(f.console, kWhiteOnBlue, c.maxGenerations), c.number) << c.keys;
    EXPECT_EQ(shown, std::vector<std::string>(c.refusals, "NOT A NUMBER")) << c.keys;
    EXPECT_EQ(f.clock.delays, std::vector<int>(c.refusals, 1500)) << c.keys;
    EXPECT_TRUE(f.keys.Empty()) << c.keys;
  }
}

TEST(GenerationPromptTest, PromptEchoAndMessageInTheirPlacesAndColours) {
  ConsoleFixture f;
  f.screen.SetTextColor(3);
  f.keys.Add("x<Enter>12<Enter>");
  std::string echo, message;
  int messageColor = 0;
  f.clock.onDelay = [&](int) {
    echo = f.screen.TextAt(20, 40, 2);
    message = f.screen.TextAt(21, 35, 12);
    messageColor = f.screen.At(21, 35).fg;
  };
  EXPECT_EQ(AskGenerations(f.console, kWhiteOnBlue, 30), 12);
  EXPECT_EQ(f.screen.TextAt(18, 22, 38), "Enter Number of Generations to Descend");
  EXPECT_EQ(f.screen.TextAt(19, 23, 36), "Generation #1 is the base individual");
  EXPECT_EQ(f.screen.TextAt(20, 38, 1), ":");
  EXPECT_EQ(f.screen.At(20, 38).fg, 132 & 15);
  EXPECT_TRUE(f.screen.At(20, 38).blink);
  EXPECT_EQ(f.screen.TextAt(22, 25, 28), "Enter a number from 1 to 30 ");
  EXPECT_EQ(f.screen.At(22, 25).fg, kWhiteOnBlue);
  // The refused entry is blanked while the message shows; Enter itself showed a blank.
  EXPECT_EQ(echo, "  ");
  EXPECT_EQ(message, "NOT A NUMBER");
  EXPECT_EQ(messageColor, 132 & 15);
  // Afterwards the message is gone, the accepted digits stay and the colour is the configured one.
  EXPECT_EQ(f.screen.TextAt(21, 35, 46), std::string(46, ' '));
  EXPECT_EQ(f.screen.TextAt(20, 40, 3), "12 ");
  EXPECT_EQ(f.screen.TextColor(), kWhiteOnBlue);
}

}  // namespace
}  // namespace treeloom
