// The Descendency Chart run end to end on a small database: expected files for the output file,
// the number of generations typed at its prompt, the screen's paging and closing prompt, the
// printer's byte stream and the families the rules leave open.
#include "reports/descendancy_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "support/console_fixture.h"
#include "support/damaged_databases.h"
#include "support/expected_file.h"
#include "support/family_file.h"
#include "support/paf_builders.h"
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
using testing::ReportSetup;

// RINs and MRINs of the two families of the expected files.
constexpr int kHenry = 1, kClara = 20;
constexpr int kCarterFamily = 1, kClaraFamily = 10;

// The families of the expected files, described in tests/data/chart/carter_and_black.family.
PafDescription ChartFamilies() { return FamilyFile("chart/carter_and_black.family"); }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ChartTest : public ::testing::Test {
 protected:
  explicit ChartTest(const std::string& printingOption = "F") : setup(printingOption) {
    setup.settings.footnote1 = "Compiled by A. Genealogist, Boston";
    setup.settings.printIndex = "N";
  }
  // Runs the chart with the keys of generations at its prompt.
  void Run(const char* generations, const FamilyChooser& choose,
           const PafDescription& d = ChartFamilies()) {
    setup.WriteDatabase(d);
    setup.WriteConfig();
    f.keys.Add(generations);
    f.keys.Add("<Enter>");  // the key bar at the end of a chart with its index
    RunChart(f.console, setup.ProgramDirectory(), choose);
  }

  ReportSetup setup;
  ConsoleFixture f;
};

TEST_F(ChartTest, FileOutputMatchesTheExpectedFiles) {
  struct Case {
    const char* file;
    const char* generations;
    Mrin mrin;
    Rin husband, wife;
    std::function<void(Settings&)> configure;
  } cases[] = {
      {"carter_notes.txt", "30<Enter>", kCarterFamily, kHenry, 4,
       [](Settings& s) { s.printNotes = "Y"; }},
      {"carter_two_generations.txt", "2<Enter>", kCarterFamily, kHenry, 4,
       [](Settings& s) {
         s.printNotes = "N";
         s.includeRin = "Y";
         s.abbreviateEvent = "Y";
       }},
      {"carter_index.txt", "30<Enter>", kCarterFamily, kHenry, 4,
       [](Settings& s) {
         s.printNotes = "N";
         s.printIndex = "Y";
       }},
      {"black_index_notes.txt", "9<Enter>", kClaraFamily, 0, kClara,
       [](Settings& s) {
         s.printNotes = "Y";
         s.printIndex = "Y";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReportSetup run;
    run.settings.footnote1 = setup.settings.footnote1;
    run.settings.printIndex = "N";
    c.configure(run.settings);
    run.WriteDatabase(ChartFamilies());
    run.WriteConfig();
    ConsoleFixture console;
    console.keys.Add(c.generations);
    console.keys.Add("<Enter>");  // the key bar after the index
    RunChart(console.console, run.ProgramDirectory(), GivenFamily(c.mrin, c.husband, c.wife));
    ExpectSameLines(run.OutputText(), ExpectedFile(std::string("chart/") + c.file));
  }
}

TEST_F(ChartTest, OneGenerationPrintsTheBasePersonWithParentsNotesAndSpousesOnly) {
  setup.settings.printNotes = "Y";
  // Ann's own sentence passes 150 characters: it is written at once, and her parents and the
  // marriage follow in a paragraph of their own, marked by the extra dot.
  PafDescription d = ChartFamilies();
  PafPerson& ann = d.persons[3];
  ann.deathDate = Date(1930, 4, 4);
  ann.deathPlace = Place("West Hartford", "Hartford", "Connecticut", "USA");
  ann.burialPlace = ann.deathPlace;
  Run("31<Enter>1<Enter>", GivenFamily(kCarterFamily, kHenry, 4), d);  // above 30: asked again
  EXPECT_EQ(f.clock.delays, std::vector<int>{1500});
  const std::string out = setup.OutputText();
  for (const char* text :
       {"\r\n. Son of William CARTER and Mary BROWN.\r\n", "\r\n  Came to Boston in 1872.\r\n",
        "\r\n+ Ann JONES was born 1852 in Salem, Essex County, Massachusetts; died 4 Apr 1930 in "
        "West Hartford, Hartford,  \r\n..Connecticut, USA; buried in West Hartford, Hartford, "
        "Connecticut, USA.\r\n. Daughter of Peter JONES. Married 20 May 1874 in Boston, Suffolk "
        "County, Massachusetts.\r\n  Kept the family bible.\r\n",
        "\r\n+ Lucy HALE was born 1860.\r\n"}) {
    EXPECT_NE(out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(out.find("...2 "), std::string::npos);
  EXPECT_EQ(out.find("Walter"), std::string::npos);
}

// A spouse's paragraph of 150 characters stays open for her parents and the marriage; one
// character more and it is written at once, the parents following on a line of the extra dot.
TEST_F(ChartTest, ASpouseParagraphIsWrittenAtOnceOnlyPast150Characters) {
  const struct {
    std::size_t thirdGivenLength;
    std::size_t paragraphLength;
    bool writtenAtOnce;
  } cases[] = {{12, 149, false}, {13, 150, false}, {14, 151, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paragraphLength);
    const std::string given = "Ann Elizabeth " + std::string(c.thirdGivenLength, 'm');
    const std::string sentence = "+ " + given +
                                 " JONES was born 1852 in Salem, Essex County, Massachusetts; "
                                 "died 4 Apr 1930 in West Hartford, Hartford, Connecticut, USA.";
    ASSERT_EQ(sentence.size(), c.paragraphLength);
    PafDescription d = ChartFamilies();
    PafPerson& ann = d.persons[3];
    ann.given = {"Ann", "Elizabeth", std::string(c.thirdGivenLength, 'm')};
    ann.deathDate = Date(1930, 4, 4);
    ann.deathPlace = Place("West Hartford", "Hartford", "Connecticut", "USA");
    ConsoleFixture run;
    ReportSetup paragraphs;
    paragraphs.settings.printIndex = "N";
    paragraphs.WriteDatabase(d);
    paragraphs.WriteConfig();
    run.keys.Add("1<Enter>");
    RunChart(run.console, paragraphs.ProgramDirectory(), GivenFamily(kCarterFamily, kHenry, 4));
    const std::string out = paragraphs.OutputText();
    ASSERT_NE(out.find("+ " + given + " JONES"), std::string::npos) << out;
    EXPECT_EQ(out.find("\r\n. Daughter of Peter JONES. Married 20 May 1874") != std::string::npos,
              c.writtenAtOnce)
        << out;
  }
}

TEST_F(ChartTest, NoFamilyChosenPrintsNothing) {
  Run("3<Enter>", [](Console&, const SettingsCopy&, PafReader&) { return SearchResult{}; });
  EXPECT_EQ(setup.OutputText(), "");
  EXPECT_TRUE(f.clock.tones.empty());
}

// Every paragraph's first line of the chart, up to the first full stop (or the line end).
std::vector<std::string> ParagraphStarts(const std::string& out) {
  std::vector<std::string> paragraphs;
  for (const std::string& line : testing::Lines(out)) {
    const std::size_t dots = line.find_first_not_of('.');
    if (dots % 3 == 0 && dots < line.size() &&
        (line[dots] == '+' || std::isdigit(static_cast<unsigned char>(line[dots])))) {
      paragraphs.push_back(line.substr(0, line.find_first_of(".\r", dots)));
    }
  }
  return paragraphs;
}

TEST_F(ChartTest, APersonRecordedAsTheirOwnDescendantIsReferredBack) {
  // Without the reference, the two lines of every generation double the chart each time.
  Run("12<Enter>", GivenFamily(1, 1, 2), testing::OwnDescendantsFamily());
  EXPECT_EQ(ParagraphStarts(setup.OutputText()),
            (std::vector<std::string>{"1 Adam LEE", "+ Eve FOX", "...2 Adam LEE, see page 1",
                                      "...2 Cain LEE", "...+ Ada RAY",
                                      "......3 Adam LEE, see page 1",
                                      "......3 Cain LEE, see page 1"}));
}

TEST_F(ChartTest, ADescendantReachedAgainThroughACousinMarriageIsReferredBack) {
  // Irad, the son of the cousins Enos and Naamah, is printed whole under his father and referred
  // to under his mother; Adam, in Abel's damaged chain, is referred to his own paragraph.
  setup.settings.printNotes = "N";
  Run("30<Enter>", GivenFamily(1, 1, 2), testing::CousinsAndALoopFamily());
  const std::vector<std::string> expected = {
      "1 Adam LOOP",          "+ Eve WIFE",           "...2 Cain LOOP",
      "...+ Ada WIFE",        "......3 Enos LOOP",    "......+ Naamah LOOP",
      ".........4 Irad LOOP", ".........+ Jael WIFE", "...2 Abel LOOP",
      "...+ Zilla WIFE",      "......3 Naamah LOOP",  "......+ Enos LOOP",
      ".........4 Irad LOOP, see page 1", "......3 Adam LOOP, see page 1"};
  EXPECT_EQ(ParagraphStarts(setup.OutputText()), expected);
}

// Adam HALE (1) and Eve WOOD (2) have Bob (3) and Cora (4); Bob and Bess REED (5) have
// kids HALE children and then Dan (6), who married his aunt Cora; their daughter Xena (7) and
// Yves LAMB (8) have Zoe LAMB (9). Xena is so a grandchild of Adam through Cora and a
// great-grandchild through Bob. coraFirst: Cora is the elder, printed before Bob.
PafDescription AuntAndNephew(bool coraFirst, int kids) {
  PafDescription d;
  d.persons = {Person("Adam", "Hale", 'M'), Person("Eve", "Wood", 'F'),
               Person("Bob", "Hale", 'M'),  Person("Cora", "Hale", 'F'),
               Person("Bess", "Reed", 'F'), Person("Dan", "Hale", 'M'),
               Person("Xena", "Hale", 'F'), Person("Yves", "Lamb", 'M'),
               Person("Zoe", "Lamb", 'F')};
  PafFamily bobAndBess = Family(3, 5);
  for (int i = 1; i <= kids; ++i) {
    d.persons.push_back(Person("Kid" + std::to_string(i), "Hale", 'M'));
    bobAndBess.children.push_back(static_cast<int>(d.persons.size()));
  }
  bobAndBess.children.push_back(6);
  d.families = {Family(1, 2, coraFirst ? std::vector<int>{4, 3} : std::vector<int>{3, 4}),
                bobAndBess, Family(6, 4, {7}), Family(8, 7, {9})};
  return d;
}

TEST_F(ChartTest, ADescendantReferredBackNamesThePageOfHisFirstParagraph) {
  // Xena is printed on page 1 under Cora, and met again on page 2 under Dan, one generation
  // deeper: a reference to page 1, and no second index entry for her.
  setup.settings.printNotes = "N";
  setup.settings.printIndex = "Y";
  Run("30<Enter>", GivenFamily(1, 1, 2), AuntAndNephew(true, 70));
  const std::string out = setup.OutputText();
  std::vector<std::string> paragraphs = ParagraphStarts(out);
  ASSERT_EQ(paragraphs.size(), 82u);
  paragraphs.erase(paragraphs.begin() + 9, paragraphs.begin() + 79);  // the kids
  EXPECT_EQ(paragraphs,
            (std::vector<std::string>{
                "1 Adam HALE", "+ Eve WOOD", "...2 Cora HALE", "...+ Dan HALE",
                "......3 Xena HALE", "......+ Yves LAMB", ".........4 Zoe LAMB", "...2 Bob HALE",
                "...+ Bess REED", "......3 Dan HALE", "......+ Cora HALE",
                ".........4 Xena HALE, see page 1"}));
  const std::size_t index = out.find("INDEX\r\n");
  ASSERT_NE(index, std::string::npos);
  EXPECT_LT(out.find("Page 1\r\n"), out.find("......3 Dan HALE"));
  EXPECT_NE(out.find("Cora 1,  Cora 2,  Dan 1,  Dan 2,", index), std::string::npos);
  EXPECT_NE(out.find("Xena 1\r\n", index), std::string::npos);
}

TEST_F(ChartTest, ADescendantMetFirstDeeperIsPrintedWholeAgain) {
  // Under Bob, Xena stands at generation 4, the limit, without her daughter; under Cora at
  // generation 3, with her.
  setup.settings.printNotes = "N";
  Run("4<Enter>", GivenFamily(1, 1, 2), AuntAndNephew(false, 0));
  EXPECT_EQ(ParagraphStarts(setup.OutputText()),
            (std::vector<std::string>{
                "1 Adam HALE", "+ Eve WOOD", "...2 Bob HALE", "...+ Bess REED",
                "......3 Dan HALE", "......+ Cora HALE", ".........4 Xena HALE",
                ".........+ Yves LAMB", "...2 Cora HALE", "...+ Dan HALE", "......3 Xena HALE",
                "......+ Yves LAMB", ".........4 Zoe LAMB"}));
}

TEST_F(ChartTest, TheFileEndsWithTheToneAndFinished) {
  Run("2<Enter>", GivenFamily(kCarterFamily, kHenry, 4));
  ASSERT_EQ(f.clock.tones.size(), 1u);
  EXPECT_EQ(f.clock.tones[0].hertz, 500);
  EXPECT_EQ(f.clock.tones[0].milliseconds, 400);
  EXPECT_EQ(f.screen.TextAt(14, 30, 20), "      FINISHED      ");
  EXPECT_EQ(f.screen.At(14, 36).fg, 8);
  EXPECT_TRUE(f.screen.At(14, 36).blink);
}

TEST_F(ChartTest, IndexEntriesCarryThePageOfTheirParagraph) {
  setup.settings.printIndex = "Y";
  PafDescription d = ChartFamilies();
  for (int i = 1; i <= 80; ++i) {
    d.persons.push_back(Person((i < 10 ? "Kid0" : "Kid") + std::to_string(i), "Hale", 'F'));
    d.families[1].children.push_back(static_cast<int>(d.persons.size()));
  }
  Run("2<Enter>", GivenFamily(kCarterFamily, kHenry, 4), d);
  const std::string out = setup.OutputText();
  // Page 1 ends with the 59th child of the second marriage, page 2 with the last one; the index
  // follows on page 3. A paragraph on the last line of a page is indexed on that page.
  EXPECT_NE(out.find("\r\n...2 Kid59 HALE.\r\n____"), std::string::npos);
  const std::size_t index = out.find("INDEX\r\n");
  ASSERT_NE(index, std::string::npos);
  EXPECT_NE(out.find("Kid58 1,  Kid59 1,  Kid60 2,", index), std::string::npos);
  EXPECT_NE(out.find("\r\nJONES              Ann 1,  Peter 1", index), std::string::npos);
  EXPECT_EQ(out.back(), '\f');
  EXPECT_EQ(f.screen.TextAt(18, 29, 20), "#Pages Printed =   3");
  EXPECT_EQ(f.screen.RowText(14).find("PRINTING"), std::string::npos);
  EXPECT_FALSE(setup.dir.Exists("index.$$$"));
  EXPECT_FALSE(setup.dir.Exists("sorted.$$$"));
}

TEST_F(ChartTest, PagesFromOneThousandOnAreNamedInFull) {
  // A base person whose notes fill a thousand pages, his wife and their son after them: the
  // page labels and the index name four-digit pages.
  setup.settings.printNotes = "Y";
  setup.settings.printIndex = "Y";
  PafDescription d;
  d.persons = {Person("Adam", "Long", 'M'), Person("Eve", "Wood", 'F'), Person("Kid", "Long", 'M')};
  for (int line = 0; line < 76000; ++line) d.persons[0].notes += std::string("x\0", 2);
  d.families = {Family(1, 2, {3})};
  Run("2<Enter>", GivenFamily(1, 1, 2), d);
  const std::string out = setup.OutputText();
  const std::size_t kid = out.find("...2 Kid LONG.");
  ASSERT_NE(kid, std::string::npos) << out.size();
  const auto page = std::to_string(std::count(out.begin(), out.begin() + kid, '\f') + 1);
  ASSERT_EQ(page.size(), 4u) << out.size();
  // 110 / 2 - 9 / 2 = 50.5 rounds to 51.
  EXPECT_NE(out.find("\r\n" + Blanks(51) + "Page 1000\r\n\f"), std::string::npos);
  EXPECT_NE(out.find("\r\n" + Blanks(51) + "Page " + page + "\r\n\f", kid), std::string::npos);
  const std::size_t index = out.find("INDEX\r\n", kid);
  ASSERT_NE(index, std::string::npos);
  EXPECT_NE(out.find("\r\nLONG               Adam 1,  Kid " + page + "\r\n", index),
            std::string::npos);
  EXPECT_NE(out.find("\r\nWOOD               Eve " + page + "\f", index), std::string::npos);
}

// Thirty generations of Cerdic WESSEX, each born in Winchester and married: a chart deeper than
// its indentation can follow. The Cerdics of generations 15 and 30 have a note.
PafDescription ThirtyGenerations() {
  PafDescription d;
  for (int g = 1; g <= 30; ++g) {
    PafPerson cerdic = Person("Cerdic", "Wessex", 'M', 1000 + 20 * g);
    cerdic.birthPlace = Place("Winchester", "Hampshire", "England");
    if (g == 15 || g == 30) cerdic.notes = std::string("\1Last of the line.\0", 19);
    d.persons.push_back(cerdic);                               // 2g - 1
    d.persons.push_back(Person("Aelfgifu", "Mercia", 'F'));  // 2g
    d.families.push_back(Family(2 * g - 1, 2 * g, g < 30 ? std::vector<int>{2 * g + 1} : std::vector<int>{}));
  }
  return d;
}

TEST(DeepChartTest, TheIndentationStopsWhereFortyCharactersOfTextAreLeft) {
  // All 30 generations: the file (110 characters) stops at generation 24, with 69 dots, the
  // screen (80) at generation 14, with 39; either way 41 characters of text, continuation
  // lines 2 dots more, and the generation number still counting.
  struct Case {
    const char* printingOption;
    int deepestDots;
    int from;  // the first generation at the deepest indentation
  } cases[] = {{"F", 69, 24}, {"S", 39, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printingOption);
    ReportSetup setup(c.printingOption);
    setup.settings.printNotes = "Y";
    setup.settings.printIndex = "N";
    setup.WriteDatabase(ThirtyGenerations());
    setup.WriteConfig();
    ConsoleFixture f;
    // The screen's pages, each as it waits for Page Down, and the last one.
    std::string screens;
    testing::WatchedKeyboard keys{f.keys};
    keys.beforeKey = [&] { screens += f.screen.Dump(); };
    Console console{f.screen, keys, f.clock, f.printer};
    const bool file = c.printingOption == std::string("F");
    f.keys.Add(file ? "30<Enter>" : "30<Enter><PgDn><PgDn><PgDn><F1><Enter>");
    RunChart(console, setup.ProgramDirectory(), GivenFamily(1, 1, 2));
    EXPECT_TRUE(f.keys.Empty());
    const std::string text = file ? setup.OutputText() : screens;
    const std::string end = file ? "\r\n" : "\n";
    const std::string dots(static_cast<std::size_t>(c.deepestDots), '.');
    for (int g = c.from; g <= 30; ++g) {
      const std::string person = std::to_string(g) + " Cerdic WESSEX was born " +
                                 std::to_string(1000 + 20 * g) + " in" + (file ? Blanks(8) : "");
      EXPECT_NE(text.find(end + dots + person + end + dots + ".." +
                          "Winchester, Hampshire, England." + end),
                std::string::npos)
          << "generation " << g << "\n" << text;
    }
    const std::string shallower =
        std::string(static_cast<std::size_t>(c.deepestDots - 3), '.') + std::to_string(c.from - 1);
    EXPECT_NE(text.find(end + shallower + " Cerdic WESSEX"), std::string::npos) << text;
    // The notes keep 2 blanks more than the dots: generation 15 and 30.
    for (int blanks : {c.deepestDots == 39 ? 41 : 44, c.deepestDots + 2}) {
      EXPECT_NE(text.find(end + Blanks(blanks) + "Last of the line." + end), std::string::npos)
          << blanks << "\n" << text;
    }
  }
}

TEST_F(ChartTest, TheFileIsWholeWhileThePagesPrintedWaitForAKey) {
  setup.settings.printIndex = "Y";
  std::string atTheKey;
  testing::WatchedKeyboard keys{f.keys};
  keys.beforeKey = [&] { atTheKey = setup.OutputText(); };
  Console console{f.screen, keys, f.clock, f.printer};
  setup.WriteDatabase(ChartFamilies());
  setup.WriteConfig();
  f.keys.Add("2<Enter><Enter>");
  RunChart(console, setup.ProgramDirectory(), GivenFamily(kCarterFamily, kHenry, 4));
  EXPECT_EQ(f.screen.TextAt(18, 29, 17), "#Pages Printed = ");
  EXPECT_EQ(atTheKey, setup.OutputText());
  EXPECT_EQ(atTheKey.back(), '\f');
}

class PrinterChartTest : public ChartTest {
 protected:
  PrinterChartTest() : ChartTest("P") {}
};

TEST_F(PrinterChartTest, TheIndexPageHasItsTitleAtPicaAndItsEntriesCondensed) {
  setup.settings.printIndex = "Y";
  Run("1<Enter>", GivenFamily(kClaraFamily, 0, kClara));
  const std::string& bytes = f.printer.received;
  const std::string pica = "\x1B\x31\x0F\x1B\x30\x12", condensed = "\x1B\x31\x12\x1B\x30\x0F";
  // The test, PicaInit for the "E" size the run starts in, then CondensedInit.
  EXPECT_EQ(bytes.rfind("\x1B\x30\x12\x1B\x30\x12\x1B\x30\x0F", 0), 0u);
  // Page 1 ends at pica with its label; the index page's header is printed at pica, then the
  // entries condensed, and the chart's form feed ends the last entry line.
  const std::string margin10 = Blanks(10), margin17 = Blanks(17);
  const std::string indexPage =
      pica + margin10 + std::string(65, '_') + "\r\n" + margin10 +
      "Compiled by A. Genealogist, Boston\r\n" + margin10 + Blanks(30) + "Page 1\r\n\f" +
      std::string(6 * 2, ' ').replace(0, 12, "\r\n\r\n\r\n\r\n\r\n\r\n") + margin10 + Blanks(20) +
      "Descendants of Clara BLACK\r\n" + margin10 + std::string(65, '_') + "\r\n\r\n" + margin10 +
      Blanks(30) + "INDEX\r\n\r\n" + condensed + "\r\n" + margin17 +
      "BLACK              Clara 1,  Martha 1\f";
  ASSERT_GE(bytes.size(), indexPage.size());
  EXPECT_EQ(bytes.substr(bytes.size() - indexPage.size()), indexPage);
}

// Henry's family with 28 more children of his second marriage: a chart longer than a screen.
PafDescription LongChart() {
  PafDescription d = ChartFamilies();
  for (int i = 1; i <= 28; ++i) {
    d.persons.push_back(Person("Child" + std::to_string(i), "Carter", 'M', 1890 + i));
    d.families[1].children.push_back(static_cast<int>(d.persons.size()));
  }
  return d;
}

class ScreenChartTest : public ChartTest {
 protected:
  ScreenChartTest() : ChartTest("S") {
    keys.beforeKey = [this] { seen.push_back(f.screen.Dump()); };
  }
  void RunWithKeys(const char* script) {
    f.keys.Add(script);
    Console console{f.screen, keys, f.clock, f.printer};
    setup.settings.printIndex = "Y";  // never on the screen
    setup.WriteDatabase(LongChart());
    setup.WriteConfig();
    RunChart(console, setup.ProgramDirectory(), GivenFamily(kCarterFamily, kHenry, 4));
  }
  static std::string Row(const std::string& dump, int row) {
    return testing::Lines(dump)[static_cast<std::size_t>(row - 1)];
  }

  testing::WatchedKeyboard keys{f.keys};
  std::vector<std::string> seen;  // the screen at each key read
};

TEST_F(ScreenChartTest, PagesWithContinuationLinesRunningPastTheRow) {
  RunWithKeys("2<Enter><PgDn><PgDn><Enter>");
  ASSERT_EQ(seen.size(), 7u);  // two digits, two pauses (0, 81), the closing bar
  EXPECT_TRUE(f.keys.Empty());
  const std::string& pause = seen[2];
  EXPECT_EQ(Row(pause, 1), Blanks(24) + "Descendants of Henry James CARTER\n");
  EXPECT_EQ(Row(pause, 2), std::string(80, '_') + "\n");
  // The base person's second line has 82 characters: its last 2 begin row 6, where the third
  // line follows them.
  EXPECT_EQ(Row(pause, 4),
            "1 Henry James CARTER was born 12 Mar 1850 in Leeds, York Shire, England; died 3\n");
  EXPECT_EQ(Row(pause, 5),
            "..Jan 1920 in Boston, Suffolk County, Massachusetts; buried in Boston, Suffolk,\n");
  EXPECT_EQ(Row(pause, 6), "  ..Massachusetts.\n");
  EXPECT_EQ(Row(pause, 7), ". Son of William CARTER and Mary BROWN.\n");
  EXPECT_EQ(Row(pause, 23), "...2 Child4 CARTER was born 1894.\n");
  EXPECT_EQ(Row(pause, 24), std::string(79, '_') + "\n");
  EXPECT_EQ(Row(pause, 25), "[F1] Scroll   [PAGE DOWN] Page Down\n");
  // Page Down: a fresh screen without a header.
  EXPECT_EQ(Row(seen[4], 1), "...2 Child5 CARTER was born 1895.\n");
  EXPECT_EQ(Row(seen[4], 22), "...2 Child26 CARTER was born 1916.\n");
  const std::string& closing = seen[6];
  EXPECT_EQ(Row(closing, 2), "...2 Child28 CARTER was born 1918.\n");
  EXPECT_EQ(Row(closing, 24), std::string(79, '_') + "\n");
  EXPECT_EQ(Row(closing, 25), "    [ ANY KEY ] Press Any Key to Continue\n");
  EXPECT_EQ(setup.OutputText(), "");
  EXPECT_FALSE(setup.dir.Exists("index.$$$"));
  EXPECT_TRUE(f.clock.tones.empty());
}

}  // namespace
}  // namespace treeloom
