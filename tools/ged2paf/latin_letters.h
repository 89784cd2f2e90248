#pragma once
// Latin letters with diacritical marks, and the characters of code page 437: what the converter
// needs to turn ANSEL and Unicode text into the PC character set of the PAF files.

namespace treeloom::ged2paf {

// The letter that base and the combining mark make together (U+0300..U+036F), or 0 when the
// Latin blocks have no such letter.
char32_t Compose(char32_t base, char32_t mark);

// The letter without its outermost mark ("ǖ" gives "ü", "é" gives "e"), or 0 when letter is no
// composed Latin letter.
char32_t BaseOf(char32_t letter);

// The code page 437 byte of a character, or -1 when code page 437 has none.
int CodePage437Byte(char32_t c);
// The character of a code page 437 byte; bytes below 128 are ASCII.
char32_t CodePage437Char(unsigned char byte);

}  // namespace treeloom::ged2paf
