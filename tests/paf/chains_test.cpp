#include "paf/chains.h"

#include <gtest/gtest.h>

#include "support/paf_fixture.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafFiles;
using testing::Named;
using testing::PafFixture;

// Persons: 1 Adam (M, married to 2 then 3), 2 Beth (F, married to 1 then 4), 3 Cora (F),
// 4 Dan (U, sex neither), 5..7 children of family 1 listed eldest first.
PafDescription TwoMarriages() {
  PafDescription d;
  d.persons = {Named("Adam", "Ash", 'M'), Named("Beth", "Birch", 'F'), Named("Cora", "Cole", 'F'),
               Named("Dan", "Dale", 'U'), Named("Eve", "Ash", 'F'),   Named("Fay", "Ash", 'F'),
               Named("Gus", "Ash", 'M')};
  d.families = {PafFamily{1, 2, {5, 6, 7}, {}, {}, {}}, PafFamily{1, 3, {}, {}, {}, {}},
                PafFamily{4, 2, {}, {}, {}, {}}};
  return d;
}

TEST(MarriageChainTest, FollowsTheLinksOfThePersonsRole) {
  PafFixture f(TwoMarriages());
  EXPECT_EQ(PersonMarriageChain(f.db, 1, 1, 'M'), (std::vector<Mrin>{1, 2}));  // husband links
  EXPECT_EQ(PersonMarriageChain(f.db, 2, 1, 'F'), (std::vector<Mrin>{1, 3}));  // wife links
  // Sex neither M nor F follows the role the marriage gives: Dan is the husband of marriage 3.
  EXPECT_EQ(PersonMarriageChain(f.db, 4, 3, 'U'), (std::vector<Mrin>{3}));
  EXPECT_EQ(PersonMarriageChain(f.db, 1, 0, 'M'), std::vector<Mrin>{});
}

// The refilling form: the same MRINs with each marriage's record, into one vector that starts
// empty for every person whatever the last one left in it.
TEST(MarriageChainTest, TheRefilledListHoldsEachMarriageWithItsRecord) {
  PafFixture f(TwoMarriages());
  PafReader reader = f.Reader(Variant::Reports);
  std::vector<ChainMarriage> chain;
  const struct {
    Rin rin;
    Mrin first;
    char sex;
  } persons[] = {{1, 1, 'M'}, {2, 1, 'F'}, {4, 3, 'U'}, {1, 0, 'M'}, {3, 2, 'F'}};
  for (const auto& p : persons) {
    PersonMarriageChain(f.db, p.rin, p.first, p.sex, chain);
    const std::vector<Mrin> mrins = PersonMarriageChain(f.db, p.rin, p.first, p.sex);
    ASSERT_EQ(chain.size(), mrins.size()) << p.rin;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i].mrin, mrins[i]);
      const MarriageRecord read = ReadMarriage(reader, mrins[i]);
      EXPECT_EQ(chain[i].record.husbandRin, read.husbandRin);
      EXPECT_EQ(chain[i].record.wifeRin, read.wifeRin);
      EXPECT_EQ(chain[i].record.firstChildRin, read.firstChildRin);
    }
  }
}

// Who the spouse is, from each side of each marriage, and the role that decides it.
TEST(SpouseRuleTest, TheRoleComesFromTheSexOrElseFromTheMarriage) {
  PafFixture f(TwoMarriages());
  PafReader reader = f.Reader(Variant::Reports);
  const MarriageRecord adamBeth = ReadMarriage(reader, 1), danBeth = ReadMarriage(reader, 3);
  struct Case {
    const MarriageRecord& marriage;
    Rin rin;
    char sex;
    bool husband;
    Rin spouse;
  } cases[] = {
      {adamBeth, 1, 'M', true, 2},
      {adamBeth, 2, 'F', false, 1},
      {danBeth, 4, 'U', true, 2},
      {danBeth, 2, 'F', false, 4},
      // Someone of neither sex whom the marriage names as its wife, or does not name at all.
      {adamBeth, 2, 'U', false, 1},
      {adamBeth, 9, 'U', false, 1},
      // A man is the husband and a woman the wife, whatever the marriage names.
      {danBeth, 2, 'M', true, 2},
      {danBeth, 4, 'F', false, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHusbandIn(c.marriage, c.rin, c.sex), c.husband) << c.rin << c.sex;
    EXPECT_EQ(SpouseIn(c.marriage, c.rin, c.sex), c.spouse) << c.rin << c.sex;
  }
}

TEST(ChildChainTest, ChainOrderWithTheLastChildsDecodedValues) {
  PafFixture f(TwoMarriages());
  PafReader reader = f.Reader(Variant::Reports);
  LoadPerson(reader, 1);
  const MarriageRecord m = ReadMarriage(reader, 1);
  // The chain runs from the youngest: the reports print it reversed, eldest first.
  EXPECT_EQ(ChildChain(reader, m.firstChildRin), (std::vector<Rin>{7, 6, 5}));
  EXPECT_EQ(f.person.sexLetter, "F");       // Eve's, the last read
  EXPECT_EQ(f.person.given1Text, "Adam ");  // names stay those of the loaded person
  EXPECT_EQ(ChildChain(reader, 0), std::vector<Rin>{});
  // Without the last child's read the same chain leaves the current person as it was.
  LoadPerson(reader, 1);
  EXPECT_EQ(ChildChain(reader, m.firstChildRin, false), (std::vector<Rin>{7, 6, 5}));
  EXPECT_EQ(f.person.sexLetter, "M");
}

// The refilling form: what the last family left in the vector goes; a sibling link past the
// end of the file ends the chain after the child that holds it.
TEST(ChildChainTest, TheRefilledListStartsEmptyAndEndsAtALinkPastTheFile) {
  PafDescription d = TwoMarriages();
  d.persons[5].raw.nextSiblingRin = 900;  // Fay, the middle child, leads past the end
  PafFixture f(d);
  PafReader reader = f.Reader(Variant::Reports);
  std::vector<Rin> chain = {42, 43};
  ChildChain(reader, 7, false, chain);
  EXPECT_EQ(chain, (std::vector<Rin>{7, 6}));
  ChildChain(reader, 0, false, chain);
  EXPECT_EQ(chain, std::vector<Rin>{});
  ChildChain(reader, 900, false, chain);
  EXPECT_EQ(chain, std::vector<Rin>{});
}

TEST(NotesChainTest, RecordsInChainOrderWithTheirTextBytes) {
  PafDescription d;
  d.persons = {Named("Ann", "Ash", 'F')};
  d.persons[0].notes = std::string(254, 'a') + std::string("b\1c\0d", 5);
  PafFixture f(d);
  PafReader reader = f.Reader(Variant::Book);
  const PersonRecord r = ReadPerson(reader, 1);
  const std::vector<NotesRecord> notes = NotesChain(f.db, r.notesRef);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].ref, r.notesRef);
  EXPECT_EQ(notes[0].nextNotesRef, notes[1].ref);
  EXPECT_EQ(notes[1].nextNotesRef, 0);
  EXPECT_EQ(notes[0].noteText, std::string(254, 'a'));
  EXPECT_EQ(notes[1].noteText, std::string("b\1c\0d", 5) + std::string(249, '\0'));
  // The refilling form: the same texts, and nothing of what the vector held before.
  std::vector<std::string> texts = {"old", "old", "old"};
  NotesChainTexts(f.db, r.notesRef, texts);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], notes[0].noteText);
  EXPECT_EQ(texts[1], notes[1].noteText);
  NotesChainTexts(f.db, 0, texts);
  EXPECT_TRUE(texts.empty());
}

TEST(NextNoteSeparatorTest, FirstZeroOrOneAtOrAfterTheStart) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::size_t from;
    std::size_t separator;
  } cases[] = {
      {"Sailor.\0\0at sea"s, 0, 7},  {"Sailor.\1Born"s, 0, 7},
      {"ab\1cd\0ef"s, 0, 2},         {"ab\0cd\1ef"s, 0, 2},
      {"ab\0cd\1ef"s, 3, 5},         {"ab\0cd"s, 2, 2},
      {"no separator"s, 3, 12},      {"ends"s, 4, 4},
      {"ends"s, 9, 4},               {""s, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextNoteSeparator(c.text, c.from), c.separator) << c.from << " in " << c.text;
  }
}

TEST(ChainsTest, LoopsAndLinksPastTheEndOfTheFileEndTheWalk) {
  PafDescription d = TwoMarriages();
  d.families[1].raw.husbandNextMrin = 1;  // Adam's second marriage leads back to his first
  d.families[2].raw.wifeNextMrin = 900;   // Beth's second leads past the end
  d.persons[4].raw.nextSiblingRin = 6;    // the eldest leads back into the chain
  d.persons[5].notes = "first";
  PafFiles files = pafwriter::BuildPafFiles(d);
  // A second notes record whose link leads back to the first.
  const int first = 1;
  files.notes2 += std::string(kNotesRecordSize, 'z');
  files.notes2[kNotesRecordSize * first] = 2;
  files.notes2[kNotesRecordSize * 2] = static_cast<char>(first);
  files.notes2[kNotesRecordSize * 2 + 1] = 0;
  PafFixture f(files);
  PafReader reader = f.Reader(Variant::Reports);

  EXPECT_EQ(PersonMarriageChain(f.db, 1, 1, 'M'), (std::vector<Mrin>{1, 2}));
  EXPECT_EQ(PersonMarriageChain(f.db, 2, 1, 'F'), (std::vector<Mrin>{1, 3}));
  EXPECT_EQ(PersonMarriageChain(f.db, 1, 700, 'M'), std::vector<Mrin>{});
  EXPECT_EQ(ChildChain(reader, 7), (std::vector<Rin>{7, 6, 5}));
  EXPECT_EQ(ChildChain(reader, 30000), std::vector<Rin>{});
  const std::vector<NotesRecord> notes = NotesChain(f.db, first);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1].ref, 2);
  EXPECT_EQ(NotesChain(f.db, 65535).size(), 0u);
}

// A long chain keeps its first records apart from the rest: a loop back to one of the first or
// to one of the later ones ends the walk before that record either way.
TEST(ChainsTest, ALongChainEndsAtALoopBackToAnEarlyOrALateRecord) {
  for (const Rin loopTo : {14, 13, 5, 4}) {
    PafDescription d;
    d.persons = {Named("Al", "Ash", 'M'), Named("Bea", "Ash", 'F')};
    std::vector<Rin> eldestFirst;
    for (Rin child = 3; child <= 14; ++child) {
      d.persons.push_back(Named("Kid", "Ash", 'M'));
      eldestFirst.push_back(child);
    }
    d.families = {PafFamily{1, 2, eldestFirst, {}, {}, {}}};
    d.persons[2].raw.nextSiblingRin = loopTo;  // the eldest, last of the chain, leads back
    PafFixture f(d);
    PafReader reader = f.Reader(Variant::Reports);
    const std::vector<Rin> youngestFirst(eldestFirst.rbegin(), eldestFirst.rend());
    EXPECT_EQ(ChildChain(reader, 14), youngestFirst) << "loop to " << loopTo;
  }
}

}  // namespace
}  // namespace treeloom
