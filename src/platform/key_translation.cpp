#include "platform/key_translation.h"

#include <curses.h>

#include "platform/keyboard.h"

namespace treeloom {

namespace {

// The second code of an extended key, or 0 for a curses key the program has no use for.
int ExtendedCode(int cursesKey) {
  if (cursesKey >= KEY_F(1) && cursesKey <= KEY_F(10)) return key::kF1 + (cursesKey - KEY_F(1));
  switch (cursesKey) {
    case KEY_UP: return key::kUp;
    case KEY_DOWN: return key::kDown;
    case KEY_LEFT: return key::kLeft;
    case KEY_RIGHT: return key::kRight;
    case KEY_HOME: case KEY_A1: case KEY_FIND: return key::kHome;
    case KEY_END: case KEY_C1: case KEY_SELECT: return key::kEnd;
    case KEY_PPAGE: case KEY_A3: return key::kPageUp;
    case KEY_NPAGE: case KEY_C3: return key::kPageDown;
    case KEY_IC: return key::kInsert;
    case KEY_DC: return key::kDelete;
    default: return 0;
  }
}

}  // namespace

std::vector<int> KeyTranslator::Translate(int event) {
  if (event > 255) {
    utf8_.Reset();
    if (event == KEY_ENTER) return {key::kEnter};
    if (event == KEY_BACKSPACE) return {key::kBackspace};
    int second = ExtendedCode(event);
    if (second == 0) return {};
    return {key::kExtended, second};
  }
  if (event < 0) return {};
  if (event < 128) {
    utf8_.Reset();
    if (event == '\n' || event == '\r') return {key::kEnter};
    if (event == 127 || event == 8) return {key::kBackspace};
    return {event};
  }
  std::optional<char32_t> codePoint = utf8_.Feed(static_cast<std::uint8_t>(event));
  if (!codePoint) return {};
  // Only letters and signs of the upper half: a typed arrow or note glyph must not act as ESC
  // or Enter through the control bytes that share its glyph.
  std::optional<std::uint8_t> byte = UnicodeToCp437(*codePoint);
  if (!byte || *byte < 128) return {};
  return {*byte};
}

}  // namespace treeloom
