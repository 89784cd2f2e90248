/*
 * Checks the CP437 mapping one character at a time in both directions, then the UTF-8 decoder,
 * then the conversions of whole texts, output files and messages. Single characters are tested by
 * round trip and against fixed pairs. Longer results are compared with spelled-out UTF-8 bytes or
 * with the system's iconv, which serves as an independent reference.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/text_files.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace treeloom {
namespace {

TEST(Cp437Test, EveryByteHasItsOwnGlyphAndNoneIsATerminalControl) {
  for (int b = 0; b < 256; ++b) {
    char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    // The round trip also proves that no two bytes share a glyph, since a shared one could lead
    // back to only one of them.
    EXPECT_EQ(UnicodeToCp437(glyph), std::optional<std::uint8_t>(b)) << "byte " << b;
    // Byte 0 maps to U+0000, itself below 0x20, so the control check would fail for it.
    if (b == 0) continue;
    // C0 and C1 controls and DEL would let text bytes steer the terminal.
    bool control = glyph < 0x20 || (glyph >= 0x7F && glyph <= 0x9F);
    EXPECT_FALSE(control) << "byte " << b << " shows as U+" << std::hex << static_cast<std::uint32_t>(glyph);
  }
}

TEST(Cp437Test, KnownGlyphs) {
  struct {
    int byte;
    char32_t glyph;
  } cases[] = {
      {0, 0x0000},   {1, 0x263A},  {13, 0x266A},  {22, 0x25AC},  {27, 0x2190},
      {65, U'A'},    {126, U'~'},  {127, 0x2302}, {129, 0x00FC}, {130, 0x00E9},
      {158, 0x20A7}, {177, 0x2592}, {196, 0x2500}, {205, 0x2550}, {219, 0x2588},
      {225, 0x00DF}, {254, 0x25A0}, {255, 0x00A0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.byte)), c.glyph) << "byte " << c.byte;
  }
}

TEST(Cp437Test, CharactersOutsideTheCodePageHaveNoByte) {
  // U+0080 and U+00C0 would fit in a byte, yet must not pass through as their own numbers.
  for (char32_t codePoint : {U'\u20AC', U'\u0100', U'\u00C0', U'\U0001F600', U'\u0080'}) {
    EXPECT_FALSE(UnicodeToCp437(codePoint).has_value()) << std::hex << static_cast<std::uint32_t>(codePoint);
  }
}

// Feeds the bytes and collects the code points completed.
std::vector<char32_t> Decode(const std::string& bytes) {
  Utf8Decoder decoder;
  std::vector<char32_t> out;
  for (char byte : bytes) {
    // Feed yields a value only at the byte that completes a character: for C3 A9, nothing at C3
    // and 0xE9 at A9.
    if (auto cp = decoder.Feed(static_cast<std::uint8_t>(byte))) out.push_back(*cp);
  }
  return out;
}

TEST(Cp437Test, Utf8DecodingKeepsWellFormedSequencesAndDropsBrokenOnes) {
  struct {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
  } cases[] = {
      {"ascii", "Ab", {U'A', U'b'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE2\x95\x90", {0x2550}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"stray continuation", "\x80x", {U'x'}},
      {"cut short by a plain byte", "\xC3x", {U'x'}},
      {"cut short by a new lead byte", "\xE2\xC3\xBC", {0xFC}},
      {"overlong", "\xC0\x80\xE0\x80\x80", {}},
      {"surrogate", "\xED\xA0\x80", {}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {}},
  };
  // A byte that breaks a sequence is still decoded itself: in E2 C3 BC the E2 is dropped and C3 BC
  // gives 0xFC.
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.expected) << c.name;
}


// The system's own converter is the reference: iconv -f CP437 -t UTF-8.
std::string IconvFromCp437(const std::string& text) {
  iconv_t converter = iconv_open("UTF-8", "CP437");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no CP437 in iconv>";
  std::string in = text;
  // UTF-8 needs at most four bytes per character, so the output cannot run out of room.
  std::string out(text.size() * 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size(), toLeft = out.size();
  const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return "<iconv failed>";
  // iconv lowers toLeft by what it writes, so the difference is the length produced.
  out.resize(out.size() - toLeft);
  return out;
}

TEST(Cp437Test, TextToUtf8IsWhatIconvMakesOfEveryByte) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  const std::string utf8 = Cp437TextToUtf8(every);
  EXPECT_EQ(utf8, IconvFromCp437(every));
  // Unlike Cp437ToUnicode, which gives 0x266A for 13, whole text keeps its control bytes.
  EXPECT_EQ(utf8.substr(0, 128), every.substr(0, 128));  // CR, LF and form feed as they are
  EXPECT_EQ(Cp437TextToUtf8("M\x81ller\r\n\x0c\xCD"), "M\xC3\xBCller\r\n\x0c\xE2\x95\x90");
}

TEST(Cp437Test, Utf8OutputFileMapsEachByteAsItIsWritten) {
  treeloom::testing::TempDir dir;
  TextOutputFile file = TextOutputFile::Create(dir.File("u.txt"), ByteMapping::Cp437ToUtf8);
  file.Write("Am\x82");
  file.WriteLine("lie");
  file.Write("\x0c");
  file.Close();
  EXPECT_EQ(dir.Read("u.txt"), "Am\xC3\xA9lie\r\n\x0c");
}

TEST(Cp437Test, MessagesShowControlBytesAsGlyphsAndKeepTheRest) {
  EXPECT_EQ(ControlBytesAsGlyphs(std::string("\x1b]0;T\x07\t\r\n\x7f", 10)),
            "\u2190]0;T\u2022\u25CB\u266A\u25D9\u2302");
  // The explicit length keeps the zero byte, where a plain literal would end; it shows as a blank.
  EXPECT_EQ(ControlBytesAsGlyphs(std::string("a\0b", 3)), "a b");
  // The input is already UTF-8, so C3 A9 must not be mapped as two CP437 bytes.
  EXPECT_EQ(ControlBytesAsGlyphs("Am\xC3\xA9lie /home/ann"), "Am\xC3\xA9lie /home/ann");
}

}  // namespace
}  // namespace treeloom
