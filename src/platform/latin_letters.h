#pragma once
// Latin letters with diacritical marks, and the one transliteration into code page 437 that the
// converter uses for the names it writes and the keyboard for the letters typed, so that a name
// is found as the user types it.

#include <string>

namespace treeloom {

// The letter that base and the combining mark make together (U+0300..U+036F), or 0 when the
// Latin blocks have no such letter.
char32_t Compose(char32_t base, char32_t mark);

// The letter without its outermost mark ("ǖ" gives "ü", "é" gives "e"), or 0 when letter is no
// composed Latin letter.
char32_t BaseOf(char32_t letter);

// The code page 437 bytes of a printable character: its own byte, else its letter without the
// marks the code page lacks ("Á" gives "A", "ś" gives "s", "ǖ" gives "ü"), else a near spelling
// ("Œ" gives "OE"); empty for a control character and for a character with none of these.
// Never a byte below 32: the glyphs of the control bytes are no letters.
std::string TransliterateToCp437(char32_t c);

}  // namespace treeloom
