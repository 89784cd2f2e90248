// The phrases the text sheet and the chart share: a person's sentence with each event that has a
// date, a place, both or neither; the parents phrase, which parent opens and closes it, the
// words the report puts before it, and the paragraph written once it is long.
#include "reports/family_phrases.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"
#include "support/paf_fixture.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using pafwriter::PafFamily;
using testing::ConsoleFixture;
using testing::Named;
using testing::PafFixture;

// Children 3, 4 and 5: of both parents (1, 2), of the father alone, of the mother alone.
PafDescription ThreeFamilies() {
  // A RIN is a person's position in this list counted from 1, so John is 1 and Eve is 5. The
  // families below and the child numbers of the phrase cases rely on that order; a person put in
  // the middle would shift them.
  PafDescription d;
  d.persons = {Named("John", "Smith", 'M'), Named("Ann", "Jones", 'F'), Named("Tom", "Smith", 'M'),
               Named("Ben", "Smith", 'M'), Named("Eve", "Smith", 'F')};
  // Husband, wife, then the children, all by RIN. A 0 in either of the first two places means that
  // parent is not known.
  PafFamily both{1, 2, {3}, {}, {}, {}};
  PafFamily father{1, 0, {4}, {}, {}, {}};
  PafFamily mother{0, 2, {5}, {}, {}, {}};
  d.families = {both, father, mother};
  return d;
}

using pafwriter::PafDate;
using pafwriter::PafPerson;
using pafwriter::PafPlace;

// One row of the sentence test. An event left as {} has nothing known of it, and the burial is
// given by its place alone.
struct SentenceCase {
  const char* name;
  PafDate birthDate;
  PafPlace birthPlace;
  PafDate deathDate;
  PafPlace deathPlace;
  PafPlace burialPlace;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SentenceCase.
void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.name; }

class PersonSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(PersonSentenceTest, EachEventShowsWhatIsKnownOfIt) {
  const SentenceCase& c = GetParam();
  PafPerson tom = Named("Tom", "Smith", 'M');
  tom.birthDate = c.birthDate;
  tom.birthPlace = c.birthPlace;
  tom.deathDate = c.deathDate;
  tom.deathPlace = c.deathPlace;
  tom.burialPlace = c.burialPlace;
  PafDescription d;
  d.persons = {tom};
  PafFixture paf(d);
  // A reference, not a copy: the words set here must reach PersonSentence through paf.derived.
  // Both " was born " and " in " bring a blank of their own, yet the cases expect a single one in
  // "was born in Salem", and none before the comma of "died, USA".
  EventWords& words = paf.derived.eventWords;
  words.bornText = " was born ";
  words.diedText = " died ";
  words.buriedText = " buried";
  words.placeText = " in ";
  PafReader reader = paf.Reader(Variant::Reports);
  LoadPerson(reader, 1);
  PlacePhrases places;
  // The sentence is added to what the buffer already holds, so each expected text starts with this
  // number.
  std::string buffer = "1 - ";
  PersonSentence(buffer, places, reader, paf.derived, 1, false);
  // The whole buffer is compared, which also checks that the sentence ends without a full stop.
  EXPECT_EQ(buffer, c.expected);
}

const PafPlace kSalem{{"Salem", "Essex", "Massachusetts", ""}};
const PafPlace kUsa{{"", "", "", "USA"}};

// The same place reads "Essex County" after birth and death but plain "Essex" after the burial. A
// place with only its fourth level follows a comma, without " in ". When the birth is unknown the
// semicolon comes straight after the name, as in "Tom Smith; died 1900, USA".
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonSentenceTest,
    ::testing::Values(
        SentenceCase{"DatesAndPlaces", {1850, 3, 12}, kSalem, {1900}, kSalem, kSalem,
                     "1 - Tom Smith was born 12 Mar 1850 in Salem, Essex County, Massachusetts; "
                     "died 1900 in Salem, Essex County, Massachusetts; buried in Salem, Essex, "
                     "Massachusetts"},
        SentenceCase{"PlacesWithoutDates", {}, kSalem, {}, kSalem, {},
                     "1 - Tom Smith was born in Salem, Essex County, Massachusetts; died in "
                     "Salem, Essex County, Massachusetts"},
        SentenceCase{"DatesWithoutPlaces", {1850}, {}, {1900, 4, 2}, {}, {},
                     "1 - Tom Smith was born 1850; died 2 Apr 1900"},
        SentenceCase{"DeathPlaceOfLevel4Alone", {}, {}, {1900}, kUsa, {},
                     "1 - Tom Smith; died 1900, USA"},
        SentenceCase{"DeathPlaceOfLevel4AloneWithoutDate", {}, {}, {}, kUsa, {},
                     "1 - Tom Smith; died, USA"},
        SentenceCase{"NothingKnown", {}, {}, {}, {}, {}, "1 - Tom Smith"}),
    [](const ::testing::TestParamInfo<SentenceCase>& info) { return std::string(info.param.name); });

// One row of the parents test. The child's RIN picks the family: 3 has both parents, 4 the father
// alone, 5 the mother alone.
struct PhraseCase {
  const char* name;
  Rin child;
  const char* opening;  // ParagraphBuffer before the lookup
  // Left empty where the opening text already ends in "Son of ", otherwise the words would appear
  // twice.
  const char* childWord;
  bool includeRin;
  const char* expected;
};

// Shown by the test output in place of the struct's bytes.
void PrintTo(const PhraseCase& c, std::ostream* out) { *out << c.name; }

class ParentsPhraseTest : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(ParentsPhraseTest, OpensJoinsAndClosesAsTheKnownParentsAllow) {
  const PhraseCase& c = GetParam();
  PafFixture paf(ThreeFamilies());
  PafReader reader = paf.Reader(Variant::Reports);
  ConsoleFixture f;
  SettingsCopy config;
  ReportOutput out(f.console, config);
  out.paragraphBuffer = c.opening;
  const bool recorded = ParentsLookup(
      reader, ReadPerson(reader, c.child), [&](Parent parent, Rin father, Rin mother) {
        ParentsPhrase(out, reader, c.childWord, c.includeRin, parent, father, mother);
      });
  EXPECT_TRUE(recorded);
  EXPECT_EQ(out.paragraphBuffer, c.expected);
}

// Whichever known parent comes last closes the phrase with the full stop, after the RIN in
// brackets if there is one. In the last case the buffer starts empty and gains three blanks, which
// with the two of "  Son of " make the five expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentsPhraseTest,
    ::testing::Values(PhraseCase{"SheetBoth", 3, "HUSBAND: - Tom.", "  Son of ", false,
                                 "HUSBAND: - Tom.  Son of John Smith and Ann Jones."},
                      PhraseCase{"ChartBothWithRins", 3, "1 Tom. Son of ", "", true,
                                 "1 Tom. Son of John Smith (1) and Ann Jones (2)."},
                      PhraseCase{"FatherAloneClosed", 4, "1 Ben. Son of ", "", false,
                                 "1 Ben. Son of John Smith."},
                      PhraseCase{"MotherAloneOpens", 5, "WIFE: - Eve.", "  Daughter of ", false,
                                 "WIFE: - Eve.  Daughter of Ann Jones."},
                      PhraseCase{"WrittenParagraphStartsWithBlanks", 3, "", "  Son of ", false,
                                 "     Son of John Smith and Ann Jones."}),
    [](const ::testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.name); });

// The phrase closed at 150 characters leaves the paragraph open; one more and it is written,
// with the extra dot set for what follows.
TEST(ParentsPhraseWriteTest, AParagraphIsWrittenOnlyPast150Characters) {
  // These are 25 characters, so the filler below is 124, 125 or 126 long and the closed paragraph
  // is exactly 149, 150 or 151. The empty child word adds nothing to that count.
  const std::string phrase = "John Smith and Ann Jones.";
  for (const std::size_t length : {149u, 150u, 151u}) {
    SCOPED_TRACE(length);
    // Everything is built anew for each length, so a paragraph written in one round cannot affect
    // the next.
    PafFixture paf(ThreeFamilies());
    PafReader reader = paf.Reader(Variant::Reports);
    ConsoleFixture f;
    SettingsCopy config;
    ReportOutput out(f.console, config);
    out.paragraphBuffer = std::string(length - phrase.size(), 'x');
    bool writtenByPhrase = false;
    ParentsLookup(reader, ReadPerson(reader, 3), [&](Parent parent, Rin father, Rin mother) {
      // Each call overwrites the flag, so what is checked is the result of the last call, the one
      // that closes the phrase.
      writtenByPhrase = ParentsPhrase(out, reader, "", false, parent, father, mother);
    });
    const bool written = length > 150;
    EXPECT_EQ(out.paragraphBuffer,
              written ? "" : std::string(length - phrase.size(), 'x') + phrase);
    EXPECT_EQ(writtenByPhrase, written);
  }
}

TEST(ParentsLookupTest, APersonWithoutParentsCallsNothing) {
  PafFixture paf(ThreeFamilies());
  PafReader reader = paf.Reader(Variant::Reports);
  int calls = 0;
  // John is the husband in two families but a child in none, so the lookup has no parents to
  // report and returns false.
  EXPECT_FALSE(ParentsLookup(reader, ReadPerson(reader, 1), [&](Parent, Rin, Rin) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace treeloom
