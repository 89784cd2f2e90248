// The decoding of INDIV2.DAT and MARR2.DAT records: every field read from its offset.
#include "paf/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace treeloom {
namespace {

// Each field of an INDIV2.DAT record set to a distinct value at its offset.
TEST(DecodePersonTest, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, kPersonRecordSize> b{};
  // Stores a 16-bit number low byte first, as the decoder reads it: 0x8001 becomes 0x01 followed
  // by 0x80.
  auto put16 = [&](std::size_t at, int value) {
    b[at] = static_cast<std::uint8_t>(value & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  put16(0, 0x8001);  // surname, above 32767
  put16(2, 2);
  put16(4, 3);
  put16(6, 4);
  b[10] = 'F';
  // The first twelve bits hold the year: 0x73A is 1850 here and 0x6D6 is 1750 below. The last byte
  // of the death date is 1, which adds the second year, 1751.
  const std::uint8_t birth[] = {0x73, 0xA1, 0xB2, 0x00};
  const std::uint8_t death[] = {0x6D, 0x60, 0x01, 0x01};
  std::copy(std::begin(birth), std::end(birth), b.begin() + 11);
  std::copy(std::begin(death), std::end(death), b.begin() + 35);
  for (int i = 0; i < 4; ++i) {
    put16(15 + 2 * i, 10 + i);
    // 99 appears in no expected value, so a decoder that read a place from this block would be
    // noticed.
    put16(27 + 2 * i, 99);  // christening place: not decoded
    put16(39 + 2 * i, 20 + i);
    put16(51 + 2 * i, 30 + i);
  }
  put16(74, 41);
  put16(76, 42);
  put16(78, 43);
  put16(90, 0xFFFF);

  CurrentPerson person;
  // Besides returning the record, the call writes the sex letter, both year texts and the notes
  // reference into the person passed in.
  const PersonRecord r = DecodePerson(b, Variant::Reports, person);
  EXPECT_EQ(r.surnameRef, 0x8001);
  EXPECT_EQ(r.given1Ref, 2);
  EXPECT_EQ(r.given2Ref, 3);
  EXPECT_EQ(r.given3Ref, 4);
  EXPECT_EQ(r.sex, 'F');
  EXPECT_EQ(r.birthDate, (DateBytes{0x73, 0xA1, 0xB2, 0x00}));
  EXPECT_EQ(r.deathDate, (DateBytes{0x6D, 0x60, 0x01, 0x01}));
  EXPECT_EQ(r.birthPlaceRefs, (PlaceRefs{10, 11, 12, 13}));
  EXPECT_EQ(r.deathPlaceRefs, (PlaceRefs{20, 21, 22, 23}));
  EXPECT_EQ(r.burialPlaceRefs, (PlaceRefs{30, 31, 32, 33}));
  EXPECT_EQ(r.nextSiblingRin, 41);
  EXPECT_EQ(r.firstMarriageMrin, 42);
  EXPECT_EQ(r.parentsMrin, 43);
  EXPECT_EQ(r.notesRef, 65535);
  EXPECT_EQ(person.sexLetter, "F");
  EXPECT_EQ(person.birthYearText, "1850");
  EXPECT_EQ(person.deathYearText, "1750/1751");
  EXPECT_EQ(person.currentNotesRef, 65535);
  // DecodePerson writes no texts of its own beyond those four.
  EXPECT_EQ(person.birthDateText, "");
  EXPECT_EQ(person.given1Text, "");

  // The same bytes under the BOOK variant give only the four digits of the first year.
  DecodePerson(b, Variant::Book, person);
  EXPECT_EQ(person.deathYearText, "1750");
}

TEST(DecodeMarriageTest, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, kMarriageRecordSize> b{};
  // Bytes 18 to 22 and byte 27 are filler with nonzero values, so a field read from a shifted
  // offset comes out wrong instead of passing as 0.
  const std::uint8_t bytes[] = {1, 0, 2, 0, 3, 0, 0x76, 0xC0, 0x00, 0x00, 5,    0,    6,    0,
                                7, 0, 8, 0, 9, 9, 9,    9,    9,    0x0B, 0x01, 0x0C, 0x00, 0xEE};
  std::copy(std::begin(bytes), std::end(bytes), b.begin());
  const MarriageRecord m = DecodeMarriage(b);
  EXPECT_EQ(m.husbandRin, 1);
  EXPECT_EQ(m.wifeRin, 2);
  EXPECT_EQ(m.firstChildRin, 3);
  EXPECT_EQ(m.marriageDate, (DateBytes{0x76, 0xC0, 0x00, 0x00}));  // "before 1900"
  EXPECT_EQ(m.marriagePlaceRefs, (PlaceRefs{5, 6, 7, 8}));
  // The two links start at the odd offsets 23 and 25, so they have to be put together from single
  // bytes. 0x0B then 0x01 gives 267.
  EXPECT_EQ(m.husbandNextMrin, 0x010B);
  EXPECT_EQ(m.wifeNextMrin, 12);
}

}  // namespace
}  // namespace treeloom
