// Screen tests of the marriage settled after Y: the only marriage without a question, the
// "INDIVIDUAL MARIAGES" list for several, and the keys of the list.
#include "search/marriage_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "support/search_harness.h"

namespace treeloom {
namespace {

using pafwriter::PafDate;
using pafwriter::PafDescription;
using pafwriter::PafFamily;
using testing::Named;
using testing::SearchHarness;

// A husband or wife of 0 stands for a spouse who is not recorded, and a default date for a
// marriage without one.
PafFamily Couple(int husband, int wife, PafDate date = {}) {
  PafFamily f;
  f.husband = husband;
  f.wife = wife;
  f.marriageDate = date;
  return f;
}

// RIN 1 Ann SMITH married Tom BROWN (RIN 2, MRIN 1, 1870), Bill GREEN (RIN 3, MRIN 2,
// 12 Mar 1880), and a husband not recorded (MRIN 3).
PafDescription ThreeMarriages() {
  // The order of both lists matters: places in persons give RINs 1 to 3, and places in families
  // give MRINs 1 to 3.
  PafDescription d;
  d.persons = {Named("Ann", "SMITH", 'F'), Named("Tom", "BROWN", 'M'), Named("Bill", "GREEN", 'M')};
  d.families = {Couple(2, 1, PafDate{1870}), Couple(3, 1, PafDate{1880, 3, 12}), Couple(0, 1)};
  return d;
}

bool ShowsMenu(const TextScreen& screen) {
  return screen.TextAt(12, 32, 17) == "SEARCH FOR FAMILY";
}

TEST(MarriageSelectionTest, ListShowsEachMarriageWithItsSpouseAndDate) {
  SearchHarness h(ThreeMarriages());
  // The script chooses "1" in the menu, enters RIN 1 and confirms with Y. The list then waits for
  // a choice and the keys run out.
  EXPECT_THROW(h.Run("11<Enter>Y"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  const std::string rule(79, '-');
  struct {
    int row;
    std::string text;
  } expected[] = {
      {2, std::string(30, ' ') + std::string(18, '-')},
      {3, std::string(30, ' ') + "INDIVIDUAL MARIAGES"},
      {4, std::string(30, ' ') + std::string(18, '-')},
      {6, "    Ann SMITH-1"},
      // The header is 10 characters long, so the text starts at column 1.
      {7, "has these marriages:"},
      {9, rule},
      {10, "     MRIN Name" + std::string(33, ' ') + "Marriage Date"},
      {11, rule},
      {12, "1     1   Tom BROWN-2" + std::string(26, ' ') + "1870"},
      {13, "2     2   Bill GREEN-3" + std::string(25, ' ') + "12 Mar 1880"},
      {14, "3     3"},
      {23, rule},
      {25, "Please choose marriage 1-3 or press <Enter>:"},
  };
  for (const auto& e : expected) {
    // Blanks at the end of the row are cut off before comparing. On an all-blank row the search
    // returns npos, and adding 1 wraps to 0, so the whole row is erased.
    std::string row = s.RowText(e.row);
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, e.text) << "row " << e.row << "\n" << s.Dump();
  }
  // Three marriages fit on one page, so the paging hint that belongs on this row must not appear.
  EXPECT_EQ(s.RowText(24), std::string(80, ' '));
  EXPECT_EQ(s.Row(), 25);
  // The answer field starts at column 48 whatever the length of the prompt; the longer "1-12"
  // prompt uses the same column.
  EXPECT_EQ(s.Column(), 48);
}

TEST(MarriageSelectionTest, AWomanChoosingHerSecondMarriageGetsItsHusband) {
  SearchHarness h(ThreeMarriages());
  // With three marriages no second digit is possible, so "2" is taken without Enter. The confirmed
  // woman becomes the wife and the spouse from the list the husband.
  SearchResult result = h.Run("11<Enter>Y2");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.confirmedRin, 1);
  EXPECT_EQ(result.chosenMrin, 2);
  EXPECT_EQ(result.husbandRin, 3);
  EXPECT_EQ(result.wifeRin, 1);
  // The marriage without a recorded husband can be chosen too.
  SearchHarness third(ThreeMarriages());
  // The spouse stays 0 in the result, so a caller can get a chosen marriage with only one known
  // partner.
  result = third.Run("11<Enter>Y3");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.chosenMrin, 3);
  EXPECT_EQ(result.husbandRin, 0);
  EXPECT_EQ(result.wifeRin, 1);
}

// One wife lacks a given name and the other a surname, so the two placeholders can be told apart:
// a bare "_____" before the surname, and "[_____]" in place of the surname.
TEST(MarriageSelectionTest, SpousesWithoutNamesShowPlaceholders) {
  PafDescription d;
  d.persons = {Named("John", "WOODS", 'M'), Named("", "HILL", 'F'), Named("Rose", "", 'F')};
  // A second given name must also appear in the heading, where it lengthens the name and shifts
  // the text of the row below.
  d.persons[0].given[1] = "Henry";
  d.families = {Couple(1, 2), Couple(1, 3)};
  SearchHarness h(d);
  EXPECT_THROW(h.Run("11<Enter>Y"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.TextAt(6, 5, 18), "John Henry WOODS-1");
  // "John Henry WOODS-" is 17 characters: the text starts at column 6.
  EXPECT_EQ(s.TextAt(7, 1, 26), "     has these marriages: ");
  EXPECT_EQ(s.TextAt(12, 1, 20), "1     1   _____HILL-");
  EXPECT_EQ(s.TextAt(13, 1, 25), "2     2   Rose [_____]-3 ");
}

TEST(MarriageSelectionTest, OneMarriageIsSettledWithoutAQuestion) {
  struct {
    const char* name;
    char sex;
    PafFamily family;
    int husband, wife;
  } cases[] = {
      {"a man", 'M', Couple(1, 2), 1, 2},
      {"a man whose wife is not recorded", 'M', Couple(1, 0), 1, 0},
      {"a woman", 'F', Couple(2, 1), 2, 1},
      {"neither sex, recorded as wife", 'U', Couple(2, 1), 2, 1},
      {"neither sex, recorded as husband", 'U', Couple(1, 2), 1, 2},
  };
  // RIN 1 is the person searched for in each case. For sex 'U' the couple has to come from the
  // side of the marriage on which RIN 1 is recorded, which the last two cases swap.
  for (const auto& c : cases) {
    PafDescription d;
    d.persons = {Named("Pat", "LANE", c.sex), Named("Lee", "HART", c.sex == 'M' ? 'F' : 'M')};
    d.families = {c.family};
    SearchHarness h(d);
    // The script ends at Y, so a list asking for a choice would throw KeyScriptExhausted.
    SearchResult result = h.Run("11<Enter>Y");
    EXPECT_TRUE(result.personChosen) << c.name;
    EXPECT_EQ(result.chosenMrin, 1) << c.name;
    EXPECT_EQ(result.husbandRin, c.husband) << c.name;
    EXPECT_EQ(result.wifeRin, c.wife) << c.name;
  }
  // A marriage whose link to the next one points back at itself is one marriage.
  PafDescription looped;
  looped.persons = {Named("Pat", "LANE", 'M'), Named("Lee", "HART", 'F')};
  looped.families = {Couple(1, 2)};
  // MRIN 1 names itself as the husband's next marriage. Following that link without noticing the
  // repeat would never end, or would offer the same marriage again in a list.
  looped.families[0].raw.husbandNextMrin = 1;
  SearchHarness h(looped);
  SearchResult result = h.Run("11<Enter>Y");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.wifeRin, 2);
}

TEST(MarriageSelectionTest, NeitherSexTakesTheCoupleFromTheChosenMarriage) {
  PafDescription d = ThreeMarriages();
  // The sex no longer says which side to follow, so her marriages must be found from the records,
  // where she is the wife. The list and the result have to match those for 'F'.
  d.persons[0].sex = '?';
  SearchHarness h(d);
  EXPECT_THROW(h.Run("11<Enter>Y"), KeyScriptExhausted);
  EXPECT_EQ(h.f.screen.TextAt(13, 11, 12), "Bill GREEN-3");
  SearchHarness choose(d);
  SearchResult result = choose.Run("11<Enter>Y2");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.chosenMrin, 2);
  EXPECT_EQ(result.husbandRin, 3);
  EXPECT_EQ(result.wifeRin, 1);
}

TEST(MarriageSelectionTest, NeitherSexRecordedAsHusbandFollowsTheHusbandsLinks) {
  PafDescription d;
  d.persons = {Named("Pat", "LANE", '?'), Named("Ann", "SMITH", 'F'), Named("Eve", "GREEN", 'F')};
  // Here the person of unknown sex is the husband in both marriages, so the list has to follow the
  // husband's links and show the wives.
  d.families = {Couple(1, 2), Couple(1, 3)};
  SearchHarness h(d);
  SearchResult result = h.Run("11<Enter>Y2");
  // The list is still on the screen after the choice, so it can be checked once the run has
  // returned.
  EXPECT_EQ(h.f.screen.TextAt(13, 11, 11), "Eve GREEN-3");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.chosenMrin, 2);
  EXPECT_EQ(result.husbandRin, 1);
  EXPECT_EQ(result.wifeRin, 3);
}

TEST(MarriageSelectionTest, EnterOrEscapeChoosesNothingAndOtherKeysRing) {
  for (const char* leave : {"<Enter>", "<Esc>"}) {
    SearchHarness h(ThreeMarriages());
    // "4" and "0" are outside 1 to 3.
    std::string script = std::string("11<Enter>Y40x<F1>") + leave + "0";
    SearchResult result = h.Run(script.c_str());
    EXPECT_FALSE(result.personChosen) << leave;
    // The four refused keys are 4, 0, x and F1, and F1 counts as one. Leaving the list itself
    // makes no sound.
    EXPECT_EQ(h.f.screen.BellCount(), 4) << leave;
    EXPECT_TRUE(h.f.clock.delays.empty()) << leave;  // not "This person not married"
    // Leaving the list returns to the menu, not out of the search, so the script needs its final
    // "0" for the run to end.
    EXPECT_TRUE(ShowsMenu(h.f.screen)) << leave;
  }
}

TEST(MarriageSelectionTest, TwelveMarriagesAreAllListedAndChoosable) {
  PafDescription d;
  d.persons.push_back(Named("Ann", "SMITH", 'F'));
  for (int i = 1; i <= 12; ++i) {
    // Husband number i gets RIN i + 1, since Ann is RIN 1, and his marriage gets MRIN i. The check
    // on husbandRin below relies on this offset.
    d.persons.push_back(Named("Husband" + std::to_string(i), "BROWN", 'M'));
    d.families.push_back(Couple(i + 1, 1));
  }
  struct {
    const char* keys;
    int mrin;
  } cases[] = {
      {"12", 12},        // a second digit completes the number
      {"1<Enter>", 1},   // Enter takes the digits typed so far
      {"3", 3},          // no second digit can follow 3: chosen at once
      {"1<Bs>5", 5},     // Backspace removes a typed digit
      {"19", 0},         // 19 is outside 1 to 12: bell, start again...
      {"<PgDn>11", 11},  // the page turn keeps the choice open
  };
  for (const auto& c : cases) {
    SearchHarness h(d);
    // An mrin of 0 marks the case whose first entry is refused. Its script goes on with 2, and
    // marriage 2 is then the expected choice.
    std::string script = std::string("11<Enter>Y") + c.keys + (c.mrin == 0 ? "2<Enter>" : "");
    SearchResult result = h.Run(script.c_str());
    EXPECT_TRUE(result.personChosen) << c.keys;
    EXPECT_EQ(result.chosenMrin, c.mrin == 0 ? 2 : c.mrin) << c.keys;
    EXPECT_EQ(result.husbandRin, result.chosenMrin + 1) << c.keys;
  }

  SearchHarness h(d);
  // With 12 marriages a single "1" is still open, as it could become 10, 11 or 12, so the list
  // waits for another key.
  EXPECT_THROW(h.Run("11<Enter>Y1"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  // A page holds ten marriages on rows 12 to 21. Row 22 stays blank, and marriages 11 and 12 wait
  // for the next page.
  EXPECT_EQ(s.TextAt(21, 1, 25), "10    10  Husband10 BROWN");
  EXPECT_EQ(s.RowText(22), std::string(80, ' '));
  EXPECT_EQ(s.TextAt(24, 1, 28), "[PgDn] [PgUp] more marriages");
  EXPECT_EQ(s.TextAt(25, 1, 46), "Please choose marriage 1-12 or press <Enter>: ");
  EXPECT_EQ(s.TextAt(25, 48, 2), "1 ");  // the digit typed so far
  // The cursor stands one column past the typed digit, which was echoed at column 48.
  EXPECT_EQ(s.Column(), 49);
  SearchHarness paged(d);
  EXPECT_THROW(paged.Run("11<Enter>Y<PgDn>"), KeyScriptExhausted);
  EXPECT_EQ(paged.f.screen.TextAt(12, 1, 25), "11    11  Husband11 BROWN");
  EXPECT_EQ(paged.f.screen.TextAt(13, 1, 25), "12    12  Husband12 BROWN");
  // The second page has only two entries, so the rows left from the first page must have been
  // wiped.
  EXPECT_EQ(paged.f.screen.RowText(14), std::string(80, ' '));
}

}  // namespace
}  // namespace treeloom
