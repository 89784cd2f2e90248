#pragma once
// The character sets of GEDCOM files and their conversion into code page 437, the character set
// of the PAF files.

#include <optional>
#include <string>
#include <string_view>

namespace treeloom::gedcom {

enum class CharacterSet { Ansel, Utf8, Ascii, IbmPc, Ansi };

// The set a HEAD CHAR value names ("ANSEL", "UTF-8", "ASCII", "IBMPC", "ANSI", any case), or
// nothing for a name the converter does not know.
std::optional<CharacterSet> CharacterSetNamed(std::string_view name);

// Text of the given set as code page 437 bytes. A character that code page 437 lacks becomes its
// letter without the mark ("ő" gives "o", "ǖ" gives "ü"), a near spelling ("Œ" gives "OE"), or
// "?". ANSEL's combining marks stand before their letter, Unicode's after it. Control characters
// become blanks, so no text can carry the bytes 0 and 1 that separate the lines of a note.
std::string ToCodePage437(std::string_view text, CharacterSet set);

// Code page 437 text as UTF-8, for messages on a terminal.
std::string CodePage437ToUtf8(std::string_view text);

// A file that begins with a UTF-16 byte order mark (FF FE or FE FF), as UTF-8 without the mark;
// nothing for any other file. An unpaired surrogate becomes U+FFFD.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes);

}  // namespace treeloom::gedcom
