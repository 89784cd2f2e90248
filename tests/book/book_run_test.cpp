// The BOOK written end to end on small databases: expected files for two families over several
// generations (counts 1, 2 and all, surname first with RINs, notes options), the paragraph's
// parts on families the rules leave open, and a BOOK whose index has more than 800 entries.
#include <gtest/gtest.h>

#include <functional>

#include "book/book_request.h"
#include "pafwriter/paf_writer.h"
#include "platform/run_time_error.h"
#include "support/book_setup.h"
#include "support/damaged_databases.h"
#include "support/expected_file.h"
#include "support/family_file.h"
#include "support/paf_builders.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafPerson;
using testing::Bytes;
using testing::Date;
using testing::Family;
using testing::Person;
using testing::Place;
using testing::ExpectedFile;
using testing::FamilyFile;
using testing::ExpectSameLines;

// RINs of the two families.
constexpr Rin kJohn = 1, kSarah = 3, kEmma = 17;

// The families of the expected files, described in tests/data/book/smith_and_ward.family.
PafDescription BookFamilies() { return FamilyFile("book/smith_and_ward.family"); }

class BookRunTest : public ::testing::Test, public testing::BookSetup {};

struct ExpectedCase {
  const char* file;
  Rin base;
  int generations;
  std::function<void(Settings&)> configure;
};

TEST_F(BookRunTest, OutputMatchesTheExpectedFiles) {
  const ExpectedCase cases[] = {
      {"smith_all.txt", kJohn, 99, [](Settings&) {}},
      {"smith_one.txt", kJohn, 1, [](Settings& s) { s.printNotes = "N"; }},
      {"smith_two.txt", kJohn, 2,
       [](Settings& s) {
         s.printIndex = "N";
         s.notesBlankLine = "Y";
         s.notesOneLine = "N";
         s.notesIndent = "N";
       }},
      {"ward_all.txt", kEmma, 30,
       [](Settings& s) {
         s.surnameFirst = "Y";
         s.includeRin = "Y";
         s.printCounty = "N";
         s.abbreviateEvent = "Y";  // no effect on the BOOK: "about" in paragraphs, "abt" in lists
         s.prepositionBeforePlaces = "A";
       }},
  };
  for (const ExpectedCase& c : cases) {
    SCOPED_TRACE(c.file);
    BookSetup book;
    c.configure(book.config.settings);
    ExpectSameLines(book.WriteBook(BookFamilies(), c.base, c.generations),
                    ExpectedFile(std::string("book/") + c.file));
    EXPECT_EQ(book.TemporaryFilesLeft(), std::vector<std::string>{});
  }
}

TEST_F(BookRunTest, ThePartsTheRulesLeaveOpen) {
  PafDescription d;
  PafPerson adam = Person("Adam", "Lee", 'M', 1800);
  PafPerson eve = Person("Eve", "Fox", 'F', 1802);
  // Parents named in a note without a full stop: the names end where the stored line ends.
  eve.notes = Bytes("\1PARENTS: John Fox and Ann Day\0Came from Kent.\0");
  PafPerson pat = Person("Pat", "Lee", 'U', 1830);  // neither sex, married
  PafPerson kim = Person("Kim", "Ray", 'M', 1828);
  // "Parents" without a colon names no parents: no relation words before the note's own words.
  kim.notes = Bytes("\1Parents were farmers.\0");
  d.persons = {adam, eve, pat, kim};
  // A marriage place of level 4 alone: the joined phrase is empty, so no preposition.
  d.families = {Family(1, 2, {3}, Date(1825), Place("", "", "", "USA")),
                Family(4, 3, {}, Date(1850))};
  config.settings.printIndex = "N";
  const std::string text = WriteBook(d, 1, 2);
  EXPECT_NE(text.find("  Married 1825 to Eve FOX daughter ofJohn Fox and Ann Day, born 1802."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find('\0'), std::string::npos);
  // The person of neither sex is the wife of that marriage: her husband is her spouse.
  EXPECT_NE(text.find("+    2 Pat LEE  b 1830.  M Kim RAY.\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("***** 2 ***** Pat LEE, child of Adam LEE and Eve FOX, was born 1830.  "
                      "Married 1850 to Kim RAY born 1828.\r\n"),
            std::string::npos)
      << text;
}

TEST_F(BookRunTest, BrothersAndSistersNameTheParentsOfTheirOwnRecord) {
  // Pat's sons of two marriages, the second recorded without the other parent; each son has a
  // paragraph (he married). Ben married two sisters, whose parents are named with each of them
  // and entered in the index with his number.
  struct Case {
    char patSex;
    const char* bothParents;
  };
  const Case cases[] = {{'M', "Pat BASE and Kim MATE, "}, {'F', "Kim MATE and Pat BASE, "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patSex);
    BookSetup book;
    PafDescription d;
    d.persons = {Person("Pat", "Base", c.patSex),
                 Person("Kim", "Mate", c.patSex == 'M' ? 'F' : 'M')};
    for (const char* son : {"Abe", "Ben", "Cal", "Dan", "Eli"}) {
      d.persons.push_back(Person(son, "Kid", 'M'));  // 3 to 7
    }
    for (const char* wife : {"Amy", "Bea", "Cat", "Dot", "Eva"}) {
      d.persons.push_back(Person(wife, "Wife", 'F'));  // 8 to 12
    }
    d.persons.push_back(Person("Ira", "Pa", 'M'));  // 13
    d.persons.push_back(Person("Una", "Ma", 'F'));  // 14
    d.persons.push_back(Person("Fay", "Pa", 'F'));  // 15
    const bool patHusband = c.patSex == 'M';
    d.families = {patHusband ? Family(1, 2, {3, 4, 5}) : Family(2, 1, {3, 4, 5}),
                  patHusband ? Family(1, 0, {6, 7}) : Family(0, 1, {6, 7}),
                  Family(13, 14, {9, 15})};
    for (int son = 3; son <= 7; ++son) d.families.push_back(Family(son, son + 5));
    d.families.push_back(Family(4, 15));
    const std::string text = book.WriteBook(d, 1, 2);
    for (const char* son : {"Abe", "Ben", "Cal"}) {
      EXPECT_NE(text.find(std::string(" ***** ") + son + " KID, son of " + c.bothParents),
                std::string::npos)
          << son << "\n" << text;
    }
    for (const char* son : {"Dan", "Eli"}) {
      EXPECT_NE(text.find(std::string(" ***** ") + son + " KID, son of Pat BASE, "),
                std::string::npos)
          << son << "\n" << text;
    }
    for (const char* wife : {"Bea WIFE", "Fay PA"}) {
      EXPECT_NE(text.find(std::string(wife) + ", daughter of Ira PA and Una MA, "),
                std::string::npos)
          << wife << "\n" << text;
    }
    EXPECT_NE(text.find("\r\nMA\r\n     Una   (   0-    )........................3\r\n"),
              std::string::npos)
        << text;
  }
}

TEST_F(BookRunTest, AnIndexOfMoreThanEightHundredEntriesIsScanned) {
  PafDescription d;
  d.persons = {Person("Adam", "Root", 'M', 1800), Person("Eve", "Root", 'F', 1801)};
  PafFamily family = Family(1, 2);
  for (int i = 0; i < 850; ++i) {
    d.persons.push_back(Person("Child" + std::to_string(i), "Root", 'M', 1820 + i % 50));
    family.children.push_back(static_cast<int>(d.persons.size()));
  }
  // The last two children married: their wives are entered with the children's numbers.
  d.persons.push_back(Person("Ann", "McLean", 'F', 1870));  // 853
  d.persons.push_back(Person("Bea", "Moe", 'F', 1871));     // 854
  d.families = {family, Family(852, 853), Family(851, 854)};
  const std::string text = WriteBook(d, 1, 2);
  EXPECT_EQ(f.screen.TextAt(1, 1, 32), "NOT ENOUGH MEMORY FOR QUICK SORT");
  const std::string index = text.substr(text.find("\f***************\r\nINDEX"));
  std::size_t entries = 0;
  for (std::size_t at = 0; (at = index.find("\r\n     ", at)) != std::string::npos; ++at) {
    ++entries;
  }
  EXPECT_EQ(entries, 854u);
  EXPECT_NE(index.find("     Child849   (1869-    )" + std::string(17, '.') + "851\r\n"),
            std::string::npos);
  // The scan places "McLEAN" among the "MC" names, before "MOE", and prints it as written.
  EXPECT_LT(index.find("\nMcLEAN\r\n"), index.find("\nMOE\r\n"));
  EXPECT_EQ(f.screen.TextAt(20, 29, 19), "#Persons Indexed = ");
  EXPECT_EQ(TemporaryFilesLeft(), std::vector<std::string>{});
}

TEST_F(BookRunTest, NumbersPassSixteenBitsAndFiveDigitRinsComeBackWhole) {
  // 40,000 children of one marriage; the last, RIN 40002, has notes and so a paragraph, read
  // back from the queue by its RIN.
  PafDescription d;
  d.persons = {Person("Adam", "Root", 'M', 1800), Person("Eve", "Root", 'F', 1801)};
  PafFamily family = Family(1, 2);
  for (int i = 1; i <= 40000; ++i) {
    d.persons.push_back(Person("C" + std::to_string(i), "Root", 'M'));
    family.children.push_back(static_cast<int>(d.persons.size()));
  }
  d.persons.back().notes = Bytes("\1Last.\0");
  d.families = {family};
  config.settings.printIndex = "N";
  const std::string text = WriteBook(d, 1, 2);
  EXPECT_NE(text.find("\r\n+40001 C40000 ROOT.\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n***** 40001 ***** C40000 ROOT, son of Adam ROOT and Eve ROOT, .\r\n"),
            std::string::npos);
  EXPECT_EQ(TemporaryFilesLeft(), std::vector<std::string>{});
}

// The BOOK's body as the numbers show it: each paragraph head up to its first "," or ".", and
// every children-list line whole.
std::vector<std::string> HeadsAndEntries(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string line : testing::Lines(text.substr(0, text.find("\f*****")))) {
    line.erase(line.find_last_not_of("\r\n") + 1);
    if (line.starts_with("***** ")) {
      lines.push_back(line.substr(0, line.find_first_of(",.")));
    } else if (line.size() > 7 && line[6] == ' ' && (line[0] == '+' || line[0] == ' ')) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST_F(BookRunTest, APersonReachedAgainIsReferredToTheNumberHeWasGivenFirst) {
  // Irad, the son of the cousins Enos and Naamah, is listed under each of his parents; Adam, in
  // Abel's damaged chain, is listed as Abel's son. Each keeps his first number, gets no entry
  // of the index for the second listing and no second paragraph.
  const std::string text = WriteBook(testing::CousinsAndALoopFamily(), 1, 99);
  EXPECT_EQ(HeadsAndEntries(text),
            (std::vector<std::string>{
                "***** 1 ***** Adam LOOP ", "+    2 Cain LOOP.  M Ada WIFE.",
                "+    3 Abel LOOP.  M Zilla WIFE.", "***** 2 ***** Cain LOOP",
                "+    4 Enos LOOP.  M Naamah LOOP.", "***** 3 ***** Abel LOOP",
                "+    5 Naamah LOOP.  M Enos LOOP.", "       Adam LOOP, see 1.",
                "***** 4 ***** Enos LOOP", "+    6 Irad LOOP.  M Jael WIFE.",
                "***** 5 ***** Naamah LOOP", "       Irad LOOP, see 6.",
                "***** 6 ***** Irad LOOP"}))
      << text;
  // A spouse is entered with the number of each paragraph that names him (Enos as Naamah's
  // husband in 5), a child with his own number only.
  const std::string index = text.substr(text.find("\f***************"));
  EXPECT_NE(index.find("\r\nLOOP\r\n"
                       "     Abel   (   0-    ).......................3\r\n"
                       "     Abel   (   0-    ).......................4\r\n"
                       "     Adam   (   0-    ).......................1\r\n"
                       "     Cain   (   0-    ).......................2\r\n"
                       "     Cain   (   0-    ).......................5\r\n"
                       "     Enos   (   0-    ).......................4\r\n"
                       "     Enos   (   0-    ).......................5\r\n"
                       "     Irad   (   0-    ).......................6\r\n"
                       "     Naamah   (   0-    ).....................4\r\n"),
            std::string::npos)
      << index;
  EXPECT_EQ(TemporaryFilesLeft(), std::vector<std::string>{});
}

TEST_F(BookRunTest, APersonRecordedAsTheirOwnDescendantIsReferredBack) {
  // Without the reference, the two lines of every generation double the queue each time. With
  // RINs the reference carries the RIN too; a reference longer than a line keeps seven blanks
  // before every line.
  config.settings.printIndex = "N";
  config.settings.includeRin = "Y";
  pafwriter::PafDescription d = testing::OwnDescendantsFamily();
  d.persons[0].given = {"Adam", "Bartholomew-Maxim", "Christopher-Const"};
  d.persons[0].surname = "Montgomery-Smyth";
  const std::string text = WriteBook(d, 1, 12);
  // The reference takes the name without its trailing blank before the RIN, unlike the entry.
  const std::string adam = "       Adam Bartholomew-Maxim Christopher-Const MONTGOMERY-SMYTH";
  EXPECT_EQ(HeadsAndEntries(text),
            (std::vector<std::string>{
                "***** 1 ***** Adam Bartholomew-Maxim Christopher-Const MONTGOMERY-SMYTH  (1)",
                adam, "       (1), see 1.", "+    2 Cain LEE  (3).  M Ada RAY  (4).",
                "***** 2 ***** Cain LEE", adam, "       (1), see 1.",
                "       Cain LEE (3), see 2."}))
      << text;
  EXPECT_EQ(TemporaryFilesLeft(), std::vector<std::string>{});
}

// Ferdinand-Viktor Albert-Meinrad HOHENZOLLERN-SIGM (1865-1927), RIN 1, and his eleven wives:
// his index entry has 65 characters.
PafDescription ElevenMarriages() {
  PafDescription d;
  PafPerson ferdinand = Person("Ferdinand-Viktor Albert-Meinrad", "Hohenzollern-Sigm", 'M', 1865);
  ferdinand.deathDate = Date(1927);
  d.persons = {ferdinand};
  for (int i = 1; i <= 11; ++i) {
    d.persons.push_back(Person("Wife" + std::to_string(i), "Roe", 'F'));
    d.families.push_back(Family(1, i + 1));
  }
  return d;
}

TEST_F(BookRunTest, NumbersAreWrittenWhole) {
  // In an index of fewer than 800 entries, the long entry keeps its years and its number; the
  // marriages are numbered "(10) " and "(11) ".
  const PafDescription d = ElevenMarriages();
  const std::string text = WriteBook(d, 1, 1);
  for (const char* sentence :
       {".  Ferdinand-Viktor married (9) to Wife9 ROE .", "  Ferdinand-Viktor married (10) to Wife10 ROE .",
        "  Ferdinand-Viktor married (11) to Wife11 ROE .\r\n"}) {
    EXPECT_NE(text.find(sentence), std::string::npos) << sentence << "\n" << text;
  }
  EXPECT_NE(text.find("\r\nHOHENZOLLERN-SIGM\r\n     Ferdinand-Viktor Albert-Mein (1865-1927).1\r\n"),
            std::string::npos)
      << text;
}

TEST_F(BookRunTest, TheFinishedScreenKeepsNothingOfTheIndexProgress) {
  // The index shows each entry at row 22 from column 30: the long entry, cut at column 80,
  // leaves nothing on row 23 when the rows of the progress are cleared.
  WriteBook(ElevenMarriages(), 1, 1);
  EXPECT_EQ(f.screen.TextAt(14, 36, 8), "FINISHED");
  EXPECT_EQ(f.screen.TextAt(20, 29, 21), "#Persons Indexed = 12");
  for (int row : {21, 22, 23}) EXPECT_EQ(f.screen.RowText(row), std::string(80, ' ')) << row;
}

TEST_F(BookRunTest, AProgramDirectoryThatCannotBeWrittenChangesNothingAndAFullDiskIsFatal) {
  // The queue and the index need no file: a program directory that is gone (as good as one
  // that may not be written) gives the same BOOK.
  config.settings.printIndex = "Y";
  PafDescription d = BookFamilies();
  const std::string written = WriteBook(d, kJohn, 3);
  BookSetup gone;
  gone.config.settings.printIndex = "Y";
  gone.config.programDirectory = gone.dir.File("gone/");
  EXPECT_EQ(gone.WriteBook(d, kJohn, 3), written);
  // The output file cannot take the text.
  BookSetup full;
  full.config.settings.outputFileLocation = "/dev/full";
  try {
    full.WriteBook(d, kJohn, 99);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Report(), "run-time error 101 (disk write error) writing /dev/full");
  }
  EXPECT_EQ(full.TemporaryFilesLeft(), std::vector<std::string>{});
}

}  // namespace
}  // namespace treeloom
