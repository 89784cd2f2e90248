/*
 * Checks the way from a packed date of 3 or 4 bytes to its printed text. DecomposeDate splits the
 * bytes into numbers, MonthText names the month, and DecodeDate and DecodeYearText build the texts
 * in the Book and Reports variants. Most dates are packed by the pafwriter helper, so packing and
 * decoding are also checked against each other.
 */
#include "format/dates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "format/packed_date.h"
#include "pafwriter/paf_writer.h"

namespace treeloom {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PackDate;
using pafwriter::PafDate;

TEST(PackedDateTest, DecomposesYearMonthDayQualifierAndSecondYear) {
  struct Case {
    // The bits run from the top: 12 for the year, 5 for the month, 5 for the day, 2 for the
    // qualifier, then a byte for the second year. In 73 A1 B2 the year is 0x73A = 1850, and the
    // remaining bits 00011 01100 10 give month 3, day 12 and qualifier 2, exact.
    std::array<std::uint8_t, 4> bytes;
    PackedDate expected;
  } cases[] = {
      {{0x73, 0xA1, 0xB2, 0x00}, {1850, 3, 12, kQualifierExact, 0}},
      {{0x6D, 0x60, 0x01, 0x01}, {1750, 0, 0, kQualifierAbout, 1}},
      {{0x00, 0x00, 0x00, 0x00}, {0, 0, 0, kQualifierBefore, 0}},
      {{0xFF, 0xFF, 0xFF, 0xFF}, {4095, 31, 31, kQualifierAfter, 255}},
  };
  for (const Case& c : cases) {
    const PackedDate d = DecomposeDate(c.bytes);
    EXPECT_EQ(d.year, c.expected.year);
    EXPECT_EQ(d.month, c.expected.month);
    EXPECT_EQ(d.day, c.expected.day);
    EXPECT_EQ(d.qualifier, c.expected.qualifier);
    EXPECT_EQ(d.dualYearOffset, c.expected.dualYearOffset);
  }
  // A 3-byte date of the reserved fields has no second year.
  const std::array<std::uint8_t, 3> three = {0x6D, 0x60, 0x01};
  // Without a fourth byte the offset is 0, while the year is still read from the same leading
  // bits: 0x6D6 = 1750.
  EXPECT_EQ(DecomposeDate(three).dualYearOffset, 0);
  EXPECT_EQ(DecomposeDate(three).year, 1750);
}

TEST(MonthTextTest, TableOfMonths) {
  const char* expected[] = {" UNK ", " Jan ", " Feb ", " Mar ", " Apr ", " May ", " Jun ",
                            " Jul ", " Aug ", " Sep ", " Oct ", " Nov ", " Dec ", "NOTES",
                            " UNK "};
  // Month 13 gives NOTES; 0 and 14 give the unknown text, as does 31, the largest value that 5
  // bits can hold.
  for (int month = 0; month <= 14; ++month) EXPECT_EQ(MonthText(month), expected[month]) << month;
  EXPECT_EQ(MonthText(31), " UNK ");
}

TEST(DecodeDateTest, TextsOfBothVariants) {
  constexpr auto B = DateQualifier::Before, A = DateQualifier::About, X = DateQualifier::Exact,
                 F = DateQualifier::After;
  // Month texts bring their own blanks, so a date without a day starts with one, and a day without
  // a month runs straight into the year: "121850". The second year is the first plus the offset,
  // 1750 + 1 = 1751, and the Book's year text leaves it out. A missing year is empty in the full
  // date but "   0" in the year text.
  struct Case {
    PafDate date;
    // The word for the About qualifier is the caller's choice, with its own trailing blank; the
    // other qualifiers ignore it.
    const char* about;
    const char* book;
    const char* reports;
    const char* bookYear;
    const char* reportsYear;
  } cases[] = {
      {{1850, 3, 12, X, 0}, "about ", "12 Mar 1850", "12 Mar 1850", "1850", "1850"},
      {{1850, 3, 0, X, 0}, "about ", " Mar 1850", " Mar 1850", "1850", "1850"},
      {{1850, 0, 0, X, 0}, "about ", "1850", "1850", "1850", "1850"},
      {{1850, 0, 0, B, 0}, "about ", "before 1850", "before 1850", "1850", "1850"},
      {{1850, 3, 0, B, 0}, "about ", "before  Mar 1850", "before  Mar 1850", "1850", "1850"},
      {{1850, 3, 12, A, 0}, "abt ", "abt 12 Mar 1850", "abt 12 Mar 1850", "1850", "1850"},
      {{1850, 3, 12, F, 0}, "about ", "after 12 Mar 1850", "after 12 Mar 1850", "1850", "1850"},
      {{1850, 0, 12, X, 0}, "about ", "121850", "121850", "1850", "1850"},
      {{1850, 13, 0, X, 0}, "about ", "NOTES1850", "NOTES1850", "1850", "1850"},
      {{0, 0, 0, X, 0}, "about ", "", "", "   0", "   0"},
      {{0, 0, 0, B, 0}, "about ", "", "", "   0", "   0"},
      // The full text has 22 characters: the BOOK keeps 20.
      {{1750, 9, 12, A, 1}, "about ", "about 12 Sep 1750/17", "about 12 Sep 1750/1751", "1750",
       "1750/1751"},
      {{1850, 14, 5, X, 0}, "about ", "5(Date Unknown)1850", "5Unknown1850", "1850", "1850"},
      {{0, 3, 0, X, 0}, "about ", " Mar ", " Mar ", "   0", "   0"},
      {{950, 3, 0, X, 0}, "about ", " Mar  950", " Mar  950", " 950", " 950"},
      // A second year without a first one still ends in "/" and the offset in 4 columns.
      {{0, 0, 0, X, 1}, "about ", "/   1", "/   1", "   0", "   0/   1"},
  };
  // The texts are written in place of the last case's: nothing of it may stay.
  std::string book, reports, bookYear, reportsYear;
  for (const Case& c : cases) {
    const auto bytes = PackDate(c.date);
    DecodeDate(bytes, Variant::Book, c.about, book);
    DecodeDate(bytes, Variant::Reports, c.about, reports);
    DecodeYearText(bytes, Variant::Book, bookYear);
    DecodeYearText(bytes, Variant::Reports, reportsYear);
    SCOPED_TRACE(c.reports);
    EXPECT_EQ(book, c.book);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(bookYear, c.bookYear);
    EXPECT_EQ(reportsYear, c.reportsYear);
  }
}

TEST(DecodeDateTest, EveryDayOfTheMonth) {
  std::string text;
  for (int day = 1; day <= 31; ++day) {
    // Days below 10 are written without a leading blank or zero.
    DecodeDate(PackDate({1850, 3, day, DateQualifier::Exact, 0}), Variant::Book, "about ", text);
    EXPECT_EQ(text, std::to_string(day) + " Mar 1850");
  }
}

}  // namespace
}  // namespace treeloom
