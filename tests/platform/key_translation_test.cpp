#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_translation.h"
#include "platform/keyboard.h"

namespace treeloom {
namespace {

TEST(KeyTranslationTest, TerminalEventsBecomePcKeyCodes) {
  struct {
    const char* name;
    std::vector<int> events;
    std::vector<int> codes;
  } cases[] = {
      {"carriage return", {'\r'}, {13}},
      {"line feed", {'\n'}, {13}},
      {"keypad enter", {KEY_ENTER}, {13}},
      {"escape", {27}, {27}},
      {"backspace key", {KEY_BACKSPACE}, {8}},
      {"delete byte as backspace", {127}, {8}},
      {"control-h", {8}, {8}},
      {"tab", {9}, {9}},
      {"letters and digits", {'a', 'Z', '0'}, {'a', 'Z', '0'}},
      {"F1", {KEY_F(1)}, {0, 59}},
      {"F2", {KEY_F(2)}, {0, 60}},
      {"F10", {KEY_F(10)}, {0, 68}},
      {"page down", {KEY_NPAGE}, {0, 81}},
      {"page up", {KEY_PPAGE}, {0, 73}},
      {"arrows", {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}, {0, 72, 0, 80, 0, 75, 0, 77}},
      {"home and end", {KEY_HOME, KEY_END}, {0, 71, 0, 79}},
      {"insert and delete", {KEY_IC, KEY_DC}, {0, 82, 0, 83}},
      {"keypad corners", {KEY_A1, KEY_A3, KEY_C1, KEY_C3}, {0, 71, 0, 73, 0, 79, 0, 81}},
      {"keys without a PC code", {KEY_F(11), KEY_MOUSE, KEY_B2}, {}},
      {"e acute", {0xC3, 0xA9}, {130}},
      {"u umlaut and sharp s", {0xC3, 0xBC, 0xC3, 0x9F}, {129, 225}},
      {"no-break space", {0xC2, 0xA0}, {255}},
      {"double line", {0xE2, 0x95, 0x90}, {205}},
      {"euro sign, not in the code page", {0xE2, 0x82, 0xAC}, {}},
      // Glyphs of control bytes must not act as those keys: a typed arrow is no ESC.
      {"left arrow glyph", {0xE2, 0x86, 0x90}, {}},
      {"note glyph", {0xE2, 0x99, 0xAA}, {}},
      {"house glyph", {0xE2, 0x8C, 0x82}, {}},
      {"broken sequence, then a letter", {0xC3, 'x'}, {'x'}},
      {"function key inside a sequence", {0xC3, KEY_F(1), 0xA9}, {0, 59}},
  };
  for (const auto& c : cases) {
    KeyTranslator translator;
    std::vector<int> codes;
    for (int event : c.events) {
      for (int code : translator.Translate(event)) codes.push_back(code);
    }
    EXPECT_EQ(codes, c.codes) << c.name;
  }
}

}  // namespace
}  // namespace treeloom
