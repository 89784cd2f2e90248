// The GEDCOM reader and converter of ged2paf on any bytes: malformed input is a GedcomError (or
// a ConversionError), never a crash; a file it converts the PAF writer can always write; and
// no converted text carries the bytes 0 and 1 that separate the lines of a note.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gedcom/character_set.h"
#include "gedcom/converter.h"
#include "gedcom/gedcom_reader.h"
#include "pafwriter/paf_writer.h"

namespace treeloom::fuzz {
namespace {

void ConvertCharacters(std::string_view bytes) {
  using gedcom::CharacterSet;
  for (const CharacterSet set : {CharacterSet::Ansel, CharacterSet::Utf8, CharacterSet::Ascii,
                                 CharacterSet::IbmPc, CharacterSet::Ansi}) {
    const std::string text = gedcom::ToCodePage437(bytes, set);
    Check(text.find_first_of(std::string_view("\0\1", 2)) == std::string::npos,
          "a converted text holds a note separator");
  }
  gedcom::CodePage437ToUtf8(bytes);
  gedcom::Utf16ToUtf8(bytes);
}

void Convert(std::string_view bytes) {
  gedcom::Conversion conversion;
  try {
    conversion = gedcom::ConvertGedcom(bytes);
  } catch (const gedcom::GedcomError&) {
    return;
  } catch (const gedcom::ConversionError&) {
    return;
  }
  try {
    pafwriter::BuildPafFiles(conversion.description);
  } catch (const pafwriter::PafWriteError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Check(false, "the PAF writer refuses a converted file");
  }
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  treeloom::fuzz::ConvertCharacters(bytes);
  treeloom::fuzz::Convert(bytes);
  return 0;
}
