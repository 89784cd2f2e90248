#include "paf/paf_reader.h"

#include <gtest/gtest.h>

#include <array>

#include "format/names.h"
#include "support/paf_fixture.h"

namespace treeloom {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDescription;
using testing::Named;
using testing::PafFixture;

// Each field of an INDIV2.DAT record set to a distinct value at its offset.
TEST(DecodePersonTest, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, kPersonRecordSize> b{};
  auto put16 = [&](std::size_t at, int value) {
    b[at] = static_cast<std::uint8_t>(value & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  put16(0, 0x8001);  // surname, above 32767
  put16(2, 2);
  put16(4, 3);
  put16(6, 4);
  b[10] = 'F';
  const std::uint8_t birth[] = {0x73, 0xA1, 0xB2, 0x00};
  const std::uint8_t death[] = {0x6D, 0x60, 0x01, 0x01};
  std::copy(std::begin(birth), std::end(birth), b.begin() + 11);
  std::copy(std::begin(death), std::end(death), b.begin() + 35);
  for (int i = 0; i < 4; ++i) {
    put16(15 + 2 * i, 10 + i);
    put16(27 + 2 * i, 99);  // christening place: not decoded
    put16(39 + 2 * i, 20 + i);
    put16(51 + 2 * i, 30 + i);
  }
  put16(74, 41);
  put16(76, 42);
  put16(78, 43);
  put16(90, 0xFFFF);

  CurrentPerson person;
  const PersonRecord r = DecodePerson(b, Variant::Reports, "about ", person);
  EXPECT_EQ(r.surnameRef, 0x8001);
  EXPECT_EQ(r.given1Ref, 2);
  EXPECT_EQ(r.given2Ref, 3);
  EXPECT_EQ(r.given3Ref, 4);
  EXPECT_EQ(r.sex, 'F');
  EXPECT_EQ(r.birthDateText, "12 Mar 1850");
  EXPECT_EQ(r.deathDateText, "about 1750/1751");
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

  DecodePerson(b, Variant::Book, "about ", person);
  EXPECT_EQ(person.deathYearText, "1750");
}

TEST(DecodeMarriageTest, FieldsAtTheirOffsets) {
  std::array<std::uint8_t, kMarriageRecordSize> b{};
  const std::uint8_t bytes[] = {1, 0, 2, 0, 3, 0, 0x76, 0xC0, 0x00, 0x00, 5, 0, 6, 0, 7, 0, 8, 0,
                                9, 9, 9, 9, 9, 0x0B, 0x01, 0x0C, 0x00, 0xEE};
  std::copy(std::begin(bytes), std::end(bytes), b.begin());
  const MarriageRecord m = DecodeMarriage(b, Variant::Reports, "about ");
  EXPECT_EQ(m.husbandRin, 1);
  EXPECT_EQ(m.wifeRin, 2);
  EXPECT_EQ(m.firstChildRin, 3);
  EXPECT_EQ(m.marriageDateText, "before 1900");
  EXPECT_EQ(m.marriagePlaceRefs, (PlaceRefs{5, 6, 7, 8}));
  EXPECT_EQ(m.husbandNextMrin, 0x010B);
  EXPECT_EQ(m.wifeNextMrin, 12);
}

class LoadPersonTest : public ::testing::Test {
 protected:
  static PafDescription Family() {
    PafDescription d;
    pafwriter::PafPerson father = Named("John", "Smith", 'M');
    father.given[1] = "Henry";
    father.birthDate = {1750, 9, 12, DateQualifier::About, 1};
    father.birthPlace.levels = {"Leeds", "York", "England", ""};
    father.deathDate = {1820, 0, 0, DateQualifier::Exact, 0};
    father.deathPlace.levels = {"", "", "", "USA"};
    father.burialPlace.levels = {"Parish of Salem", "", "", ""};
    father.notes = "A note";
    pafwriter::PafPerson child = Named("Mary", "Smith", 'F');
    child.birthDate = {1790, 0, 0, DateQualifier::Exact, 0};
    d.persons = {father, Named("Ann", "Brown", 'F'), child};
    pafwriter::PafFamily family{1, 2, {3}, {}, {}, {}};
    family.marriageDate = {1780, 5, 1, DateQualifier::Exact, 0};
    family.marriagePlace.levels = {"Boston", "Suffolk", "Massachusetts", ""};
    d.families = {family};
    return d;
  }
  PafFixture f{Family()};
  PafReader reader = f.Reader(Variant::Reports);
};

TEST_F(LoadPersonTest, WritesEveryValueOfTheCurrentPerson) {
  f.derived.capitalizeSurnames = true;
  reader.texts.capitalizeSurnames = true;
  const PersonRecord r = LoadPerson(reader, 1);
  const CurrentPerson& p = f.person;
  EXPECT_EQ(p.sexLetter, "M");
  EXPECT_EQ(p.given1Text, "John ");
  EXPECT_EQ(p.given2Text, "Henry ");
  EXPECT_EQ(p.given3Text, "");
  EXPECT_EQ(p.surnameText, "SMITH");
  EXPECT_EQ(p.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(p.birthYearText, "1750/1751");
  EXPECT_EQ(p.deathDateText, "1820");
  EXPECT_EQ(p.deathYearText, "1820");
  EXPECT_EQ(p.birthPlaceText, (PlaceTexts{"Leeds", "York", "England", ""}));
  EXPECT_EQ(p.deathPlaceText, (PlaceTexts{"", "", "", "USA"}));
  EXPECT_EQ(p.burialPlaceText, (PlaceTexts{"Parish Salem(?)", "", "", ""}));
  EXPECT_EQ(p.currentNotesRef, r.notesRef);
  EXPECT_NE(r.notesRef, 0);

  PafReader book = f.Reader(Variant::Book);
  LoadPerson(book, 1);
  EXPECT_EQ(p.birthDateText, "about 12 Sep 1750/17");
  EXPECT_EQ(p.birthYearText, "1750");
  // The BOOK's children lists switch the reader's own about word between two reads.
  book.texts.aboutText = "abt ";
  LoadPerson(book, 1);
  EXPECT_EQ(p.birthDateText, "abt 12 Sep 1750/1751");
  EXPECT_EQ(f.derived.eventWords.aboutText, "about ");
}

TEST_F(LoadPersonTest, DecodingASiblingKeepsTheLoadedTexts) {
  LoadPerson(reader, 1);
  ReadPerson(reader, 3);
  EXPECT_EQ(f.person.given1Text, "John ");
  EXPECT_EQ(f.person.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(f.person.birthPlaceText[0], "Leeds");
  EXPECT_EQ(f.person.sexLetter, "F");
  EXPECT_EQ(f.person.birthYearText, "1790");
  EXPECT_EQ(f.person.deathYearText, "   0");
  EXPECT_EQ(f.person.currentNotesRef, 0);
}

TEST_F(LoadPersonTest, NameTextsAloneChangeOnlyTheNames) {
  LoadPerson(reader, 1);
  const PersonRecord mother = ReadPerson(reader, 2);
  BuildNameTexts(reader, mother);
  EXPECT_EQ(f.person.given1Text, "Ann ");
  EXPECT_EQ(f.person.surnameText, "Brown");
  EXPECT_EQ(f.person.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(f.person.burialPlaceText[0], "Parish Salem(?)");
}

TEST_F(LoadPersonTest, MarriageTextsAreSeparateFromThePerson) {
  const MarriageRecord m = ReadMarriage(reader, 1);
  EXPECT_EQ(m.husbandRin, 1);
  EXPECT_EQ(m.wifeRin, 2);
  EXPECT_EQ(m.firstChildRin, 3);
  EXPECT_EQ(f.marriage.marriageDateText, "");  // reading writes no current value
  LoadMarriageTexts(reader, m);
  EXPECT_EQ(f.marriage.marriageDateText, "1 May 1780");
  EXPECT_EQ(f.marriage.marriagePlaceText, (PlaceTexts{"Boston", "Suffolk", "Massachusetts", ""}));
  LoadPerson(reader, 2);
  EXPECT_EQ(f.marriage.marriageDateText, "1 May 1780");
  EXPECT_EQ(f.marriage.marriagePlaceText[0], "Boston");
}

TEST_F(LoadPersonTest, RecordsTheFileDoesNotHoldReadAsEmpty) {
  for (Rin rin : {0, 4, 32768, 65535}) {
    LoadPerson(reader, 1);
    const PersonRecord r = LoadPerson(reader, rin);
    EXPECT_EQ(r.firstMarriageMrin, 0) << rin;
    EXPECT_EQ(f.person.given1Text, "") << rin;
    EXPECT_EQ(f.person.surnameText, "") << rin;
    EXPECT_EQ(f.person.birthDateText, "") << rin;
    EXPECT_EQ(f.person.birthYearText, "   0") << rin;
    EXPECT_EQ(f.person.birthPlaceText, PlaceTexts{}) << rin;
  }
  const MarriageRecord m = ReadMarriage(reader, 2);
  EXPECT_EQ(m.husbandRin, 0);
  EXPECT_EQ(m.firstChildRin, 0);
}

TEST(PlaceTextsTest, LevelsAreMarkedAndAbsentLevelsEmpty) {
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F')};
  d.persons[0].birthPlace.levels = {"Parish of Leeds", "", "England of", "UK"};
  PafFixture f(d);
  PafReader reader = f.Reader(Variant::Reports);
  LoadPerson(reader, 1);
  EXPECT_EQ(f.person.birthPlaceText, (PlaceTexts{"Parish Leeds(?)", "", "England(?)", "UK"}));
}

TEST(FormatNameTest, ReaderTextsGiveTheCapitalsAndTheNameOrder) {
  pafwriter::PafDescription d;
  d.persons = {testing::Named("", "Smith", 'M')};
  testing::PafFixture f(d);
  f.derived.capitalizeSurnames = true;
  PafReader book = f.Reader(Variant::Book);
  LoadPerson(book, 1);
  EXPECT_EQ(FormatName(book, {true, false}), "[Son] SMITH ");

  PafReader reports = f.Reader(Variant::Reports);
  reports.texts.surnameFirstOn = true;  // the reader's own value, not the settings
  LoadPerson(reports, 1);
  EXPECT_EQ(FormatName(reports, {true, false}), "SMITH, [Son] ");
  EXPECT_FALSE(f.derived.surnameFirstOn);
}

TEST(BuildNameTextsTest, GivenNamesCarryABlankAndAbsentNamesAreEmpty) {
  pafwriter::PafDescription d;
  pafwriter::PafPerson full = testing::Named("John", "McDonald", 'M');
  full.given[1] = "Henry";
  full.given[2] = "Paul";
  d.persons = {full, testing::Named("", "", 'F')};
  testing::PafFixture f(d);
  f.derived.capitalizeSurnames = true;
  PafReader reader = f.Reader(Variant::Reports);

  BuildNameTexts(reader, ReadPerson(reader, 1));
  EXPECT_EQ(f.person.given1Text, "John ");
  EXPECT_EQ(f.person.given2Text, "Henry ");
  EXPECT_EQ(f.person.given3Text, "Paul ");
  EXPECT_EQ(f.person.surnameText, "McDONALD");

  BuildNameTexts(reader, ReadPerson(reader, 2));
  EXPECT_EQ(f.person.given1Text, "");
  EXPECT_EQ(f.person.given2Text, "");
  EXPECT_EQ(f.person.given3Text, "");
  EXPECT_EQ(f.person.surnameText, "");
}

}  // namespace
}  // namespace treeloom
