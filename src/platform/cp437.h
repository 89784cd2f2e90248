#pragma once
// Code page 437, the PC character set of the PAF files and the screens, and its glyphs in
// Unicode: the terminal shows every byte as its glyph, and typed UTF-8 text is turned back into
// bytes of the code page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace treeloom {

// The glyph of a byte, control bytes 1..31 and 127 included (1 is U+263A, 22 U+25AC, 127
// U+2302); byte 0 has none and gives U+0000, which the terminal shows as a blank; 255 is the
// no-break space U+00A0.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is the code point, or nothing when code page 437 has no such glyph.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// Appends the UTF-8 form of a code point of the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char32_t codePoint);

// Text in code page 437 as UTF-8: bytes below 128 stay as they are (line ends, form feeds), the
// others become their glyphs as the screen shows them.
std::string Cp437TextToUtf8(std::string_view text);
// The same, appended to out.
void AppendCp437AsUtf8(std::string& out, std::string_view text);

// UTF-8 text for a message line: every control byte (1..31 and 127, which a terminal would obey)
// becomes its glyph as the screen shows it, byte 0 a blank; everything else stays as it is. A
// name from the data can so never retitle, clear or move the user's terminal.
std::string ControlBytesAsGlyphs(std::string_view utf8);

// Decodes UTF-8 one byte at a time. Feed returns the code point a byte completes; a malformed
// sequence (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF) is
// dropped as a whole.
class Utf8Decoder {
 public:
  std::optional<char32_t> Feed(std::uint8_t byte);
  // True while a started sequence waits for its continuation bytes.
  bool Pending() const { return needed_ > 0; }
  void Reset() { needed_ = 0; }

 private:
  char32_t value_ = 0;
  char32_t minimum_ = 0;
  int needed_ = 0;
};

}  // namespace treeloom
