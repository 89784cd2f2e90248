// Screen tests of the "SEARCH FOR FAMILY" menu, the RIN prompt and the "INDIVIDUAL DATA"
// confirmation screen.
#include <gtest/gtest.h>

#include "search/search_for_family.h"
#include "support/search_harness.h"

namespace treeloom {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDate;
using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafPerson;
using testing::Named;
using testing::SearchHarness;

// RIN 1 John Henry SMITH married RIN 2 Mary JONES (MRIN 1); RIN 3 Ann SMITH, their daughter, is
// not married. INDIV2.DAT has 4 records, so the highest RIN is 3.
PafDescription SmithFamily() {
  // Persons and families are numbered from 1 by their place in the vectors, so the order of the
  // lists below fixes the RINs and MRINs used in the scripts.
  PafDescription d;
  PafPerson john = Named("John", "SMITH", 'M');
  john.given[1] = "Henry";
  john.birthDate = PafDate{1850, 3, 12};
  john.birthPlace.levels = {"Boston", "Suffolk", "Massachusetts", "USA"};
  john.deathDate = PafDate{1900, 0, 0, DateQualifier::About};
  john.deathPlace.levels = {"Salem", "Essex", "", ""};
  // The empty first two levels check that a place keeps each level in its own slot: "Maine" has to
  // appear as L 3, not move up to L 1.
  john.burialPlace.levels = {"", "", "Maine", "USA"};
  PafPerson mary = Named("Mary", "JONES", 'F');
  mary.birthDate = PafDate{1852};
  PafPerson ann = Named("Ann", "SMITH", 'F');
  d.persons = {john, mary, ann};
  PafFamily family;
  family.husband = 1;
  family.wife = 2;
  family.children = {3};
  d.families = {family};
  return d;
}

bool ShowsMenu(const TextScreen& screen) {
  return screen.TextAt(12, 32, 17) == "SEARCH FOR FAMILY";
}

TEST(FamilySearchTest, MenuDrawsItsTextsAndWaitsForAChoice) {
  SearchHarness h(SmithFamily());
  // Reading past the end of the script throws KeyScriptExhausted. Tests use this to stop at a
  // prompt and examine the screen exactly as it waits for a key.
  EXPECT_THROW(h.Run(""), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.TextAt(8, 35, 10), std::string(10, '\xCD'));
  EXPECT_EQ(s.TextAt(9, 35, 10), "PRINT BOOK");
  EXPECT_EQ(s.TextAt(10, 35, 10), std::string(10, '\xCD'));
  EXPECT_EQ(s.TextAt(12, 32, 17), "SEARCH FOR FAMILY");
  EXPECT_EQ(s.TextAt(14, 13, 24), "1. Find Parent--Know RIN");
  EXPECT_EQ(s.TextAt(15, 13, 33), "2. Find Parent--Do not know RIN  ");
  EXPECT_EQ(s.TextAt(21, 13, 29), "Please enter your selection: ");
  EXPECT_EQ(s.RowText(24), std::string(80, '_'));
  EXPECT_EQ(s.RowText(25), "[ESC,0] EXIT" + std::string(68, ' '));
  EXPECT_EQ(s.Row(), 21);
  // The prompt starts at column 13 and is 29 characters long, so the cursor waits at column 42,
  // right behind it.
  EXPECT_EQ(s.Column(), 42);
}

TEST(FamilySearchTest, WithoutPafFilesTheAlertShowsAndNothingIsAsked) {
  SearchHarness h(SmithFamily());
  // With this flag off the search must return by itself. The script is empty, so an attempt to
  // read a key would throw and fail the test.
  h.copy.pafFilesFound = false;
  std::string alertLine;
  h.f.clock.onDelay = [&](int) { alertLine = h.f.screen.TextAt(21, 29, 28); };
  SearchResult result = h.Run("");
  EXPECT_FALSE(result.personChosen);
  EXPECT_EQ(alertLine, "PAF DATAFILE PATH Not found:");
}

TEST(FamilySearchTest, EscapeAndZeroLeaveWithoutAPerson) {
  for (const char* script : {"<Esc>", "0"}) {
    SearchHarness h(SmithFamily());
    EXPECT_FALSE(h.Run(script).personChosen) << script;
  }
}

TEST(FamilySearchTest, AnotherKeyRingsExplainsAndWaitsAgain) {
  SearchHarness h(SmithFamily());
  EXPECT_THROW(h.Run("x<F1>"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  // Two refused keys give two bells. F1 is an extended key, and reading its halves as separate
  // keys would ring a third time.
  EXPECT_EQ(s.BellCount(), 2);
  EXPECT_EQ(s.TextAt(23, 20, 24), "You Must enter 1,2, or 0");
  EXPECT_EQ(s.TextAt(21, 42, 39), std::string(39, ' '));  // the echo is removed
  EXPECT_EQ(s.Row(), 21);
  EXPECT_EQ(s.Column(), 42);
}

TEST(FamilySearchTest, RinPromptShowsItsBlinkingColon) {
  SearchHarness h(SmithFamily());
  // The first character of a script answers the menu. Here "1" chooses the search by RIN, and the
  // keys run out at the RIN prompt.
  EXPECT_THROW(h.Run("1"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.TextAt(21, 42, 1), "1");
  EXPECT_EQ(s.TextAt(14, 50, 11), "Which RIN?:");
  // Only the colon is coloured and blinks. The 11-character label starts at column 50, which puts
  // its colon at column 60.
  EXPECT_EQ(s.At(14, 50).fg, 0);
  EXPECT_EQ(s.At(14, 60).fg, 8);
  EXPECT_TRUE(s.At(14, 60).blink);
  EXPECT_EQ(s.Row(), 14);
  EXPECT_EQ(s.Column(), 62);
}

TEST(FamilySearchTest, RinAboveTheRangeIsRefusedWithTheHighestRin) {
  SearchHarness h(SmithFamily());
  // RIN 4 is past the last record; "1" starts the prompt again with the message still shown.
  EXPECT_THROW(h.Run("14<Enter>1"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  // The limit is the record count less record 0: 4 records give 1 to 3. Unlike an entry below 1 or
  // one that is not a number, this refusal makes no sound and goes back to the menu choice.
  EXPECT_EQ(s.TextAt(16, 25, 24), "RIN must be only 1 to 3 ");
  EXPECT_EQ(s.At(16, 25).fg, 4);
  EXPECT_TRUE(s.At(16, 25).blink);
  EXPECT_EQ(s.TextColor(), 0);
  EXPECT_EQ(s.BellCount(), 0);
  EXPECT_EQ(s.TextAt(14, 62, 19), std::string(19, ' '));  // a fresh field
  EXPECT_EQ(s.Row(), 14);
  EXPECT_EQ(s.Column(), 62);
}

TEST(FamilySearchTest, APersonFileWithoutPersonsIsSaidSoInPlaceOfTheRange) {
  SearchHarness h(PafDescription{});  // record 0 alone
  // The first "1" is the menu choice and the second the RIN. With record 0 alone there is no valid
  // RIN, so a range such as "1 to 0" must not be shown.
  EXPECT_THROW(h.Run("11<Enter>"), KeyScriptExhausted);
  EXPECT_EQ(h.f.screen.TextAt(16, 25, 28), "INDIV2.DAT holds no persons ");
}

TEST(FamilySearchTest, HighestRinIsAccepted) {
  SearchHarness h(SmithFamily());
  EXPECT_THROW(h.Run("13<Enter>"), KeyScriptExhausted);
  // The RIN field covers columns 76 to 80, so the value is followed by four blanks.
  EXPECT_EQ(h.f.screen.TextAt(4, 76, 5), "3    ");
  EXPECT_EQ(h.f.screen.TextAt(4, 45, 4), "Ann ");
}

TEST(FamilySearchTest, RinBelowOneOrNotAWholeNumberRingsAndAsksAgain) {
  SearchHarness h(SmithFamily());
  // After the menu's "1" come five refused entries: 0, -2, abc, an empty one and "1 2". Each rings
  // once and the RIN prompt asks again directly, with no new menu choice.
  EXPECT_THROW(h.Run("10<Enter>-2<Enter>abc<Enter><Enter>1 2<Enter>"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.BellCount(), 5);
  EXPECT_EQ(s.TextAt(14, 50, 11), "Which RIN?:");
  EXPECT_EQ(s.TextAt(14, 62, 19), std::string(19, ' '));
  EXPECT_EQ(s.Row(), 14);
  EXPECT_EQ(s.Column(), 62);
  // A whole number after refused ones is taken.
  SearchHarness again(SmithFamily());
  // "01" is read as the number 1, so a leading zero does not get an entry refused.
  SearchResult result = again.Run("1abc<Enter>01<Enter>Y");
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.confirmedRin, 1);
}

TEST(FamilySearchTest, ConfirmationScreenShowsThePerson) {
  SearchHarness h(SmithFamily());
  EXPECT_THROW(h.Run("11<Enter>"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  const std::string dashes(80, '-');
  struct {
    int row, column;
    std::string text;
  } expected[] = {
      {2, 29, "INDIVIDUAL DATA"},
      {2, 66, "(Parent)"},
      {3, 1, dashes},
      {4, 1, "Sex:     Surname: SMITH"},
      {4, 37, "Given1: John "},
      {4, 72, "RIN:1"} /* the value at column 76 covers the label's blank */,
      {5, 11, "Given2: Henry "},
      {5, 37, "Given3: "},
      {6, 1, dashes},
      {7, 1, "BIRTH      Date:  12 Mar 1850"},
      {8, 3, "PLACE  Level 1: Boston"},
      {8, 40, "Level 2: Suffolk"},
      {9, 10, "Level 3: Massachusetts"},
      {9, 40, "Level 4: USA"},
      {10, 1, "CHRISTENING Date: "},
      {11, 3, "PLACE      L 1: "},
      {11, 44, "L 2: "},
      {12, 14, "L 3: "},
      {12, 44, "L 4: "},
      {13, 1, "DEATH       Date: about 1900"},
      {14, 3, "PLACE      L 1: Salem"},
      {14, 44, "L 2: Essex"},
      {15, 14, "L 3: "},
      {15, 44, "L 4: "},
      {16, 1, "BURIAL       L 1: "},
      {16, 44, "L 2: "},
      {17, 14, "L 3: Maine"},
      {17, 44, "L 4: USA"},
      {18, 1, dashes},
      {19, 1, "Spouse Name: ******Not Available Yet*******"},
      {21, 1, "Is this the individual you want? (Y/N): "},
      {23, 1, dashes},
      {24, 1, std::string(80, '_')},
      {25, 1, "[ESC] EXIT "},
  };
  // Each comparison is as long as its expected text, so blanks at the end of an entry are checked
  // as well. On a mismatch the whole screen is printed.
  for (const auto& e : expected) {
    EXPECT_EQ(s.TextAt(e.row, e.column, static_cast<int>(e.text.size())), e.text)
        << "row " << e.row << ", column " << e.column << "\n"
        << s.Dump();
  }
  // The birth date ends at column 29, and the remaining 51 columns of the row must be blank.
  EXPECT_EQ(s.TextAt(7, 30, 51), std::string(51, ' '));
  EXPECT_EQ(s.Row(), 21);
  EXPECT_EQ(s.Column(), 41);
}

TEST(FamilySearchTest, ConfirmationDatesFollowTheVariant) {
  PafDescription d = SmithFamily();
  // Month 14 has no name, so the date falls back to the wording of each variant, while the day 5
  // and the year 1850 are still shown around it.
  d.persons[0].birthDate = PafDate{1850, 14, 5};
  struct {
    Variant variant;
    std::string date;
  } cases[] = {{Variant::Book, "5(Date Unknown)1850 "}, {Variant::Reports, "5Unknown1850 "}};
  for (const auto& c : cases) {
    SearchHarness h(d, c.variant);
    // The label "BIRTH      Date:  " takes 18 columns, so the date is compared from column 19.
    EXPECT_THROW(h.Run("11<Enter>"), KeyScriptExhausted);
    EXPECT_EQ(h.f.screen.TextAt(7, 19, static_cast<int>(c.date.size())), c.date);
  }
}

TEST(FamilySearchTest, YesConfirmsAMarriedPersonAndSettlesTheMarriage) {
  // Either letter case of the answer is tried, and either spouse as the person found: RIN 1 and
  // RIN 2 must both lead to MRIN 1 with the same couple.
  for (const char* script : {"11<Enter>Y", "11<Enter>y", "12<Enter>Y"}) {
    SearchHarness h(SmithFamily());
    SearchResult result = h.Run(script);
    EXPECT_TRUE(result.personChosen) << script;
    // The second character of the script is the RIN typed after the menu choice. This works only
    // while the scripts use one-digit RINs.
    EXPECT_EQ(result.confirmedRin, script[1] - '0');
    EXPECT_EQ(result.chosenMrin, 1);
    EXPECT_EQ(result.husbandRin, 1);
    EXPECT_EQ(result.wifeRin, 2);
    // No key is left over and none was missing, so a single marriage was settled directly after Y.
    EXPECT_TRUE(h.f.keys.Empty());
  }
}

TEST(FamilySearchTest, NoOrEscapeOnTheConfirmationDrawsTheMenuAgain) {
  for (const char* answer : {"N", "n", "<Esc>"}) {
    SearchHarness h(SmithFamily());
    // The final "0" answers the redrawn menu. Without it the run would end in KeyScriptExhausted
    // and not with a result.
    SearchResult result = h.Run((std::string("11<Enter>") + answer + "0").c_str());
    EXPECT_FALSE(result.personChosen) << answer;
    EXPECT_TRUE(ShowsMenu(h.f.screen)) << answer;
  }
}

TEST(FamilySearchTest, AnotherAnswerRingsAndExplains) {
  SearchHarness h(SmithFamily());
  EXPECT_THROW(h.Run("11<Enter>x"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.BellCount(), 1);
  EXPECT_EQ(s.TextAt(22, 24, 34), "You Must enter \"Y\" or \"N\" or \"Esc\"");
  // The echoed x is wiped and the cursor returns to column 41, so the next answer is typed in the
  // same place.
  EXPECT_EQ(s.TextAt(21, 41, 40), std::string(40, ' '));
  EXPECT_EQ(s.Row(), 21);
  EXPECT_EQ(s.Column(), 41);
}

TEST(FamilySearchTest, AnUnmarriedPersonIsShownSoAndTheMenuComesBack) {
  SearchHarness h(SmithFamily());
  std::string message;
  Cell cell;
  // The message stands only for the length of the delay, so its text and colour are captured
  // there, before the menu is drawn over it.
  h.f.clock.onDelay = [&](int) {
    message = h.f.screen.TextAt(22, 30, 23);
    cell = h.f.screen.At(22, 30);
  };
  // RIN 3 is confirmed with Y but belongs to no marriage as a spouse. The search returns to the
  // menu, and "0" then leaves it.
  SearchResult result = h.Run("13<Enter>Y0");
  EXPECT_FALSE(result.personChosen);
  EXPECT_EQ(message, "This person not married");
  EXPECT_EQ(cell.fg, 8);
  EXPECT_TRUE(cell.blink);
  EXPECT_EQ(h.f.clock.delays, std::vector<int>{1500});
  EXPECT_EQ(h.f.screen.TextColor(), 0);
  EXPECT_TRUE(ShowsMenu(h.f.screen));
}

}  // namespace
}  // namespace treeloom
