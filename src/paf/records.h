#pragma once
// Decoded INDIV2.DAT and MARR2.DAT records; decoding a person also writes the first texts of the
// current person. Dates are kept packed, as stored: their texts are written when a person or
// marriage is loaded (DecodeDate), so a step that follows links builds none.

#include <array>
#include <cstdint>
#include <span>

#include "format/current_texts.h"
#include "format/variant.h"
#include "paf/paf_database.h"

namespace treeloom {

// A place: four NAME2.DAT references, levels 1 (the smallest place) to 4.
using PlaceRefs = std::array<NameRef, 4>;
// The 4 bytes of a packed date, as the record stores them.
using DateBytes = std::array<std::uint8_t, 4>;

// One decoded INDIV2.DAT record. The RIN is the record number the caller read.
struct PersonRecord {
  NameRef surnameRef = 0, given1Ref = 0, given2Ref = 0, given3Ref = 0;
  char sex = 0;
  DateBytes birthDate{};
  PlaceRefs birthPlaceRefs{};
  DateBytes deathDate{};
  PlaceRefs deathPlaceRefs{};
  PlaceRefs burialPlaceRefs{};
  Rin nextSiblingRin = 0;
  Mrin firstMarriageMrin = 0;
  Mrin parentsMrin = 0;
  NotesRef notesRef = 0;
};

// The name references of an INDIV2.DAT record, all a person named in passing shows.
struct PersonNameRefs {
  NameRef surnameRef = 0, given1Ref = 0, given2Ref = 0, given3Ref = 0;
};

// One decoded MARR2.DAT record.
struct MarriageRecord {
  Rin husbandRin = 0, wifeRin = 0, firstChildRin = 0;
  DateBytes marriageDate{};
  PlaceRefs marriagePlaceRefs{};
  Mrin husbandNextMrin = 0, wifeNextMrin = 0;
};

// Decodes the 92 bytes of an INDIV2.DAT record and writes sexLetter, birthYearText,
// deathYearText and currentNotesRef of person; nothing else of person changes. Without
// yearTexts the two year texts are left as they are.
PersonRecord DecodePerson(std::span<const std::uint8_t> bytes, Variant variant,
                          CurrentPerson& person, bool yearTexts = true);
// DecodePerson's writes into person, with only the name references of the record decoded.
PersonNameRefs DecodePersonNames(std::span<const std::uint8_t> bytes, Variant variant,
                                 CurrentPerson& person, bool yearTexts = true);
// The nextSiblingRin of the 92 bytes of an INDIV2.DAT record (0 for fewer bytes); writes no
// current value. For the walks along a marriage's children.
Rin NextSiblingRin(std::span<const std::uint8_t> bytes);
// Decodes the 28 bytes of a MARR2.DAT record; writes no current value.
MarriageRecord DecodeMarriage(std::span<const std::uint8_t> bytes);

}  // namespace treeloom
