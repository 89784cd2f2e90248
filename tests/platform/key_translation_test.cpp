/*
 * Runs terminal input through a KeyTranslator and compares the PC codes that come out. Codes does
 * the work for both tests: it passes a burst byte by byte, then calls Pause if a sequence is still
 * open, so the split into bursts in a table row stands for the passing of time. An ordinary key
 * gives one code, and an extended key gives 0 followed by its number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_translation.h"
#include "platform/keyboard.h"

namespace treeloom {
namespace {

// Feeds each burst of bytes as the terminal delivers it, with the escape delay passing after
// each burst, and collects the PC codes.
std::vector<int> Codes(const std::vector<std::string>& bursts) {
  // One translator serves the whole row, so state left by one burst can affect the next.
  KeyTranslator translator;
  std::vector<int> codes;
  for (const std::string& burst : bursts) {
    for (char byte : burst) {
      // Where char is signed, byte 0xC3 would arrive as -61; the cast makes it 195.
      for (int code : translator.Translate(static_cast<unsigned char>(byte))) codes.push_back(code);
    }
    // The bursts "\x1b" and "x" give 27 here and then 'x', while both bytes in one burst are an
    // Alt key and give nothing. A sequence cut short, such as \x1b[1;5, is dropped here without a
    // code.
    if (translator.InSequence()) {
      for (int code : translator.Pause()) codes.push_back(code);
    }
  }
  return codes;
}

// A UTF-8 letter becomes one code page byte where the page has it: \xC3\xA9 gives 130. A letter
// the page lacks may turn into several codes, as the euro sign does, or into none. An ESC inside a
// character drops that character: \xC3\x1bOP\xA9 gives F1 as 0, 59 and nothing for the bytes
// around it.
TEST(KeyTranslationTest, OrdinaryBytesBecomePcKeyCodes) {
  struct {
    const char* name;
    std::vector<std::string> bursts;
    std::vector<int> codes;
  } cases[] = {
      {"carriage return and line feed", {"\r", "\n"}, {13, 13}},
      {"delete byte and control-h as backspace", {"\x7f\x08"}, {8, 8}},
      {"tab, control-c", {"\t\x03"}, {9, 3}},
      {"letters and digits", {"aZ0"}, {'a', 'Z', '0'}},
      // Code 0 would start an extended key: ";" after it would be F1.
      {"NUL of ctrl-space, then a key", {std::string("\0;", 2)}, {';'}},
      {"e acute", {"\xC3\xA9"}, {130}},
      {"u umlaut and sharp s", {"\xC3\xBC\xC3\x9F"}, {129, 225}},
      {"no-break space", {"\xC2\xA0"}, {255}},
      {"double line", {"\xE2\x95\x90"}, {205}},
      // Letters the code page lacks, as the converter writes them.
      {"A acute, s acute", {"\xC3\x81\xC5\x9B"}, {'A', 's'}},
      {"u with diaeresis and macron", {"\xC7\x96"}, {129}},
      {"OE ligature, euro sign", {"\xC5\x92\xE2\x82\xAC"}, {'O', 'E', 'E', 'U', 'R'}},
      {"a Chinese letter, none", {"\xE4\xB8\xAD"}, {}},
      // Glyphs of control bytes must not act as those keys: a typed arrow is no ESC.
      {"left arrow glyph", {"\xE2\x86\x90"}, {}},
      {"note glyph", {"\xE2\x99\xAA"}, {}},
      {"broken sequence, then a letter", {"\xC3x"}, {'x'}},
      {"function key inside a UTF-8 sequence", {"\xC3\x1bOP\xA9"}, {0, 59}},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(c.bursts), c.codes) << c.name;
}

// The final byte of a sequence, or the number before it, chooses the key, and a modifier is left
// out: \x1b[1;5C gives the same 0, 77 as \x1b[C. A sequence without a PC code must still be
// consumed to its end, or its tail would come out as typed text.
TEST(KeyTranslationTest, EscapeSequencesAreReadWhole) {
  struct {
    const char* name;
    std::vector<std::string> bursts;
    std::vector<int> codes;
  } cases[] = {
      {"lone ESC after the delay", {"\x1b"}, {27}},
      {"two ESC keys", {"\x1b", "\x1b"}, {27, 27}},
      {"ESC ESC in one burst", {"\x1b\x1b"}, {27, 27}},
      {"ESC, then a letter later", {"\x1b", "x"}, {27, 'x'}},
      {"ESC then Enter at once", {"\x1b\r"}, {27, 13}},
      {"Alt with a letter is no key", {"\x1b" "x"}, {}},
      {"arrows, normal mode", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, {0, 72, 0, 80, 0, 77, 0, 75}},
      {"arrows, application mode", {"\x1bOA\x1bOB\x1bOC\x1bOD"}, {0, 72, 0, 80, 0, 77, 0, 75}},
      {"home and end by letter", {"\x1b[H\x1b[F\x1bOH\x1bOF"}, {0, 71, 0, 79, 0, 71, 0, 79}},
      {"home and end by number", {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~"}, {0, 71, 0, 79, 0, 71, 0, 79}},
      {"insert, delete, page up, page down", {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"},
       {0, 82, 0, 83, 0, 73, 0, 81}},
      {"F1 to F4", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {0, 59, 0, 60, 0, 61, 0, 62}},
      {"F1 to F4 numbered", {"\x1b[11~\x1b[14~"}, {0, 59, 0, 62}},
      {"F5 to F10", {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"},
       {0, 63, 0, 64, 0, 65, 0, 66, 0, 67, 0, 68}},
      {"F11 and F12", {"\x1b[23~\x1b[24~"}, {0, 133, 0, 134}},
      {"console F1 and F5", {"\x1b[[A\x1b[[E"}, {0, 59, 0, 63}},
      {"ctrl right is right", {"\x1b[1;5C"}, {0, 77}},
      {"shift F1 is F1", {"\x1b[1;2P", "\x1bO2P"}, {0, 59, 0, 59}},
      {"ctrl page down is page down", {"\x1b[6;5~"}, {0, 81}},
      {"rxvt modified keys", {"\x1b[a\x1bOd\x1b[5^\x1b[3$\x1b[7@"}, {0, 72, 0, 75, 0, 73, 0, 83, 0, 71}},
      {"keypad in application mode", {"\x1bOM\x1bOp\x1bOy\x1bOk"}, {13, '0', '9', '+'}},
      {"keys without a PC code", {"\x1b[E\x1b[Z\x1b[25~\x1b[200~\x1b[99;5u"}, {}},
      {"terminal answers and mouse reports", {"\x1b[?1;2c\x1b[<0;3;4M\x1b[12;40R"}, {}},
      {"overlong sequence", {"\x1b[1;2;3;4;5;6;7;8;9;10;11;12C"}, {}},
      {"sequence cut short is dropped", {"\x1b[1;5", "x"}, {'x'}},
      {"ESC inside a sequence starts a new one", {"\x1b[1\x1b[B"}, {0, 80}},
      {"control-c inside a sequence still counts", {"\x1b[\x03"}, {3}},
      {"a burst of keys then text", {"\x1b[H\x1b[F\x1b[2~\x1b[3~ab"}, {0, 71, 0, 79, 0, 82, 0, 83, 'a', 'b'}},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(c.bursts), c.codes) << c.name;
}

}  // namespace
}  // namespace treeloom
