// Screen tests of the search by surname, given name and birth year: the form, its messages and
// the persons offered.
#include "search/name_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gedcom/converter.h"
#include "support/search_harness.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using pafwriter::PafDate;
using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafPerson;
using testing::Named;
using testing::PafFixture;
using testing::SearchHarness;

// The dual offset is the distance to the second year of a double date: year 1847 with dual 1
// stands for 1847/1848.
PafPerson Born(const char* given, const char* surname, char sex, int year, int dual = 0) {
  PafPerson p = Named(given, surname, sex);
  p.birthDate = PafDate{year};
  p.birthDate.dualYearOffset = dual;
  return p;
}

// Birth years at the edges of the windows around 1850; RIN 3 is dual-dated 1847/1848, RIN 10
// has no birth date, RIN 11 is the last record. RINs 1 and 2, and 10 and 11, are married.
PafDescription Births() {
  // The expected lists below name persons by RIN, which is the place in this list. Inserting or
  // moving a person changes all the later RINs.
  PafDescription d;
  d.persons = {
      Born("John", "SMITH", 'M', 1835),   Born("Mary", "JONES", 'F', 1836),
      Born("Ann", "SMITH", 'F', 1847, 1), Born("Tom", "SMITH", 'M', 1848),
      Born("Ann", "BROWN", 'F', 1849),    Born("Bill", "SMITH", 'M', 1851),
      Born("Kate", "SMITH", 'F', 1852),   Born("Ed", "GREEN", 'M', 1853),
      Born("Sue", "SMITH", 'F', 1864),    Named("Ned", "SMITH", 'M'),
      Born("Ann", "SMITH", 'F', 1865),
  };
  PafFamily first;
  first.husband = 1;
  first.wife = 2;
  // Marrying the last record lets a test both reach the end of the file and choose the person
  // found there.
  PafFamily second;
  second.husband = 10;
  second.wife = 11;
  d.families = {first, second};
  return d;
}

// The RINs shown on the confirmation screen, in the order offered.
struct OfferLog {
  explicit OfferLog(SearchHarness& h) {
    // The hook runs before a key is read and holds pointers to this log and the harness, so both
    // must stay in place while keys are being read.
    h.keys.beforeKey = [this, &h] {
      const TextScreen& s = h.f.screen;
      // The cursor position and the question together identify the confirmation screen. A refused
      // answer returns the cursor to the same spot and would log its RIN again, so the scripts
      // answer only with N, Y or Esc.
      if (s.Row() == 21 && s.Column() == 41 && s.TextAt(21, 1, 7) == "Is this") {
        // std::stoi stops at the blanks that pad the five-column field.
        rins.push_back(std::stoi(s.TextAt(4, 76, 5)));
      }
    };
  }
  std::vector<int> rins;
};

std::string Form(const std::string& surname, const std::string& given, const std::string& date) {
  // The leading "2" is the menu choice for the search by name. An empty argument leaves just its
  // Enter, so Form("SMITH", "", "") types "2SMITH<Enter><Enter><Enter>".
  return "2" + surname + "<Enter>" + given + "<Enter>" + date + "<Enter>";
}

TEST(NameSearchTest, FormDrawsItsLabelsAndAsksForTheSurname) {
  SearchHarness h(Births());
  EXPECT_THROW(h.Run("2"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.TextAt(2, 29, 15), "INDIVIDUAL DATA");
  EXPECT_EQ(s.TextAt(2, 66, 8), "(Search)");
  EXPECT_EQ(s.RowText(3), std::string(80, '-'));
  EXPECT_EQ(s.TextAt(4, 1, 46), "Sex:     Surname:                   Given1:   ");
  EXPECT_EQ(s.RowText(6), std::string(80, '-'));
  EXPECT_EQ(s.TextAt(7, 1, 19), "BIRTH      Date:   ");
  EXPECT_EQ(s.TextAt(11, 10, 66),
            "Names must be Capitalized/Non-Capitalized exactly as in PAF FIles ");
  EXPECT_EQ(s.RowText(24), std::string(80, '_'));
  EXPECT_EQ(s.TextAt(25, 1, 9), "[0] EXIT ");
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Column(), 19);
}

TEST(NameSearchTest, ZeroInAnyFieldLeavesTheSearch) {
  // The scripts give 0 in the surname, given name and date field in turn. Zero ends the whole
  // search and not only the form, since no further key is needed at the menu.
  for (const char* script : {"20<Enter>", "2SMITH<Enter>0<Enter>", "2<Enter><Enter>0<Enter>"}) {
    SearchHarness h(Births());
    EXPECT_FALSE(h.Run(script).personChosen) << script;
    EXPECT_TRUE(h.f.keys.Empty()) << script;
  }
}

TEST(NameSearchTest, AnUnknownNameIsReportedWithTheTypedTextAndAskedAgain) {
  struct {
    const char* script;
    int column;  // of the field asked again
    const char* message;
  } cases[] = {
      {"2smith<Enter>", 19, "Could Not Find the name \"smith\".  Press Enter"},
      {"2SMITH<Enter>Jhon<Enter>", 45, "Could Not Find the name \"Jhon\".  Press Enter"},
  };
  // The first script is refused at the surname and the second at the given name, so a name is
  // looked up as soon as its field is entered.
  for (const auto& c : cases) {
    SearchHarness h(Births());
    EXPECT_THROW(h.Run(c.script), KeyScriptExhausted);
    const TextScreen& s = h.f.screen;
    const std::string message = c.message;
    // The message replaces the whole of row 25, including the "[0] EXIT" text drawn with the form.
    EXPECT_EQ(s.RowText(25), message + std::string(80 - message.size(), ' ')) << c.script;
    EXPECT_EQ(s.TextAt(4, c.column, 17), std::string(17, ' '));
    EXPECT_EQ(s.Row(), 25);
    EXPECT_EQ(s.Column(), static_cast<int>(message.size()) + 1);
    // Any key, and the same field is asked again; the message stays on row 25.
    h.f.keys.Add("x");
    EXPECT_THROW(SearchForFamily(h.console, h.copy, h.reader), KeyScriptExhausted);
  }
  SearchHarness h(Births());
  // The x only answers the message. It is not typed into the surname field, where the cursor is
  // back at its first column.
  EXPECT_THROW(h.Run("2smith<Enter>x"), KeyScriptExhausted);
  EXPECT_EQ(h.f.screen.Row(), 4);
  EXPECT_EQ(h.f.screen.Column(), 19);
  EXPECT_EQ(h.f.screen.TextAt(25, 1, 24), "Could Not Find the name ");
}

TEST(NameSearchTest, AVeryLongUnknownNameKeepsTheMessageOnRow25) {
  SearchHarness h(Births());
  const std::string name(60, 'W');
  // The message must fit one row: 25 characters before the name and 16 after it, with the last
  // blank, leave 39 of the 80 columns, so the 60 W's are cut to 39. A longer text on row 25 would
  // scroll the form away.
  EXPECT_THROW(h.Run(("2" + name + "<Enter>").c_str()), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(s.TextAt(2, 29, 15), "INDIVIDUAL DATA");  // nothing scrolled
  EXPECT_EQ(s.RowText(25),
            "Could Not Find the name \"" + std::string(39, 'W') + "\".  Press Enter ");
}

TEST(NameSearchTest, ADateWithoutNumberOrQualifierWordIsInvalid) {
  SearchHarness h(Births());
  std::string shown;
  int color = -1;
  h.f.clock.onDelay = [&](int) {
    shown = h.f.screen.TextAt(7, 19, 16);
    color = h.f.screen.At(7, 19).fg;
  };
  // The lower-case "about" is no qualifier word and the text is no number, so the date is refused.
  // The blank given name is accepted on the way there.
  EXPECT_THROW(h.Run("2SMITH<Enter><Enter>about 1850<Enter>"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(shown, "Invalid Date    ");
  EXPECT_EQ(color, 8);
  EXPECT_EQ(h.f.clock.delays, std::vector<int>{1000});
  // The refusal is wiped over the rest of the row, columns 19 to 80, before the date is asked
  // again.
  EXPECT_EQ(s.TextAt(7, 19, 62), std::string(62, ' '));
  EXPECT_EQ(s.TextAt(12, 31, 17), "Date is year only");
  EXPECT_EQ(s.TextAt(13, 20, 42), "Can include \"About\", \"Before\", and \"After\"");
  // The hint about capitals belongs to the name fields. It is gone while the date field shows its
  // own two hints on rows 12 and 13.
  EXPECT_EQ(s.RowText(11), std::string(80, ' '));
  EXPECT_EQ(s.TextColor(), 0);
  EXPECT_EQ(s.Row(), 7);
  EXPECT_EQ(s.Column(), 19);
}

TEST(NameSearchTest, AnEmptyFormSaysNoDataAndAsksForTheSurnameAgain) {
  SearchHarness h(Births());
  std::string shown;
  int row = 0, column = 0;
  // The cursor is captured as well, because it already stands in the surname field while the
  // message is shown.
  h.f.clock.onDelay = [&](int) {
    shown = h.f.screen.TextAt(11, 25, 28);
    row = h.f.screen.Row();
    column = h.f.screen.Column();
  };
  EXPECT_THROW(h.Run("2<Enter><Enter><Enter>"), KeyScriptExhausted);
  const TextScreen& s = h.f.screen;
  EXPECT_EQ(shown, "No Data was entered.   *****");
  EXPECT_EQ(row, 4);
  EXPECT_EQ(column, 19);
  // Going back to the surname swaps the hints again: the two date lines are cleared and the line
  // about names returns to row 11.
  EXPECT_EQ(s.RowText(12), std::string(80, ' '));
  EXPECT_EQ(s.RowText(13), std::string(80, ' '));
  EXPECT_EQ(s.TextAt(11, 10, 13), "Names must be");
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Column(), 19);
}

TEST(NameSearchTest, OffersEveryMatchInRecordOrderThenPersonNotFound) {
  struct {
    const char* surname;
    const char* given;
    const char* date;
    std::vector<int> offered;
  } cases[] = {
      {"SMITH", "", "", {1, 3, 4, 6, 7, 9, 10, 11}},
      {"SMITH", "Ann", "", {3, 11}},
      {"", "Ann", "After 1850", {11}},
      // The windows at their edges; the dual-dated 1847/1848 counts as 1847, and a person
      // without a birth year is never offered for a year.
      {"", "", "1850", {4, 5, 6, 7}},
      {"", "", "About 1850", {2, 3, 4, 5, 6, 7, 8, 9}},
      {"", "", "Before 1850", {1, 2, 3, 4, 5}},
      {"", "", "After 1850", {6, 7, 8, 9, 11}},
      {"", "", "1850 About", {}},
  };
  // For "About 1850" the window is 1836 to 1864, so RIN 1 (1835) and RIN 11 (1865) fall just
  // outside it. "Ann" with "After 1850" drops RIN 3 (1847) and RIN 5 (1849) and leaves RIN 11.
  for (const auto& c : cases) {
    SearchHarness h(Births());
    OfferLog log(h);
    std::string notFound;
    h.f.clock.onDelay = [&](int ms) {
      // Only the delay of 2500 ms belongs to this message, so a delay of another length leaves the
      // captured text alone.
      if (ms == 2500) notFound = h.f.screen.TextAt(20, 32, 17);
    };
    // One N is typed for each expected offer. An extra offer would use up the keys before "Person
    // not found" appears; a missing one would leave an N to be typed into the new form, which
    // moves the cursor from column 19.
    const std::string script =
        Form(c.surname, c.given, c.date) + std::string(c.offered.size(), 'N');
    EXPECT_THROW(h.Run(script.c_str()), KeyScriptExhausted);
    SCOPED_TRACE(std::string(c.surname) + "/" + c.given + "/" + c.date);
    EXPECT_EQ(log.rins, c.offered);
    EXPECT_EQ(notFound, "Person not found ");
    // Then a fresh form, in the normal colour.
    EXPECT_EQ(h.f.screen.TextAt(2, 66, 8), "(Search)");
    EXPECT_EQ(h.f.screen.TextColor(), 0);
    EXPECT_EQ(h.f.screen.Row(), 4);
    EXPECT_EQ(h.f.screen.Column(), 19);
  }
}

TEST(NameSearchTest, YesOnTheLastRecordChoosesItsFamily) {
  SearchHarness h(Births());
  OfferLog log(h);
  // N passes over RIN 3 and Y takes RIN 11, so the scan has to include the very last record.
  SearchResult result = h.Run((Form("SMITH", "Ann", "") + "NY").c_str());
  EXPECT_EQ(log.rins, (std::vector<int>{3, 11}));
  EXPECT_TRUE(result.personChosen);
  EXPECT_EQ(result.confirmedRin, 11);
  EXPECT_EQ(result.chosenMrin, 2);
  EXPECT_EQ(result.husbandRin, 10);
  EXPECT_EQ(result.wifeRin, 11);
}

TEST(NameSearchTest, EscapeOrAnUnmarriedMatchEndsTheScanWithAFreshForm) {
  for (const char* answers : {"<Esc>", "Y"}) {
    SearchHarness h(Births());
    OfferLog log(h);
    // Ann SMITH born 1847/1848 (RIN 3) is not married.
    EXPECT_THROW(h.Run((Form("SMITH", "Ann", "") + answers).c_str()), KeyScriptExhausted);
    // RIN 11 matches the name too but is never offered: both answers end the scan at RIN 3. After
    // Y on an unmarried person the empty form returns here, where the search by RIN goes back to
    // the menu.
    EXPECT_EQ(log.rins, std::vector<int>{3}) << answers;
    EXPECT_EQ(h.f.screen.TextAt(2, 66, 8), "(Search)");
    EXPECT_EQ(h.f.screen.TextAt(4, 19, 5), "     ");
    EXPECT_EQ(h.f.screen.Row(), 4);
  }
}

TEST(NameSearchTest, AccentedNamesMatchTheirCodePageBytes) {
  // The terminal keyboard turns a typed "ü" into code page 437 byte 129, as PAF stores it.
  PafDescription d;
  // The second surname differs only in its plain U. It must not be offered, so accented letters
  // are compared as their own bytes and not folded to the base letter.
  d.persons = {Named("J\x81rgen", "M\x81LLER", 'M'), Named("Anna", "MULLER", 'F')};
  SearchHarness h(d);
  OfferLog log(h);
  EXPECT_THROW(h.Run(Form("M<129>LLER", "", "").c_str()), KeyScriptExhausted);
  EXPECT_EQ(log.rins, std::vector<int>{1});
  EXPECT_EQ(h.f.screen.TextAt(4, 45, 7), "J\x81rgen ");
}

TEST(NameSearchTest, NameRecordIsTheFirstWithExactlyTheText) {
  PafDescription d;
  // These names come before those of the persons, so they take records 1 to 4 and "Ann" follows as
  // 5. "SMITH" stands in 2 and 3, and the first must win.
  d.leadingNames = {"", "SMITH", "SMITH", "Abcdefghijklmnopq"};
  d.persons = {Named("Ann", "SMITH", 'F')};
  PafFixture paf(d);
  PafReader reader = paf.Reader(Variant::Reports);
  EXPECT_EQ(FindNameRecord(reader, "SMITH"), 2);
  EXPECT_EQ(FindNameRecord(reader, "Abcdefghijklmnopq"), 4);
  EXPECT_EQ(FindNameRecord(reader, "Ann"), 5);
  EXPECT_EQ(FindNameRecord(reader, "smith"), std::nullopt);
  // A prefix of a stored name is no match, and neither is a stored name with one more letter: the
  // 18 letters below must not be cut to the 17 of record 4.
  EXPECT_EQ(FindNameRecord(reader, "SMIT"), std::nullopt);
  EXPECT_EQ(FindNameRecord(reader, "Abcdefghijklmnopqr"), std::nullopt);
}

TEST(NameSearchTest, OffersEveryMatchOfARealDatabase) {
  if (!testing::HasSharedData("royal92.ged")) {
    GTEST_SKIP() << testing::MissingSharedData("royal92.ged");
  }
  const PafDescription d = gedcom::ConvertGedcom(testing::ReadSharedData("royal92.ged")).description;
  // Every Victoria born within 14 years of 1850, in record order.
  std::vector<int> expected;
  for (std::size_t i = 0; i < d.persons.size(); ++i) {
    const pafwriter::PafPerson& p = d.persons[i];
    const int year = p.birthDate.year;
    // The bounds are exclusive and accept 1836 to 1864, the same window as "About 1850". Persons
    // without a birth year have 0 and drop out, and only the first given name is compared.
    if (p.given[0] == "Victoria" && year > 1835 && year < 1865) {
      expected.push_back(static_cast<int>(i) + 1);
    }
  }
  // With fewer than two matches the test could not show that the scan goes on after an N.
  ASSERT_GT(expected.size(), 1u);
  SearchHarness h(d);
  OfferLog log(h);
  const std::string script = Form("", "Victoria", "About 1850") + std::string(expected.size(), 'N');
  EXPECT_THROW(h.Run(script.c_str()), KeyScriptExhausted);
  EXPECT_EQ(log.rins, expected);
}

}  // namespace
}  // namespace treeloom
