// The parents phrase the text sheet and the chart share: which parent opens and closes it, the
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
  PafDescription d;
  d.persons = {Named("John", "Smith", 'M'), Named("Ann", "Jones", 'F'), Named("Tom", "Smith", 'M'),
               Named("Ben", "Smith", 'M'), Named("Eve", "Smith", 'F')};
  PafFamily both{1, 2, {3}, {}, {}, {}};
  PafFamily father{1, 0, {4}, {}, {}, {}};
  PafFamily mother{0, 2, {5}, {}, {}, {}};
  d.families = {both, father, mother};
  return d;
}

struct PhraseCase {
  const char* name;
  Rin child;
  const char* opening;  // ParagraphBuffer before the lookup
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
  const std::string phrase = "John Smith and Ann Jones.";
  for (const std::size_t length : {149u, 150u, 151u}) {
    SCOPED_TRACE(length);
    PafFixture paf(ThreeFamilies());
    PafReader reader = paf.Reader(Variant::Reports);
    ConsoleFixture f;
    SettingsCopy config;
    ReportOutput out(f.console, config);
    out.paragraphBuffer = std::string(length - phrase.size(), 'x');
    bool writtenByPhrase = false;
    ParentsLookup(reader, ReadPerson(reader, 3), [&](Parent parent, Rin father, Rin mother) {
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
  EXPECT_FALSE(ParentsLookup(reader, ReadPerson(reader, 1), [&](Parent, Rin, Rin) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace treeloom
