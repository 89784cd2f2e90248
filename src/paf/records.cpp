/*
 * Turns the raw bytes of person and marriage records into structs by reading fields at fixed
 * offsets. Each decoder first checks that the span holds a whole record and otherwise returns
 * zeros, so the reads after it need no bounds checks of their own. Decoding a person also writes
 * the sex letter, year texts and notes reference into the caller's current person; the marriage
 * and sibling decoders touch no shared state. Dates stay packed and places stay references, to be
 * made into text later.
 */
#include "paf/records.h"

#include "format/dates.h"
#include "paf/byte_order.h"

namespace treeloom {
namespace {

// INDIV2.DAT field offsets.
constexpr std::size_t kSurnameRef = 0, kGiven1Ref = 2, kGiven2Ref = 4, kGiven3Ref = 6;
constexpr std::size_t kSex = 10, kBirthDate = 11, kBirthPlace = 15, kDeathDate = 35;
constexpr std::size_t kDeathPlace = 39, kBurialPlace = 51;
constexpr std::size_t kNextSiblingRin = 74, kFirstMarriageMrin = 76, kParentsMrin = 78;
// The last person field: bytes 90 and 91 end the 92-byte record, so one size check covers every
// person offset.
constexpr std::size_t kNotesRef = 90;
// MARR2.DAT field offsets.
constexpr std::size_t kHusbandRin = 0, kWifeRin = 2, kFirstChildRin = 4, kMarriageDate = 6;
constexpr std::size_t kMarriagePlace = 10, kHusbandNextMrin = 23, kWifeNextMrin = 25;

// The four references lie two bytes apart, level 1 first: a birth place at offset 15 takes bytes
// 15 to 22.
inline PlaceRefs ReadPlaceRefs(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return {ReadU16(bytes, offset), ReadU16(bytes, offset + 2), ReadU16(bytes, offset + 4),
          ReadU16(bytes, offset + 6)};
}

DateBytes ReadDate(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return {bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]};
}

// Writes sexLetter, the year texts (with yearTexts) and currentNotesRef of person from the
// bytes of a whole record.
[[gnu::always_inline]] inline void WriteCurrentValues(std::span<const std::uint8_t> bytes,
                                                      Variant variant, CurrentPerson& person,
                                                      bool yearTexts) {
  // The string is held at exactly one character and its room reused from person to person. A zero
  // sex byte, as in the all-zero bytes the reader passes for an absent record, gives one NUL
  // character, not an empty string.
  if (person.sexLetter.size() != 1) person.sexLetter.resize(1);
  person.sexLetter[0] = static_cast<char>(bytes[kSex]);
  if (yearTexts) {
    DecodeYearText(bytes.subspan(kBirthDate, 4), variant, person.birthYearText);
    DecodeYearText(bytes.subspan(kDeathDate, 4), variant, person.deathYearText);
  }
  person.currentNotesRef = ReadU16(bytes, kNotesRef);
}

}  // namespace

PersonRecord DecodePerson(std::span<const std::uint8_t> bytes, Variant variant,
                          CurrentPerson& person, bool yearTexts) {
  // The check comes before any write: a short span leaves person holding the values of whoever was
  // decoded before.
  if (bytes.size() < kPersonRecordSize) return {};
  WriteCurrentValues(bytes, variant, person, yearTexts);
  // Every field named and the record returned as it is made, so that it is written once, in
  // the caller's place, with no clearing before and no copy after.
  return {
      .surnameRef = ReadU16(bytes, kSurnameRef),
      .given1Ref = ReadU16(bytes, kGiven1Ref),
      .given2Ref = ReadU16(bytes, kGiven2Ref),
      .given3Ref = ReadU16(bytes, kGiven3Ref),
      .sex = static_cast<char>(bytes[kSex]),
      .birthDate = ReadDate(bytes, kBirthDate),
      .birthPlaceRefs = ReadPlaceRefs(bytes, kBirthPlace),
      .deathDate = ReadDate(bytes, kDeathDate),
      .deathPlaceRefs = ReadPlaceRefs(bytes, kDeathPlace),
      .burialPlaceRefs = ReadPlaceRefs(bytes, kBurialPlace),
      .nextSiblingRin = ReadU16(bytes, kNextSiblingRin),
      .firstMarriageMrin = ReadU16(bytes, kFirstMarriageMrin),
      .parentsMrin = ReadU16(bytes, kParentsMrin),
      .notesRef = ReadU16(bytes, kNotesRef),
  };
}

PersonNameRefs DecodePersonNames(std::span<const std::uint8_t> bytes, Variant variant,
                                 CurrentPerson& person, bool yearTexts) {
  if (bytes.size() < kPersonRecordSize) return {};
  WriteCurrentValues(bytes, variant, person, yearTexts);
  return {
      .surnameRef = ReadU16(bytes, kSurnameRef),
      .given1Ref = ReadU16(bytes, kGiven1Ref),
      .given2Ref = ReadU16(bytes, kGiven2Ref),
      .given3Ref = ReadU16(bytes, kGiven3Ref),
  };
}

// 0 means no further sibling, so a short span ends a walk just as the last child does.
Rin NextSiblingRin(std::span<const std::uint8_t> bytes) {
  return bytes.size() < kPersonRecordSize ? 0 : ReadU16(bytes, kNextSiblingRin);
}

MarriageRecord DecodeMarriage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMarriageRecordSize) return {};
  return {
      .husbandRin = ReadU16(bytes, kHusbandRin),
      .wifeRin = ReadU16(bytes, kWifeRin),
      .firstChildRin = ReadU16(bytes, kFirstChildRin),
      .marriageDate = ReadDate(bytes, kMarriageDate),
      .marriagePlaceRefs = ReadPlaceRefs(bytes, kMarriagePlace),
      .husbandNextMrin = ReadU16(bytes, kHusbandNextMrin),
      .wifeNextMrin = ReadU16(bytes, kWifeNextMrin),
  };
}

}  // namespace treeloom
