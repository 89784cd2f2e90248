#pragma once
// Decoded INDIV2.DAT and MARR2.DAT records; decoding a person also writes the first texts of the
// current person.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "format/current_texts.h"
#include "format/variant.h"
#include "paf/paf_database.h"

namespace treeloom {

// A place: four NAME2.DAT references, levels 1 (the smallest place) to 4.
using PlaceRefs = std::array<NameRef, 4>;

// One decoded INDIV2.DAT record. The RIN is the record number the caller read.
struct PersonRecord {
  NameRef surnameRef = 0, given1Ref = 0, given2Ref = 0, given3Ref = 0;
  char sex = 0;
  std::string birthDateText;
  PlaceRefs birthPlaceRefs{};
  std::string deathDateText;
  PlaceRefs deathPlaceRefs{};
  PlaceRefs burialPlaceRefs{};
  Rin nextSiblingRin = 0;
  Mrin firstMarriageMrin = 0;
  Mrin parentsMrin = 0;
  NotesRef notesRef = 0;
};

// One decoded MARR2.DAT record.
struct MarriageRecord {
  Rin husbandRin = 0, wifeRin = 0, firstChildRin = 0;
  std::string marriageDateText;
  PlaceRefs marriagePlaceRefs{};
  Mrin husbandNextMrin = 0, wifeNextMrin = 0;
};

// Decodes the 92 bytes of an INDIV2.DAT record and writes sexLetter, birthYearText,
// deathYearText and currentNotesRef of person; nothing else of person changes. aboutText is
// the qualifier word of "about" dates ("about " or "abt ").
PersonRecord DecodePerson(std::span<const std::uint8_t> bytes, Variant variant,
                          const std::string& aboutText, CurrentPerson& person);
// DecodePerson without the two date texts (birthDateText and deathDateText stay empty): the
// references, links and sex, and the same four values of person. For the steps that follow
// a person's links or read his name or notes reference.
PersonRecord DecodePersonLinks(std::span<const std::uint8_t> bytes, Variant variant,
                               CurrentPerson& person);
// The nextSiblingRin of the 92 bytes of an INDIV2.DAT record (0 for fewer bytes); writes no
// current value. For the walks along a marriage's children.
Rin NextSiblingRin(std::span<const std::uint8_t> bytes);
// Decodes the 28 bytes of a MARR2.DAT record; writes no current value.
MarriageRecord DecodeMarriage(std::span<const std::uint8_t> bytes, Variant variant,
                              const std::string& aboutText);
// DecodeMarriage without the date text and the place references (they stay empty): the
// husband, wife and first child and the two next links. For the walks along a person's
// marriages.
MarriageRecord DecodeMarriageLinks(std::span<const std::uint8_t> bytes);

}  // namespace treeloom
