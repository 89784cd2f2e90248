#pragma once
// Decoded INDIV2.DAT and MARR2.DAT records; decoding a person also writes the first texts of the
// current person. Dates are kept packed, as stored: their texts are written when a person or
// marriage is loaded (DecodeDate), so a step that follows links builds none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/current_texts.h"
#include "format/dates.h"
#include "format/variant.h"
#include "paf/byte_order.h"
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

// The field layout of the records, and the decoding shared by the decoders below. In the
// header, so that the decoders are made in line where a record is read: every person and
// marriage of a report comes this way.
namespace record_layout {

// INDIV2.DAT field offsets.
constexpr std::size_t kSurnameRef = 0, kGiven1Ref = 2, kGiven2Ref = 4, kGiven3Ref = 6;
constexpr std::size_t kSex = 10, kBirthDate = 11, kBirthPlace = 15, kDeathDate = 35;
constexpr std::size_t kDeathPlace = 39, kBurialPlace = 51;
constexpr std::size_t kNextSiblingRin = 74, kFirstMarriageMrin = 76, kParentsMrin = 78;
constexpr std::size_t kNotesRef = 90;
// MARR2.DAT field offsets.
constexpr std::size_t kHusbandRin = 0, kWifeRin = 2, kFirstChildRin = 4, kMarriageDate = 6;
constexpr std::size_t kMarriagePlace = 10, kHusbandNextMrin = 23, kWifeNextMrin = 25;

inline PlaceRefs ReadPlaceRefs(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return {ReadU16(bytes, offset), ReadU16(bytes, offset + 2), ReadU16(bytes, offset + 4),
          ReadU16(bytes, offset + 6)};
}

inline DateBytes ReadDate(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return {bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]};
}

// Writes the birth and death year texts of person from the bytes of a whole record. One call
// for the two, out of line: the reads of the reports that show no year stay small.
[[gnu::noinline]] inline void WriteYearTexts(std::span<const std::uint8_t> bytes, Variant variant,
                                             CurrentPerson& person) {
  DecodeYearText(bytes.subspan(kBirthDate, 4), variant, person.birthYearText);
  DecodeYearText(bytes.subspan(kDeathDate, 4), variant, person.deathYearText);
}

// Writes sexLetter, the year texts (with yearTexts) and currentNotesRef of person from the
// bytes of a whole record.
[[gnu::always_inline]] inline void WriteCurrentValues(std::span<const std::uint8_t> bytes,
                                                      Variant variant, CurrentPerson& person,
                                                      bool yearTexts) {
  if (person.sexLetter.size() != 1) person.sexLetter.resize(1);
  person.sexLetter[0] = static_cast<char>(bytes[kSex]);
  if (yearTexts) WriteYearTexts(bytes, variant, person);
  person.currentNotesRef = ReadU16(bytes, kNotesRef);
}

}  // namespace record_layout

// Decodes the 92 bytes of an INDIV2.DAT record and writes sexLetter, birthYearText,
// deathYearText and currentNotesRef of person; nothing else of person changes. Without
// yearTexts the two year texts are left as they are.
[[gnu::always_inline]] inline PersonRecord DecodePerson(std::span<const std::uint8_t> bytes,
                                                        Variant variant, CurrentPerson& person,
                                                        bool yearTexts = true) {
  if (bytes.size() < kPersonRecordSize) return {};
  record_layout::WriteCurrentValues(bytes, variant, person, yearTexts);
  // Every field named and the record returned as it is made, so that it is written once, in
  // the caller's place, with no clearing before and no copy after.
  return {
      .surnameRef = ReadU16(bytes, record_layout::kSurnameRef),
      .given1Ref = ReadU16(bytes, record_layout::kGiven1Ref),
      .given2Ref = ReadU16(bytes, record_layout::kGiven2Ref),
      .given3Ref = ReadU16(bytes, record_layout::kGiven3Ref),
      .sex = static_cast<char>(bytes[record_layout::kSex]),
      .birthDate = record_layout::ReadDate(bytes, record_layout::kBirthDate),
      .birthPlaceRefs = record_layout::ReadPlaceRefs(bytes, record_layout::kBirthPlace),
      .deathDate = record_layout::ReadDate(bytes, record_layout::kDeathDate),
      .deathPlaceRefs = record_layout::ReadPlaceRefs(bytes, record_layout::kDeathPlace),
      .burialPlaceRefs = record_layout::ReadPlaceRefs(bytes, record_layout::kBurialPlace),
      .nextSiblingRin = ReadU16(bytes, record_layout::kNextSiblingRin),
      .firstMarriageMrin = ReadU16(bytes, record_layout::kFirstMarriageMrin),
      .parentsMrin = ReadU16(bytes, record_layout::kParentsMrin),
      .notesRef = ReadU16(bytes, record_layout::kNotesRef),
  };
}

// DecodePerson's writes into person, with only the name references of the record decoded.
inline PersonNameRefs DecodePersonNames(std::span<const std::uint8_t> bytes, Variant variant,
                                        CurrentPerson& person, bool yearTexts = true) {
  if (bytes.size() < kPersonRecordSize) return {};
  record_layout::WriteCurrentValues(bytes, variant, person, yearTexts);
  return {
      .surnameRef = ReadU16(bytes, record_layout::kSurnameRef),
      .given1Ref = ReadU16(bytes, record_layout::kGiven1Ref),
      .given2Ref = ReadU16(bytes, record_layout::kGiven2Ref),
      .given3Ref = ReadU16(bytes, record_layout::kGiven3Ref),
  };
}

// The nextSiblingRin of the 92 bytes of an INDIV2.DAT record (0 for fewer bytes); writes no
// current value. For the walks along a marriage's children.
inline Rin NextSiblingRin(std::span<const std::uint8_t> bytes) {
  return bytes.size() < kPersonRecordSize ? 0 : ReadU16(bytes, record_layout::kNextSiblingRin);
}

// Decodes the 28 bytes of a MARR2.DAT record; writes no current value.
inline MarriageRecord DecodeMarriage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMarriageRecordSize) return {};
  return {
      .husbandRin = ReadU16(bytes, record_layout::kHusbandRin),
      .wifeRin = ReadU16(bytes, record_layout::kWifeRin),
      .firstChildRin = ReadU16(bytes, record_layout::kFirstChildRin),
      .marriageDate = record_layout::ReadDate(bytes, record_layout::kMarriageDate),
      .marriagePlaceRefs = record_layout::ReadPlaceRefs(bytes, record_layout::kMarriagePlace),
      .husbandNextMrin = ReadU16(bytes, record_layout::kHusbandNextMrin),
      .wifeNextMrin = ReadU16(bytes, record_layout::kWifeNextMrin),
  };
}

}  // namespace treeloom
