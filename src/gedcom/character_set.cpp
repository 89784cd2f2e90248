/*
 * Converts text between the character sets of GEDCOM files, code page 437 and UTF-8. ToCodePage437
 * decodes ANSEL, UTF-8 or ANSI bytes into Unicode characters, joining letters with their combining
 * marks on the way for the first two, and then writes each character in code page 437. ASCII and
 * IBM PC text skips the decoding and only has its control characters blanked. The way out,
 * CodePage437ToUtf8, and Utf16ToUtf8 share one UTF-8 writer. Bad input does not stop a conversion:
 * kReplacement takes its place, except that Utf16ToUtf8 refuses text without a byte order mark.
 */
#include "gedcom/character_set.h"

#include <cctype>
#include <vector>

#include "platform/cp437.h"
#include "platform/latin_letters.h"

namespace treeloom::gedcom {
namespace {

// Stands for input that cannot be decoded, so that a bad byte leaves a trace in the text.
constexpr char32_t kReplacement = 0xFFFD;

// ANSEL bytes 0xA1..0xCF that stand for a character of their own (0 where none is defined).
constexpr char32_t kAnselSpacing[] = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE,  // A1..AA
    0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE,  // AB..B4
    0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1,  // B5..BE
    0x25A0, 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC,  // BF..C8
    0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,                          // C9..CF
};

// ANSEL combining marks 0xE0..0xFE as Unicode combining characters (0 where none is defined).
constexpr char32_t kAnselMarks[] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0..E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8..EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0..F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8..FE
};

// Windows code page 1252 bytes 0x80..0x9F (0 where none is defined); the rest is Latin-1.
constexpr char32_t kAnsiHigh[] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0,
};

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Puts a combining mark on the character before it, or drops it when no letter takes it.
void AddMark(std::vector<char32_t>& out, char32_t mark) {
  // A mark with no character before it has nothing to sit on and is dropped.
  if (out.empty()) return;
  // The composed letter replaces the old one, so a second mark is tried on the result of the
  // first.
  if (char32_t composed = Compose(out.back(), mark)) out.back() = composed;
}

// ANSEL writes marks before their letter and Unicode after it, so marks are held back until the
// next character is out. Marks at the end of the text find no letter and are lost.
std::vector<char32_t> DecodeAnsel(std::string_view text) {
  std::vector<char32_t> out;
  std::vector<char32_t> marks;  // the marks waiting for their letter
  for (unsigned char b : text) {
    if (b >= 0xE0 && b <= 0xFE) {
      if (char32_t mark = kAnselMarks[b - 0xE0]) marks.push_back(mark);
      continue;
    }
    char32_t c = b;
    if (b >= 0xA1 && b <= 0xCF) c = kAnselSpacing[b - 0xA1];
    // Comparing c with b works because no entry of kAnselSpacing equals its own byte; a high byte
    // left unchanged was therefore not in the table.
    if (b >= 0x80 && c == b) c = kReplacement;  // a byte ANSEL does not define
    // Catches the table's gaps, which are 0, and a NUL byte in the text.
    if (c == 0) c = kReplacement;
    out.push_back(c);
    for (char32_t mark : marks) AddMark(out, mark);
    marks.clear();
  }
  return out;
}

// The length of the UTF-8 sequence that lead begins, 0 for a byte that begins none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only spell characters below 0x80 in two bytes;
  // leads from 0xF5 would pass 0x10FFFF.
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2 to 4. For C3 A9
    // that leaves 3, and 3 * 64 + 0x29 gives 0xE9, "é".
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // The length check comes before the loop so that a sequence cut off by the end of the text is
    // never read past it.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    // Refuses characters spelled longer than needed and lone surrogates, which UTF-8 does not
    // allow.
    if (valid && length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
    if (valid && length == 4 && (c < 0x10000 || c > 0x10FFFF)) valid = false;
    if (!valid) {
      out.push_back(kReplacement);
      // Moves on by one byte, not by length, so a good character right after a broken lead is
      // still read.
      ++i;
      continue;
    }
    i += length;
    // Dropped wherever it stands, not only at the start.
    if (c == 0xFEFF) continue;  // a byte order mark
    if (IsCombiningMark(c)) {
      AddMark(out, c);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::vector<char32_t> DecodeAnsi(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (unsigned char b : text) {
    char32_t c = b;
    if (b >= 0x80 && b <= 0x9F) c = kAnsiHigh[b - 0x80] ? kAnsiHigh[b - 0x80] : kReplacement;
    out.push_back(c);
  }
  return out;
}

void AppendCodePage437(std::string& out, char32_t c) {
  // Control characters, tabs and line ends among them, become blanks.
  if (c < 0x20 || c == 0x7F) {
    out += ' ';
    return;
  }
  const std::string bytes = TransliterateToCp437(c);
  // One character may give several bytes or none; the "?" keeps an unwritable one visible.
  out += bytes.empty() ? "?" : bytes;
}

// Expects c to be at most 0x10FFFF, as the decoding in Utf16ToUtf8 ensures. The lead byte takes
// the top bits and each further byte six more: 0xE9 gives C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string CodePage437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Bytes below 0x80 pass unchanged, control characters included.
  for (unsigned char b : text) AppendUtf8(out, b < 0x80 ? b : Cp437ToUnicode(b));
  return out;
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  // The first two bytes settle the byte order.
  const bool little = bytes.substr(0, 2) == "\xFF\xFE";
  if (!little && bytes.substr(0, 2) != "\xFE\xFF") return std::nullopt;
  // Reads two bytes at at, so the caller must check that at + 1 lies within the text.
  auto unit = [&](std::size_t at) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[at]);
    const auto b = static_cast<unsigned char>(bytes[at + 1]);
    return little ? static_cast<char32_t>(b << 8 | a) : static_cast<char32_t>(a << 8 | b);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  // Starts after the byte order mark; an odd last byte is ignored.
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    char32_t c = unit(at);
    if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of 2 skips the low
        // half just used.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    // Still a surrogate here means a half without its partner; the unit after it is then read on
    // its own.
    if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement;
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<CharacterSet> CharacterSetNamed(std::string_view name) {
  std::string upper(name);
  // The cast matters: toupper is undefined for a negative char other than EOF.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (upper == "ANSEL") return CharacterSet::Ansel;
  if (upper == "UTF-8" || upper == "UTF8") return CharacterSet::Utf8;
  if (upper == "ASCII") return CharacterSet::Ascii;
  if (upper == "IBMPC" || upper == "IBM PC" || upper == "CP437") return CharacterSet::IbmPc;
  if (upper == "ANSI" || upper == "WINDOWS-1252" || upper == "CP1252") return CharacterSet::Ansi;
  // The name must match whole, blanks included; the caller decides what an unknown one means.
  return std::nullopt;
}

std::string ToCodePage437(std::string_view text, CharacterSet set) {
  std::string out;
  out.reserve(text.size());
  if (set == CharacterSet::Ascii || set == CharacterSet::IbmPc) {
    for (unsigned char b : text) out += b < 0x20 || b == 0x7F ? ' ' : static_cast<char>(b);
    return out;
  }
  // ANSI is the branch left over, so a set added to CharacterSet would be read as ANSI until it
  // gets its own case.
  const std::vector<char32_t> chars = set == CharacterSet::Ansel  ? DecodeAnsel(text)
                                      : set == CharacterSet::Utf8 ? DecodeUtf8(text)
                                                                  : DecodeAnsi(text);
  for (char32_t c : chars) AppendCodePage437(out, c);
  return out;
}

}  // namespace treeloom::gedcom
