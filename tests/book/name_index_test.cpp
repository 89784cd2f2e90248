// The name index: the entry forms, the two sorts (the scan's result checked against a literal
// scan of the entries), the choice between them at 800 entries and the screen messages.
#include "book/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "screens/screen_helpers.h"
#include "support/console_fixture.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using Lines = std::vector<std::string>;

// The scan exactly as the BOOK's and the chart's index once ran it: one pass over the file
// for every entry written, each pass taking the first line of the smallest key above the
// last one written and below "z".
Lines LiteralScan(IndexReport report, const Lines& file) {
  long n = 0;
  for (const std::string& line : file) n += (line.empty() || line[0] != '_') ? 1 : 0;
  Lines written;
  std::string best = "z", previous = "A", candidate;
  for (long pass = 0; pass < n; ++pass) {
    for (const std::string& line : file) {
      if (!line.empty() && line[0] == '_') continue;
      std::string key = line;
      if (report == IndexReport::Book && key.size() >= 2 && key[1] >= 'a' && key[1] <= 'z') {
        key[1] = static_cast<char>(key[1] - 'a' + 'A');
      }
      if (key < best && key > previous) {
        candidate = line;
        best = key;
      }
    }
    if (best == "z") break;
    written.push_back(candidate);
    previous = best;
    best = "z";
  }
  return written;
}

// Random entries with what trips a sort: duplicates, "Mc" and "Mac" surnames in both cases,
// lines starting with digits, blanks, "_" and signs, keys at and beyond "z", accented capitals
// (above "z" in byte order) and given names long enough to pass 55 characters.
Lines RandomEntries(std::mt19937& random, int count) {
  const Lines surnames = {"SMITH",
                          "McDONALD",
                          "MCDONALD",
                          "MacLEAN",
                          "MACLEAN",
                          "Mcintosh",
                          "smith",
                          "1SMITH",
                          " SMITH",
                          "_____",
                          "-BROWN",
                          "A",
                          "z",
                          "zz",
                          "yates",
                          "{BAD}",
                          "\x8E"
                          "BERG",
                          "Ab",
                          "AB",
                          "ZZ",
                          "",
                          "DE WITT",
                          "De WITT",
                          "MC"};
  const Lines givens = {"John ",
                        "Mary Ann ",
                        "_____ ",
                        "Elizabeth Charlotte ",
                        "Maximilian Bartholomew Alexander Fitzgerald ",
                        "",
                        "a "};
  const Lines numbers = {"1", "12", "123", "7 (1850-1910) 4", " (   0-    ) 9"};
  auto pick = [&](const Lines& from) { return from[random() % from.size()]; };
  Lines lines;
  for (int i = 0; i < count; ++i) {
    if (!lines.empty() && random() % 5 == 0) {
      lines.push_back(lines[random() % lines.size()]);  // the same person entered again
      continue;
    }
    std::string line = pick(surnames);
    if (random() % 10 != 0) line += ", " + pick(givens) + pick(numbers);
    lines.push_back(line);
  }
  return lines;
}

class NameIndexTest : public ::testing::Test {
 protected:
  static NameIndex Filled(IndexReport report, const Lines& lines) {
    NameIndex index(report);
    for (const std::string& line : lines) index.Append(line);
    return index;
  }
  static Lines Copied(const SortedIndex& sorted) { return Lines(sorted.begin(), sorted.end()); }
  // BuildIndex, with the sorted lines as the printer receives them.
  Lines Build(NameIndex& index) {
    Lines printed;
    BuildIndex(index, f.screen, [&](const SortedIndex& sorted) { printed = Copied(sorted); });
    return printed;
  }
  Lines Scan(IndexReport report, const Lines& lines) {
    NameIndex index = Filled(report, lines);
    return Copied(ScanSort(index, {}));
  }
  Lines InMemory(const Lines& lines) {
    return Copied(MemorySort(Filled(IndexReport::Book, lines), {}));
  }

  ConsoleFixture f;
};

TEST_F(NameIndexTest, EntryFormsOfTheBookAndTheChart) {
  struct Case {
    IndexReport report;
    const char *surname, *given1, *given2, *birth, *death, *number, *entry;
  } cases[] = {
      {IndexReport::Book, "SMITH", "John ", "Henry ", "1850", "1910", "23",
       "SMITH, John Henry  (1850-1910) 23"},
      {IndexReport::Book, "SMITH", "John ", "", "   0", "   0", "5", "SMITH, John  (   0-    ) 5"},
      {IndexReport::Book, "SMITH", "John ", "", "   0", "1910", "5", "SMITH, John  (   0-1910) 5"},
      {IndexReport::Book, "", "", "", "1850", "   0", "7", "_____, _____  (1850-    ) 7"},
      // Year texts other than the records' 4 columns: longer ones whole, shorter right-aligned.
      {IndexReport::Book, "SMITH", "Jo ", "", "1750/1751", "85", "5", "SMITH, Jo  (1750/1751-  85) 5"},
      {IndexReport::Book, "SMITH", "Jo ", "", "", " 0", "5", "SMITH, Jo  (   0-    ) 5"},
      {IndexReport::Book, "SMITH", "Jo ", "", "7", "1820/1821", "", "SMITH, Jo  (   7-1820/1821) "},
      {IndexReport::Chart, "SMITH", "John ", "Henry ", "   0", "   0", "12",
       "SMITH, John Henry 12"},
      {IndexReport::Chart, "", "", "", "1850", "1910", "3", "_____, _____ 3"},
  };
  for (const Case& c : cases) {
    CurrentPerson person;
    person.surnameText = c.surname;
    person.given1Text = c.given1;
    person.given2Text = c.given2;
    person.given3Text = "Never ";
    person.birthYearText = c.birth;
    person.deathYearText = c.death;
    EXPECT_EQ(IndexEntry(c.report, person, c.number), c.entry) << c.entry;
  }
}

TEST_F(NameIndexTest, AnUnnamedChildIsNeverEntered) {
  NameIndex index(IndexReport::Chart);
  CurrentPerson person;
  person.surnameText = "SMITH";
  for (const char* given : {"[Son] ", "[Daughter] ", "John "}) {
    person.given1Text = given;
    AppendIndexEntry(index, person, "1");
  }
  EXPECT_EQ(CountIndexEntries(index), 1);
  EXPECT_EQ(index.Line(0), "SMITH, John 1");
}

TEST_F(NameIndexTest, ScanSortGivesTheLiteralScansFile) {
  for (IndexReport report : {IndexReport::Book, IndexReport::Chart}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      std::mt19937 random(seed);
      const Lines lines = RandomEntries(random, 1 + static_cast<int>(seed) * 15);
      ASSERT_EQ(Scan(report, lines), LiteralScan(report, lines))
          << "seed " << seed << (report == IndexReport::Book ? " Book" : " Chart");
    }
  }
}

// The literal scan's result by sorting: each key once, in byte order, with the first line that
// has it (fast enough for thousands of lines).
Lines SortedScan(IndexReport report, const Lines& file) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  for (std::size_t i = 0; i < file.size(); ++i) {
    std::string key = file[i];
    if (!key.empty() && key[0] == '_') continue;
    if (report == IndexReport::Book && key.size() >= 2 && key[1] >= 'a' && key[1] <= 'z') {
      key[1] = static_cast<char>(key[1] - 'a' + 'A');
    }
    if (key > "A" && key < "z") keys.emplace_back(key, i);
  }
  std::sort(keys.begin(), keys.end());
  Lines written;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k == 0 || keys[k].first != keys[k - 1].first) written.push_back(file[keys[k].second]);
  }
  return written;
}

TEST_F(NameIndexTest, ScanSortOrdersThousandsOfEntriesAlikeFarIntoTheirHeads) {
  // Few surnames and given names, so that groups of hundreds agree on one, two or all three
  // words of the head and are told apart by the years, the number or the tail.
  std::mt19937 random(7);
  const Lines surnames = {"ASHCOMBE", "ASHCOMBER", "McASH", "MCASH", "ASHCOMBE-NORTHRUP"};
  const Lines givens = {"Aaron", "Aaron Benjamin", "Aaron Benjamin Henry", "Abigail", ""};
  Lines lines;
  for (int i = 0; i < 6000; ++i) {
    if (i > 0 && random() % 8 == 0) {
      lines.push_back(lines[random() % lines.size()]);
      continue;
    }
    const auto year = [&] { return std::to_string(1700 + random() % 40); };
    lines.push_back(surnames[random() % surnames.size()] + ", " +
                    givens[random() % givens.size()] + "  (" + year() + "-" + year() + ") " +
                    std::to_string(random() % 300));
  }
  for (IndexReport report : {IndexReport::Book, IndexReport::Chart}) {
    const Lines small(lines.begin(), lines.begin() + 200);
    ASSERT_EQ(SortedScan(report, small), LiteralScan(report, small));
    EXPECT_EQ(Scan(report, lines), SortedScan(report, lines))
        << (report == IndexReport::Book ? "Book" : "Chart");
  }
}

TEST_F(NameIndexTest, ScanSortTellsALineEndFromZeroBytesAndLongLinesByTheirTail) {
  // Lines alike in their first twelve bytes, or differing there only in zero bytes and length.
  using namespace std::string_literals;
  const Lines lines = {"AB\0"s,
                       "Ab"s,
                       "AB"s,
                       "AB\0\0"s,
                       "Ab\0x"s,
                       "SMITHSON, Jo 12"s,
                       "SMITHSON, Jo 1"s,
                       "SMITHSON, Jo 12"s,
                       "SmITHSON, Jo 2"s,
                       "SMITHSON, Jo\0"s,
                       "SMITHSON, Jo"s,
                       "Ab\0"s};
  for (IndexReport report : {IndexReport::Book, IndexReport::Chart}) {
    EXPECT_EQ(Scan(report, lines), LiteralScan(report, lines));
  }
}

TEST_F(NameIndexTest, ScanSortPlacesMcAmongMcOnlyForTheBook) {
  const Lines lines = {"MCDONALD, Ann 2", "McDONALD, Ann 1", "MEYER, Jo 3", "MAYER, Jo 4"};
  struct Case {
    IndexReport report;
    Lines sorted;
  } cases[] = {
      // The Book's key for "McDONALD, Ann 1" is "MCDONALD, Ann 1"; the line is written as read.
      {IndexReport::Book, {"MAYER, Jo 4", "McDONALD, Ann 1", "MCDONALD, Ann 2", "MEYER, Jo 3"}},
      {IndexReport::Chart, {"MAYER, Jo 4", "MCDONALD, Ann 2", "MEYER, Jo 3", "McDONALD, Ann 1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scan(c.report, lines), c.sorted);
  }
}

TEST_F(NameIndexTest, MemorySortKeepsOneOfEachEntryWholeInByteOrder) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 random(seed);
    const Lines lines = RandomEntries(random, static_cast<int>(seed) * 80);
    Lines expected;
    for (const std::string& line : lines) {
      if (!line.empty() && line[0] != '_') expected.push_back(line);
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    ASSERT_EQ(InMemory(lines), expected) << "seed " << seed;
  }
}

TEST_F(NameIndexTest, MemorySortOrdersBytesNotLetters) {
  const Lines sorted = InMemory(
      {"Smith, b", "SMITH, a", "McDONALD, x", "MEYER, y", "SMITH", "SMITH, a", "_____, z"});
  // Capitals before small letters, a prefix before its longer texts; with the memory sort a
  // "Mc" surname comes after every "M" surname whose second letter is a capital.
  EXPECT_EQ(sorted, (Lines{"MEYER, y", "McDONALD, x", "SMITH", "SMITH, a", "Smith, b"}));
}

TEST_F(NameIndexTest, At800EntriesInMemoryAndAt801TheScanGiveTheSameFile) {
  // 800 different entries of one form the scan and the memory sort treat alike: no "Mc", every
  // key between "A" and "z".
  std::mt19937 random(7);
  Lines entries;
  for (int i = 0; i < 800; ++i) {
    entries.push_back(std::string(1, static_cast<char>('A' + i % 26)) + "NAME" +
                      std::to_string(i % 37) + ", Given" + std::to_string(i) + " " +
                      std::to_string(1 + i % 9));
  }
  std::shuffle(entries.begin(), entries.end(), random);
  Lines withDuplicate = entries;
  withDuplicate.insert(withDuplicate.begin() + 400, entries[123]);

  for (IndexReport report : {IndexReport::Book, IndexReport::Chart}) {
    f.screen.ClearScreen();
    NameIndex memory = Filled(report, entries);
    const Lines inMemory = Build(memory);
    EXPECT_EQ(f.screen.RowText(1).find("NOT ENOUGH MEMORY"), std::string::npos);
    EXPECT_EQ(f.screen.TextAt(20, 29, 22), "#Persons Indexed = 800");

    f.screen.ClearScreen();
    NameIndex scan = Filled(report, withDuplicate);
    const Lines scanned = Build(scan);
    EXPECT_EQ(f.screen.TextAt(1, 1, 33), "NOT ENOUGH MEMORY FOR QUICK SORT ");
    EXPECT_EQ(f.screen.TextAt(report == IndexReport::Book ? 20 : 16, 29, 22),
              "#Persons Indexed = 800");

    ASSERT_EQ(inMemory.size(), 800u);
    EXPECT_TRUE(std::is_sorted(inMemory.begin(), inMemory.end()));
    EXPECT_EQ(scanned, inMemory);
    EXPECT_EQ(memory.size(), 0u);  // printed and forgotten
  }
}

TEST_F(NameIndexTest, ARepeatedEntryIsCountedWithoutALineOfItsOwn) {
  // Persons whose entries differ in one part each (in its last character, or in its length),
  // or not at all; parts of every length the comparison reads in its own way.
  struct Names {
    const char *surname, *given1, *given2, *birth, *death;
  };
  const std::string longGiven = "Maximilian Bartholomew Alexander ";
  const Names names[] = {
      {"SMITH", "John ", "", "1850", "1910"},
      {"SMITH", "John ", "", "1850", "1911"},
      {"SMITH", "John ", "", "1850", "   0"},
      {"SMITH", "John ", "", "1850", ""},
      {"SMITH", "John ", "", "1750/1751", "1910"},
      {"SMITH", "John ", "Henry ", "1850", "1910"},
      {"SMITHS", "John ", "", "1850", "1910"},
      {"SMITH", "Joan ", "", "1850", "1910"},
      {"", "John ", "", "1850", "1910"},
      {"SMITH", "[Son] ", "", "1850", "1910"},
      {"SMITH", "John ", "Bartholomew ", "1850", "1910"},
      {"SMITH", "John ", "Bartholomew.", "1850", "1910"},
      {"SMITH", "John ", "", "1750/1752", "1910"},
      {"SMITH", "John ", longGiven.c_str(), "1850", "1910"},
      {"SMITH", "John ", "Maximilian Bartholomew Alexander.", "1850", "1910"},
  };
  const auto person = [](const Names& n) {
    CurrentPerson p;
    p.surnameText = n.surname;
    p.given1Text = n.given1;
    p.given2Text = n.given2;
    p.birthYearText = n.birth;
    p.deathYearText = n.death;
    return p;
  };
  for (const IndexReport report : {IndexReport::Book, IndexReport::Chart}) {
    for (const Names& first : names) {
      for (const Names& again : names) {
        for (const char* number : {"2", "22"}) {
          for (const char* anchor : {"", "p2"}) {
            NameIndex index(report);
            AppendIndexEntry(index, person(first), "2", anchor);
            if (index.size() == 0) continue;  // an unnamed child: no entry
            const long entries = CountIndexEntries(index);
            const bool same = *anchor == '\0' && again.given1[0] != '[' &&
                              IndexEntry(report, person(again), number) == index.Line(0);
            EXPECT_EQ(CountRepeatEntry(index, 0, person(again), number), same)
                << index.Line(0) << " / " << IndexEntry(report, person(again), number);
            EXPECT_EQ(index.size(), 1u);
            EXPECT_EQ(CountIndexEntries(index), same ? 2 * entries : entries);
          }
        }
      }
    }
  }

  // 800 different entries and a repeat counted are 801: the scan sorts them, once each.
  NameIndex index(IndexReport::Book);
  CurrentPerson p = person(names[0]);
  for (int i = 0; i < 800; ++i) AppendIndexEntry(index, p, std::to_string(i));
  ASSERT_TRUE(CountRepeatEntry(index, 123, p, "123"));
  EXPECT_EQ(Build(index).size(), 800u);
  EXPECT_EQ(f.screen.TextAt(1, 1, 32), "NOT ENOUGH MEMORY FOR QUICK SORT");
  EXPECT_EQ(f.screen.TextAt(20, 29, 22), "#Persons Indexed = 800");
}

TEST_F(NameIndexTest, MoreEntriesThanASixteenBitCountHoldGoToTheScan) {
  // 32,769 entries would count as a negative number in 16 bits and overrun the memory table.
  NameIndex index(IndexReport::Chart);
  for (int i = 0; i < 32769; ++i) index.Append("SMITH, Jo " + std::to_string(i));
  EXPECT_EQ(CountIndexEntries(index), 32769);
  EXPECT_EQ(Build(index).size(), 32769u);
  EXPECT_EQ(f.screen.TextAt(1, 1, 32), "NOT ENOUGH MEMORY FOR QUICK SORT");
  EXPECT_EQ(f.screen.TextAt(16, 29, 24), "#Persons Indexed = 32769");
}

TEST_F(NameIndexTest, UnderscoreLinesAreNeitherCountedNorSorted) {
  NameIndex index =
      Filled(IndexReport::Book, {"_____, John  (1850-    ) 1", "SMITH, John  (1850-    ) 2", "_x"});
  EXPECT_EQ(CountIndexEntries(index), 1);
  EXPECT_EQ(Build(index), Lines{"SMITH, John  (1850-    ) 2"});
}

TEST_F(NameIndexTest, EachProgressLineLeavesTheScreenAsShowingItWholeDoes) {
  // Neighbours sharing much, little or all, a line filling the row to column 80 and one beyond
  // it, lines with a bell (which takes no cell), an empty line, and a colour set before the sort.
  using namespace std::string_literals;
  const std::string full(51, 'W');
  const Lines lines = {"SMITH, John 12",
                       "SMITH, John 123",
                       "SMITH, John 2",
                       "SMITH, John 2",
                       "SMITHSON, Al 7",
                       full,
                       full + "X",
                       full,
                       "SMIT\ah, Jo 4",
                       "SMIT\ah, Jo 5",
                       "SMITH, Jo 5",
                       "SM\aITH, J 5",
                       "",
                       "A",
                       "A",
                       "B, Jo 1"};
  TextScreen whole;
  for (TextScreen* screen : {&f.screen, &whole}) {
    screen->SetTextColor(14);
    screen->SetBackground(1);
    WriteAt(*screen, 22, 1, "Processing Individual: " + std::string(50, '#'));
  }
  const SortProgress progress = ScreenSortProgress(f.screen, 20);
  for (const std::string& line : lines) {
    progress.line(line);
    ShowWithinRow(whole, 22, 30, line);
    ASSERT_EQ(f.screen.Cells(22), whole.Cells(22)) << line;
    ASSERT_EQ(f.screen.Cells(23), whole.Cells(23)) << line;
    ASSERT_EQ(std::pair(f.screen.Row(), f.screen.Column()), std::pair(whole.Row(), whole.Column()))
        << line;
    ASSERT_EQ(f.screen.BellCount(), whole.BellCount()) << line;
  }
}

TEST_F(NameIndexTest, AnEmptyIndexPrintsNothingAndCountsZero) {
  NameIndex index(IndexReport::Chart);
  EXPECT_TRUE(Build(index).empty());
  EXPECT_EQ(f.screen.TextAt(20, 29, 20), "#Persons Indexed = 0");
  EXPECT_EQ(f.screen.RowText(22), std::string(80, ' '));
}

}  // namespace
}  // namespace treeloom
