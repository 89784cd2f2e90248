// The two Family Group Sheets run end to end on small databases: expected files for the output
// file, the printer's byte stream, the screen's prompts, and the families the rules leave open
// (no husband, one parent, many marriages and children, a sex of neither M nor F).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/cp437.h"
#include "reports/family_sheet_walk.h"
#include "reports/regular_sheet.h"
#include "reports/text_sheet.h"
#include "support/console_fixture.h"
#include "support/expected_file.h"
#include "support/family_file.h"
#include "support/paf_builders.h"
#include "support/paf_fixture.h"
#include "support/report_setup.h"
#include "support/search_harness.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafPerson;
using testing::ConsoleFixture;
using testing::GivenFamily;
using testing::Date;
using testing::Family;
using testing::Person;
using testing::Place;
using testing::ExpectedFile;
using testing::FamilyFile;
using testing::ExpectSameLines;
using testing::Lines;
using testing::ReportSetup;
using testing::WatchedKeyboard;

// RINs and MRINs of the two families of the expected files.
constexpr int kJohn = 1, kAnn = 2, kThomas = 8, kPeter = 18;
constexpr int kSmithFamily = 1, kGreenFamily = 6;

// The families of the expected files, described in tests/data/sheets/smith_and_green.family.
PafDescription SheetFamilies() { return FamilyFile("sheets/smith_and_green.family"); }

class FamilySheetTest : public ::testing::Test {
 protected:
  explicit FamilySheetTest(const std::string& printingOption = "F") : setup(printingOption) {
    setup.settings.footnote1 = "Compiled by A. Genealogist, Boston";
  }
  void Run(SheetStyle style, const FamilyChooser& choose,
           const PafDescription& d = SheetFamilies()) {
    setup.WriteDatabase(d);
    setup.WriteConfig();
    RunFamilySheet(f.console, setup.ProgramDirectory(), style, choose);
  }

  ReportSetup setup;
  ConsoleFixture f;
};

struct ExpectedCase {
  const char* file;
  SheetStyle style;
  Mrin mrin;
  Rin husband, wife;
  std::function<void(Settings&)> configure;
};

void RinsAbbreviatedSurnameFirst(Settings& s) {
  s.includeRin = "Y";
  s.surnameFirst = "Y";
  s.printCounty = "N";
  s.printTitle = "Y";
  s.titleName = "Descendants of the Boston Families";
}

TEST_F(FamilySheetTest, FileOutputMatchesTheExpectedFiles) {
  const ExpectedCase cases[] = {
      {"smith_text.txt", SheetStyle::Text, kSmithFamily, kJohn, kAnn, [](Settings&) {}},
      {"smith_regular.txt", SheetStyle::Regular, kSmithFamily, kJohn, kAnn,
       RinsAbbreviatedSurnameFirst},
      {"green_text.txt", SheetStyle::Text, kGreenFamily, kPeter, 0,
       [](Settings& s) {
         RinsAbbreviatedSurnameFirst(s);
         s.abbreviateEvent = "Y";
         s.prepositionBeforePlaces = "A";
         s.printFootnote1 = "N";
       }},
      {"green_regular.txt", SheetStyle::Regular, kGreenFamily, kPeter, 0, [](Settings&) {}},
  };
  for (const ExpectedCase& c : cases) {
    SCOPED_TRACE(c.file);
    ReportSetup run;
    run.settings.footnote1 = setup.settings.footnote1;
    c.configure(run.settings);
    run.WriteDatabase(SheetFamilies());
    run.WriteConfig();
    RunFamilySheet(f.console, run.ProgramDirectory(), c.style, GivenFamily(c.mrin, c.husband, c.wife));
    ExpectSameLines(run.OutputText(), ExpectedFile(std::string("sheets/") + c.file));
  }
}

// Families the rules leave open: a wife without husband whose mother alone is known (RINs 1, 2),
// a person of sex "U" married twice (3 with 4 and 5), a man married twelve times (6, wives 7 to
// 18), a family of 32 children (19 and 20, children 21 to 52), a husband whose marriage link
// leads to no record (53 with 54) and a marriage whose place has only its fourth level (55, 56).
constexpr int kClara = 1, kSam = 3, kMax = 6;
constexpr int kClaraFamily = 2, kSamFamily = 3, kMaxFamily = 5, kLargeFamily = 17, kOddFamily = 18,
              kFarFamily = 19;

PafDescription OpenFamilies() {
  PafDescription d;
  PafPerson clara = Person("Clara", "Black", 'F');
  clara.birthDate = Date(1890);
  d.persons = {clara,
               Person("Martha", "Black", 'F'),
               Person("Sam", "Grey", 'U'),
               Person("Lucy", "Grey", 'F'),
               Person("Kate", "Grey", 'F'),
               Person("Max", "Much", 'M')};
  d.families = {Family(0, 2, {kClara}), Family(0, kClara), Family(kSam, 4), Family(kSam, 5)};
  for (int i = 1; i <= 12; ++i) {
    d.persons.push_back(Person("Wife" + std::to_string(i), "Much", 'F'));
    d.families.push_back(Family(kMax, 6 + i));
  }
  d.persons.push_back(Person("Adam", "Many", 'M'));
  d.persons.push_back(Person("Eve", "Many", 'F'));
  std::vector<int> children;
  for (int i = 1; i <= 32; ++i) {
    d.persons.push_back(Person("Child" + std::to_string(i), "Many", i % 2 ? 'M' : 'F'));
    children.push_back(20 + i);
  }
  d.families.push_back(Family(19, 20, children));
  PafPerson ned = Person("Ned", "Odd", 'M');  // 53, his marriage link is no record
  ned.raw.firstMarriageMrin = 999;
  d.persons.push_back(ned);
  d.persons.push_back(Person("Nora", "Odd", 'F'));
  d.families.push_back(Family(53, 54));
  d.persons.push_back(Person("Otto", "Far", 'M'));
  d.persons.push_back(Person("Ida", "Far", 'F'));
  PafFamily far = Family(55, 56);
  far.marriageDate = Date(1772);
  far.marriagePlace = Place("", "", "", "USA");
  d.families.push_back(far);
  return d;
}

struct OpenCase {
  const char* what;
  SheetStyle style;
  Mrin mrin;
  Rin husband, wife;
  std::vector<std::string> present;  // texts the output holds
  std::vector<std::string> absent;   // texts it must not hold
};

TEST_F(FamilySheetTest, FamiliesTheRulesLeaveOpen) {
  const OpenCase cases[] = {
      {"no husband: the wife's name titles the sheet, her mother alone closes the sentence",
       SheetStyle::Text,
       kClaraFamily,
       0,
       kClara,
       {"                         Family of Clara BLACK\r\n____",
        "\r\n\r\nWIFE:  - Clara BLACK was born 1890.  Daughter of Martha BLACK.\r\n"},
       {"HUSBAND", " and "}},
      {"no husband, regular style: the header comes before the first rule",
       SheetStyle::Regular,
       kClaraFamily,
       0,
       kClara,
       {"Family of Clara BLACK\r\n====", "WIFE: Clara BLACK\r\n", "MOTHER: Martha BLACK\r\n"},
       {"HUSBAND", "FATHER"}},
      {"sex U: the husband of both marriages, his other wife listed",
       SheetStyle::Text,
       kSamFamily,
       kSam,
       4,
       {"HUSBAND:  - Sam GREY.\r\n    Married (2)  to Kate GREY.\r\n"},
       {}},
      {"sex U, regular style",
       SheetStyle::Regular,
       kSamFamily,
       kSam,
       4,
       {"ALSO MARRIED: (2) Kate GREY\r\n"},
       {}},
      {"twelve marriages: all listed with their numbers in full",
       SheetStyle::Text,
       kMaxFamily,
       kMax,
       7,
       {"Married (9)  to Wife9 MUCH.", "Married (10)  to", "Married (12)  to Wife12 MUCH."},
       {"Married (1) "}},
      {"twelve marriages, regular style",
       SheetStyle::Regular,
       kMaxFamily,
       kMax,
       7,
       {"ALSO MARRIED: (10) Wife10 MUCH\r\n", "ALSO MARRIED: (12) Wife12 MUCH\r\n"},
       {"ALSO MARRIED: (1) "}},
      {"32 children: all listed, eldest first",
       SheetStyle::Text,
       kLargeFamily,
       19,
       20,
       {"\r\n1 - Child1 MANY.\r\n", "\r\n31 - Child31 MANY.\r\n\r\n32 - Child32 MANY.\r\n"},
       {}},
      {"32 children, regular style: NAME keeps its column",
       SheetStyle::Regular,
       kLargeFamily,
       19,
       20,
       {" 9.   NAME: Child9 MANY\r\n", " 32.  NAME: Child32 MANY\r\n"},
       {}},
      {"a marriage link to no record: the husband's paragraph is still written",
       SheetStyle::Text,
       kOddFamily,
       53,
       54,
       {"\r\nHUSBAND:  - Ned ODD.\r\n\r\nWIFE:  - Nora ODD.\r\n"},
       {}},
      {"a marriage place the joined phrase leaves empty: no preposition before nothing",
       SheetStyle::Text,
       kFarFamily,
       55,
       56,
       {"MARRIED:  1772.\r\n"},
       {" in."}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run(c.style, GivenFamily(c.mrin, c.husband, c.wife), OpenFamilies());
    const std::string text = setup.OutputText();
    for (const std::string& expected : c.present)
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    for (const std::string& unexpected : c.absent)
      EXPECT_EQ(text.find(unexpected), std::string::npos) << unexpected;
  }
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Repeat(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

class PrinterSheetTest : public FamilySheetTest {
 protected:
  PrinterSheetTest() : FamilySheetTest("P") {}
};

TEST_F(PrinterSheetTest, RegularSheetIsCondensedBetweenHeaderAndFooterAtTenCharactersPerInch) {
  Run(SheetStyle::Regular, GivenFamily(kGreenFamily, kPeter, 0));
  const std::string toPica(kToPica), toCondensed(kToCondensed);
  const std::string crlf = "\r\n";
  // Body lines carry the condensed left margin of 17 blanks; the title, footer and page label
  // the 10 blanks of 10 characters per inch.
  auto body = [&](const std::string& text) { return Blanks(17) + text + crlf; };
  // The printer test's PicaInit, the run's second one, the sheet's CondensedInit.
  std::string expected =
      std::string(kPicaInit) + std::string(kPicaInit) + std::string(kCondensedInit) + toPica;
  for (int i = 0; i < 6; ++i) expected += crlf;
  expected += Blanks(10 + 22) + "Family of Peter GREEN" + crlf;  // no rule under it on page 1
  expected += toCondensed + body(Repeat(110, '=')) + body("HUSBAND: Peter GREEN") +
              body(Repeat(110, '-')) +
              body("BORN: 1 Apr 1860" + Blanks(13) + "PLACE: Hull, York Shire, England") +
              body("FATHER: George GREEN");
  expected += body(Repeat(110, '=')) + body("WIFE: *UNKNOWN*") + body(Repeat(110, '-')) +
              body("BORN: " + Blanks(23) + "PLACE: ");
  expected += body(Repeat(110, '=')) + body("CHILDREN:  ") + body(Repeat(110, '=')) +
              body(" 1.   NAME: Paul GREEN") + body("----  BORN: 1885" + Blanks(19) + "PLACE: ");
  expected += crlf + body(Repeat(110, '_')) + crlf + body("NOTES FOR Peter GREEN:") + toCondensed +
              body("Fisherman.");
  // The last page is filled to the footer, which switches back to 10 characters per inch.
  for (int line = 27; line < 77; ++line) expected += crlf;
  expected += toPica + Blanks(10) + Repeat(65, '_') + crlf + Blanks(10) +
              "Compiled by A. Genealogist, Boston" + crlf + Blanks(10 + 30) + "Page 1" + crlf +
              "\f";
  EXPECT_EQ(f.printer.received, expected);
}

TEST_F(PrinterSheetTest, PlainTextPrinterGetsTheSameLinesInUtf8WithoutControlGroups) {
  for (const SheetStyle style : {SheetStyle::Text, SheetStyle::Regular}) {
    f.printer.received.clear();
    f.printer.codes = PrinterCodes::EscP;
    Run(style, GivenFamily(kSmithFamily, kJohn, kAnn));
    std::string stripped = f.printer.received;
    // The longer groups first: each of kToPica and kToCondensed holds a shorter one.
    for (const std::string_view group : {kToPica, kToCondensed, kPicaInit, kCondensedInit}) {
      for (std::size_t at; (at = stripped.find(group)) != std::string::npos;) {
        stripped.erase(at, group.size());
      }
    }
    f.printer.received.clear();
    f.printer.codes = PrinterCodes::Text;
    Run(style, GivenFamily(kSmithFamily, kJohn, kAnn));
    EXPECT_EQ(f.printer.received, Cp437TextToUtf8(stripped));
    EXPECT_EQ(f.printer.received.find('\x1B'), std::string::npos);
    EXPECT_NE(f.printer.received.find('\f'), std::string::npos);
  }
}

class ScreenSheetTest : public FamilySheetTest {
 protected:
  ScreenSheetTest() : FamilySheetTest("S") {
    keys.beforeKey = [this] { seen.push_back(f.screen.Dump()); };
  }
  // Runs the SMITH family's sheet with the keys of script, recording the screen before each key.
  void RunWithKeys(SheetStyle style, const char* script) {
    f.keys.Add(script);
    Console console{f.screen, keys, f.clock, f.printer};
    setup.WriteDatabase(SheetFamilies());
    setup.WriteConfig();
    RunFamilySheet(console, setup.ProgramDirectory(), style, GivenFamily(kSmithFamily, kJohn, kAnn));
  }
  static std::string Row(const std::string& dump, int row) { return Lines(dump)[row - 1]; }

  WatchedKeyboard keys{f.keys};
  std::vector<std::string> seen;  // the screen at each key read
};

constexpr const char* kPagingPrompt = "[F1] Scroll   [PAGE DOWN] Page Down\n";

TEST_F(ScreenSheetTest, TextSheetPausesEveryScreenAndEndsWithThePrompt) {
  // An ordinary key at the pause is ignored; Page Down twice; Enter at the closing prompt.
  RunWithKeys(SheetStyle::Text, "x<PgDn><PgDn><Enter>");
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(f.keys.Empty());
  const std::string& firstPause = seen[0];
  EXPECT_EQ(Row(firstPause, 1), Blanks(27) + "Family of John Henry SMITH\n");
  EXPECT_EQ(Row(firstPause, 2), Repeat(80, '_') + "\n");
  EXPECT_EQ(Row(firstPause, 24), Repeat(79, '_') + "\n");
  EXPECT_EQ(Row(firstPause, 25), kPagingPrompt);
  EXPECT_EQ(seen[1], firstPause);  // still waiting after "x"
  // Page Down starts a fresh screen without a header.
  EXPECT_EQ(Row(seen[3], 1), "4 - Elizabeth SMITH was born 1878.\n");
  EXPECT_EQ(Row(seen[3], 25), kPagingPrompt);
  const std::string& closing = seen[5];
  EXPECT_EQ(Row(closing, 1), "NOTES FOR Ann JONES:\n");
  EXPECT_EQ(Row(closing, 2), "Kept the family bible.\n");
  EXPECT_EQ(Row(closing, 24), Repeat(79, '_') + "\n");
  EXPECT_EQ(Row(closing, 25), kPagingPrompt);
  EXPECT_EQ(setup.OutputText(), "");  // the run emptied the output file and wrote nothing
}

TEST_F(ScreenSheetTest, RegularSheetHasNoRuleUnderTheTitleAndScrollsAfterF1) {
  RunWithKeys(SheetStyle::Regular, "<F1><Enter>");
  ASSERT_EQ(seen.size(), 3u);  // the pause (0, 59), then the closing prompt
  EXPECT_EQ(Row(seen[0], 1), Blanks(27) + "Family of John Henry SMITH\n");
  EXPECT_EQ(Row(seen[0], 2), Repeat(80, '=') + "\n");
  EXPECT_EQ(Row(seen[0], 3), "HUSBAND: John Henry SMITH\n");
  // The sheet scrolled down to row 24; it moves up so that the prompt hides none of it.
  const std::string& closing = seen[2];
  EXPECT_EQ(Row(closing, 22), "NOTES FOR Ann JONES:\n");
  EXPECT_EQ(Row(closing, 23), "Kept the family bible.\n");
  EXPECT_EQ(Row(closing, 25), kPagingPrompt);
}

TEST_F(FamilySheetTest, FileRunEndsWithFinishedInBlinkingGrey) {
  Run(SheetStyle::Text, GivenFamily(kGreenFamily, kPeter, 0));
  EXPECT_EQ(f.screen.TextAt(12, 32, 16), "PRINTING TO FILE");
  EXPECT_EQ(f.screen.TextAt(14, 30, 14), "      FINISHED");  // the page progress line cleared
  EXPECT_TRUE(f.screen.At(14, 36).blink);
  EXPECT_EQ(f.screen.At(14, 36).fg, 8);
  EXPECT_EQ(f.screen.TextColor(), setup.settings.screenCharacterColor);
  EXPECT_EQ(f.clock.tones.size(), 0u);  // the sheets sound no tone
}

TEST(FamilySheetStopTest, PrinterOffOrOutputFileMissingStopsBeforeTheSearch) {
  struct Case {
    const char* what;
    const char* printingOption;
    const char* outputFile;
    const char* shown;
  } cases[] = {
      {"printer off", "P", "out.txt", "Printer Not Responding"},
      {"output file in a missing folder", "F", "none/out.txt", "Output"},
  };
  for (const Case& c : cases) {
    for (SheetStyle style : {SheetStyle::Text, SheetStyle::Regular}) {
      SCOPED_TRACE(c.what);
      ReportSetup setup(c.printingOption);
      setup.settings.outputFileLocation = setup.dir.File(c.outputFile);
      setup.WriteDatabase(SheetFamilies());
      setup.WriteConfig();
      ConsoleFixture f;
      f.printer.accepting = false;
      f.keys.Add("x");  // for the printer alert's prompt
      // What the screen shows while the run waits: the alert's delay or the prompt's key.
      std::string shown;
      f.clock.onDelay = [&](int) { shown += f.screen.Dump(); };
      WatchedKeyboard keys{f.keys};
      keys.beforeKey = [&] { shown += f.screen.Dump(); };
      Console console{f.screen, keys, f.clock, f.printer};
      bool searched = false;
      RunFamilySheet(console, setup.ProgramDirectory(), style,
                     [&](Console&, const SettingsCopy&, PafReader&) {
                       searched = true;
                       return SearchResult{};
                     });
      EXPECT_NE(shown.find(c.shown), std::string::npos);
      EXPECT_FALSE(searched);
    }
  }
}

}  // namespace
}  // namespace treeloom

namespace treeloom {
namespace {

TEST(EveryFamilyTest, AFamilyOfChildrenWithoutParentsIsPrintedAndAnEmptyRecordIsNot) {
  PafDescription d;
  d.persons = {Person("Ann", "LEE", 'F'), Person("Bob", "LEE", 'M'), Person("Cy", "LEE", 'M')};
  d.families = {Family(0, 0, {2, 3}), Family(0, 0), Family(0, 1)};
  testing::PafFixture f(d);
  PafReader reader = f.Reader(Variant::Reports);
  ConsoleFixture console;
  std::vector<Mrin> mrins;
  EveryFamily(console.console, {}, reader,
              [&](const SearchResult& family) { mrins.push_back(family.chosenMrin); });
  EXPECT_EQ(mrins, (std::vector<Mrin>{1, 3}));

  ReportSetup setup;
  setup.WriteDatabase(d);
  setup.WriteConfig();
  RunFamilySheets(console.console, setup.ProgramDirectory(), SheetStyle::Text, EveryFamily);
  const std::string out = setup.OutputText();
  EXPECT_NE(out.find("1 - Bob LEE"), std::string::npos) << out;
  EXPECT_NE(out.find("2 - Cy LEE"), std::string::npos) << out;
}

// The run of all sheets keeps what one sheet found for the next: brothers and sisters whose
// families follow one another share their parents, named from the last lookup, and the
// family's marriage is taken from the marriages just listed. Each sheet is still the one its
// own run prints: the same parents again (as the husband's or the wife's), others, only a
// mother; a wife of two marriages, a wife whose marriages leave out her family, a family of
// children alone. Each sheet shows its own marriage's year (1701 for MRIN 1, and so on).
TEST(EveryFamilyTest, EachSheetOfTheRunIsTheSheetOfItsOwnRun) {
  PafDescription d;
  d.persons = {Person("", "OAK", 'M'),     Person("Bea", "ELM", 'F'), Person("Cal", "OAK", 'M'),
               Person("Dot", "OAK", 'F'),  Person("Ed", "OAK", 'M'),  Person("Eve", "ASH", 'F'),
               Person("Fred", "FIR", 'M'), Person("Gia", "YEW", 'F'), Person("Hal", "ELM", 'M'),
               Person("Ida", "BAY", 'F'),  Person("Jo", "ELM", 'F'),  Person("Kit", "RYE", 'M'),
               Person("Lou", "OAK", 'M')};
  d.families = {Family(1, 2, {3, 4, 5}), Family(3, 6),  Family(7, 4),   Family(5, 8),
                Family(0, 2, {9, 11}),   Family(9, 10), Family(12, 11), Family(3, 10),
                Family(0, 0, {13}),      Family(12, 6)};
  for (std::size_t i = 0; i < d.families.size(); ++i) {
    d.families[i].marriageDate = Date(1701 + static_cast<int>(i));
  }
  d.persons[9].raw.firstMarriageMrin = 8;  // Ida's marriages leave out her first, MRIN 6
  for (const SheetStyle style : {SheetStyle::Text, SheetStyle::Regular}) {
    SCOPED_TRACE(style == SheetStyle::Text ? "text" : "regular");
    ReportSetup setup;
    setup.WriteDatabase(d);
    setup.WriteConfig();
    ConsoleFixture console;
    RunFamilySheets(console.console, setup.ProgramDirectory(), style, EveryFamily);
    const std::string all = setup.OutputText();
    std::string each;
    for (std::size_t i = 0; i < d.families.size(); ++i) {
      const PafFamily& family = d.families[i];
      RunFamilySheet(console.console, setup.ProgramDirectory(), style,
                     GivenFamily(static_cast<Mrin>(i + 1), family.husband, family.wife));
      const std::string sheet = setup.OutputText();
      EXPECT_NE(sheet.find(std::to_string(1701 + i)), std::string::npos) << sheet;
      each += sheet;
    }
    EXPECT_EQ(all, each);
    const bool text = style == SheetStyle::Text;
    EXPECT_NE(all.find(text ? "Daughter of _____ OAK and Bea ELM" : "FATHER: _____ OAK"),
              std::string::npos);
    EXPECT_NE(all.find(text ? "Daughter of Bea ELM" : "MOTHER: Bea ELM"), std::string::npos);
  }
}

}  // namespace
}  // namespace treeloom
