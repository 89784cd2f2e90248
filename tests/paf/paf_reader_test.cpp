/*
 * Checks how a reader turns person and marriage records into the texts held in the current person
 * and current marriage. ReadPerson decodes a record and writes a few values, LoadPersonTexts and
 * BuildNameTexts fill in texts from that record, and LoadPerson does the whole job. Since these
 * calls write into one shared object, many tests load the father first and then check which of his
 * values a later call replaces, clears or leaves alone. Each reader also has its own text
 * settings, which can be changed without touching the settings it was made from.
 */
#include "paf/paf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/names.h"
#include "support/paf_fixture.h"

namespace treeloom {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDescription;
using testing::Named;
using testing::PafFixture;

// Supplies a small family to the tests: John is person 1, Ann 2 and their daughter Mary 3, joined
// by marriage 1. Number 4 is therefore the first person the file does not hold, and 2 the first
// such marriage.
class LoadPersonTest : public ::testing::Test {
 protected:
  static PafDescription Family() {
    PafDescription d;
    pafwriter::PafPerson father = Named("John", "Smith", 'M');
    father.given[1] = "Henry";
    // The final 1 asks for a second year one later, so this date prints as 1750/1751.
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
  // The fixture has to be declared before the reader, because members are initialized in
  // declaration order and the reader is made from it.
  PafFixture f{Family()};
  PafReader reader = f.Reader(Variant::Reports);
};

TEST_F(LoadPersonTest, WritesEveryValueOfTheCurrentPerson) {
  f.derived.capitalizeSurnames = true;
  // The reader already exists when the test body starts and keeps its own copy of this setting, so
  // changing the derived settings alone would not reach it.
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
  // The BOOK variant cuts the date text at 20 characters. "about 12 Sep 1750/1751" has 22 and
  // loses its last two digits, whereas the same date with "abt " has exactly 20 and stays whole.
  EXPECT_EQ(p.birthDateText, "about 12 Sep 1750/17");
  // The year alone is cut as well, to four characters, which drops the second year.
  EXPECT_EQ(p.birthYearText, "1750");
  // The BOOK's children lists switch the reader's own about word between two reads.
  book.texts.aboutText = "abt ";
  LoadPerson(book, 1);
  EXPECT_EQ(p.birthDateText, "abt 12 Sep 1750/1751");
  // Changing the word in one reader must not leak into the settings that other readers are made
  // from.
  EXPECT_EQ(f.derived.eventWords.aboutText, "about ");
}

TEST_F(LoadPersonTest, BirthTextsAloneLeaveTheDeathAndBurialEmpty) {
  // The father's texts first, so that texts left from him would show.
  LoadPerson(reader, 1);
  const PersonRecord r = ReadPerson(reader, 1);
  // BirthOnly clears the death and burial values instead of skipping them. If it skipped them,
  // those of the person loaded before would appear under the new name.
  LoadPersonTexts(reader, r, PersonTexts::BirthOnly);
  const CurrentPerson& p = f.person;
  EXPECT_EQ(p.given1Text, "John ");
  EXPECT_EQ(p.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(p.birthPlaceText, (PlaceTexts{"Leeds", "York", "England", ""}));
  EXPECT_EQ(p.deathYearText, "1820");  // the year comes with the record
  EXPECT_EQ(p.deathDateText, "");
  EXPECT_EQ(p.deathPlaceText, PlaceTexts{});
  EXPECT_EQ(p.burialPlaceText, PlaceTexts{});
  // The place references are cleared along with their texts, so the two never disagree. The later
  // call with All then has to fill them again from the same record.
  EXPECT_EQ(p.deathPlaceRefs, PlaceKey{});
  EXPECT_EQ(p.burialPlaceRefs, PlaceKey{});
  LoadPersonTexts(reader, r, PersonTexts::All);
  EXPECT_EQ(p.deathDateText, "1820");
  EXPECT_EQ(p.burialPlaceText, (PlaceTexts{"Parish Salem(?)", "", "", ""}));
}

TEST_F(LoadPersonTest, DecodingASiblingKeepsTheLoadedTexts) {
  LoadPerson(reader, 1);
  // Decoding a record alone writes the sex letter, the year texts and the notes reference. The
  // names, dates and places still belong to John, so the current person is a mixture of two people
  // until the next full load.
  ReadPerson(reader, 3);
  EXPECT_EQ(f.person.given1Text, "John ");
  EXPECT_EQ(f.person.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(f.person.birthPlaceText[0], "Leeds");
  EXPECT_EQ(f.person.sexLetter, "F");
  EXPECT_EQ(f.person.birthYearText, "1790");
  // Mary has no death date. Her year is 0 and is padded to four places, so a test for an empty
  // year text would miss it.
  EXPECT_EQ(f.person.deathYearText, "   0");
  EXPECT_EQ(f.person.currentNotesRef, 0);
}

TEST_F(LoadPersonTest, NameTextsAloneChangeOnlyTheNames) {
  LoadPerson(reader, 1);
  const PersonRecord mother = ReadPerson(reader, 2);
  // The dates and places stay John's, so a caller that wants only a name does not lose the person
  // it is working on.
  BuildNameTexts(reader, mother);
  EXPECT_EQ(f.person.given1Text, "Ann ");
  EXPECT_EQ(f.person.surnameText, "Brown");
  EXPECT_EQ(f.person.birthDateText, "about 12 Sep 1750/1751");
  EXPECT_EQ(f.person.burialPlaceText[0], "Parish Salem(?)");
}

TEST_F(LoadPersonTest, NamesOfAPersonNamedInPassingAreThoseOfAFullRead) {
  // Every value ReadPersonNames writes, after the father's load: the same as ReadPerson and
  // BuildNameTexts write, with and without the year texts, for a record and for none.
  const auto values = [&] {
    // The values are copied into new strings because the next load overwrites the object they come
    // from.
    const CurrentPerson& p = f.person;
    return std::vector<std::string>{p.sexLetter,
                                    p.birthYearText,
                                    p.deathYearText,
                                    std::string(p.given1Text),
                                    std::string(p.given2Text),
                                    std::string(p.given3Text),
                                    std::string(p.surnameText),
                                    p.birthDateText,
                                    std::string(p.birthPlaceText[0]),
                                    std::to_string(p.currentNotesRef)};
  };
  for (const bool yearTexts : {true, false}) {
    // Persons 1 to 3 exist and 4 does not, so the comparison also covers what is written for an
    // absent record.
    for (const Rin rin : {1, 2, 3, 4}) {
      reader.yearTexts = true;
      LoadPerson(reader, 1);
      reader.yearTexts = yearTexts;
      BuildNameTexts(reader, ReadPerson(reader, rin));
      const std::vector<std::string> full = values();
      reader.yearTexts = true;
      // Loading John again gives both ways the same starting point. A value that only one of them
      // writes then shows up as a difference.
      LoadPerson(reader, 1);
      reader.yearTexts = yearTexts;
      ReadPersonNames(reader, rin);
      EXPECT_EQ(values(), full) << rin << " " << yearTexts;
    }
  }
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
  // Ann is loaded after the marriage texts to show that they are kept in another object and
  // outlast a change of person.
  LoadPerson(reader, 2);
  EXPECT_EQ(f.marriage.marriageDateText, "1 May 1780");
  EXPECT_EQ(f.marriage.marriagePlaceText[0], "Boston");
}

TEST_F(LoadPersonTest, RecordsTheFileDoesNotHoldReadAsEmpty) {
  // 0 means no person and 4 is one past the last. 32768 and 65535 would turn negative in a signed
  // 16-bit number.
  for (Rin rin : {0, 4, 32768, 65535}) {
    // John is loaded before each absent number, so the empty texts below prove that the load
    // clears old values.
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
  // The "of" is dropped and the text marked with "(?)" both in the middle and at the end of a
  // level. The empty second level keeps its position, so the later levels do not move up.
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
  // Set before the readers are made, so both of them start with capital surnames.
  f.derived.capitalizeSurnames = true;
  PafReader book = f.Reader(Variant::Book);
  LoadPerson(book, 1);
  // A man without a given name is shown as "[Son]", so the surname does not stand alone.
  EXPECT_EQ(FormatName(book, {true, false}), "[Son] SMITH ");

  PafReader reports = f.Reader(Variant::Reports);
  // Surname first also changes the separators: "[Son] SMITH " becomes "SMITH, [Son] ".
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

  // Person 2 has no names at all. The texts must lose John's names and be truly empty, without the
  // blank that follows a given name.
  BuildNameTexts(reader, ReadPerson(reader, 2));
  EXPECT_EQ(f.person.given1Text, "");
  EXPECT_EQ(f.person.given2Text, "");
  EXPECT_EQ(f.person.given3Text, "");
  EXPECT_EQ(f.person.surnameText, "");
}

}  // namespace
}  // namespace treeloom
