/*
 * Converts between code page 437 bytes, Unicode code points and UTF-8. Cp437ToUnicode is the base:
 * the reverse lookup table is built from it, and the text functions use it to find the glyph of a
 * byte. Control bytes are treated in two ways: the single-byte lookup gives them glyphs, while the
 * conversion of whole texts leaves them as they are, and ControlBytesAsGlyphs replaces them as a
 * step of its own. Utf8Decoder works in the other direction, one byte at a time, and keeps its
 * state between calls.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace treeloom {

namespace {

// Indexed by the byte itself, so the order of the entries is the mapping.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by byte - 128; the row comments give the byte of the first entry in their row.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

using ReverseTable = std::array<std::pair<char32_t, std::uint8_t>, 256>;

// Every glyph with its byte, sorted by code point for a binary search.
ReverseTable BuildReverseTable() {
  ReverseTable table{};
  for (int b = 0; b < 256; ++b) {
    table[b] = {Cp437ToUnicode(static_cast<std::uint8_t>(b)), static_cast<std::uint8_t>(b)};
  }
  // Pairs compare by code point first, which is the order the lower_bound in UnicodeToCp437
  // depends on.
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  if (byte < 32) return kLowGlyphs[byte];
  // 127 lies between the two tables and has a glyph of its own, so it must be tested before the
  // plain ASCII range.
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  return kHighGlyphs[byte - 128];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint) {
  // Built on the first call and kept for later ones.
  static const ReverseTable table = BuildReverseTable();
  auto it = std::lower_bound(table.begin(), table.end(), codePoint,
                             [](const auto& entry, char32_t cp) { return entry.first < cp; });
  // lower_bound stops at the first entry not below the code point, so equality still has to be
  // tested. U+263A gives 1, but U+000A gives nothing, because byte 10 is listed under its glyph.
  if (it == table.end() || it->first != codePoint) return std::nullopt;
  return it->second;
}

std::optional<char32_t> Utf8Decoder::Feed(std::uint8_t byte) {
  // Each continuation byte adds six bits. E2 94 80 goes from 0x2 to 0x94 to 0x2500, and only the
  // third call returns a value.
  if (needed_ > 0 && (byte & 0xC0) == 0x80) {
    value_ = (value_ << 6) | (byte & 0x3F);
    if (--needed_ > 0) return std::nullopt;
    // Rejects overlong forms (C0 80 would give 0, below the minimum 0x80), surrogates and values
    // past the Unicode range. The result is the same empty value as for an unfinished sequence.
    bool valid = value_ >= minimum_ && value_ <= 0x10FFFF && (value_ < 0xD800 || value_ > 0xDFFF);
    if (!valid) return std::nullopt;
    return value_;
  }
  // A byte that does not continue the pending sequence starts afresh.
  needed_ = 0;
  // The interrupting byte is not lost: after C3, the byte 41 drops the pending sequence and
  // returns 'A'. Stray continuation bytes match no branch below and yield nothing.
  if (byte < 0x80) return byte;
  if ((byte & 0xE0) == 0xC0) {
    value_ = byte & 0x1F;
    needed_ = 1;
    minimum_ = 0x80;
  } else if ((byte & 0xF0) == 0xE0) {
    value_ = byte & 0x0F;
    needed_ = 2;
    minimum_ = 0x800;
  } else if ((byte & 0xF8) == 0xF0) {
    value_ = byte & 0x07;
    needed_ = 3;
    minimum_ = 0x10000;
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte and the low six bits, 0x29, into
    // the second.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes are enough for the glyphs of the tables, which all lie below 0x10000.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendCp437AsUtf8(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      // Copied unchanged, control bytes included, so a line feed stays a line feed instead of
      // becoming a glyph.
      out += c;
    } else {
      AppendUtf8(out, Cp437ToUnicode(byte));
    }
  }
}

std::string ControlBytesAsGlyphs(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == 0) {
      // Byte 0 maps to code point 0 in the table, which has nothing to show, so a space keeps its
      // column.
      out += ' ';
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendUtf8(out, Cp437ToUnicode(byte));
    } else {
      // Bytes from 0x80 up belong to multi-byte UTF-8 sequences and must pass through whole.
      out += c;
    }
  }
  return out;
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  // The extra eighth is only an allowance for characters that need two or three bytes; the string
  // still grows if there are more.
  out.reserve(text.size() + text.size() / 8);
  AppendCp437AsUtf8(out, text);
  return out;
}

}  // namespace treeloom
