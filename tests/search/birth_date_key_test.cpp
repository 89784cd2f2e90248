// The birth date typed in the search by name: which texts are years, which qualifier words
// count, and the window of birth years each mode accepts.
#include "search/birth_date_key.h"

#include <gtest/gtest.h>

#include "search/whole_number.h"

namespace treeloom {
namespace {

TEST(WholeNumberTest, AcceptsSignedDigitsAfterBlanksOnly) {
  struct {
    const char* text;
    std::optional<long> value;
  } cases[] = {
      {"1850", 1850},
      {"  1850", 1850},
      {"-5", -5},
      {"+7", 7},
      {"0012", 12},
      {"000000000001", 1},
      {"999999999", 999999999},
      {"1000000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1850 ", std::nullopt},
      {"18a", std::nullopt},
      {"-", std::nullopt},
      {"1 850", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(BirthDateKeyTest, ReadsTheYearAndTheQualifierWord) {
  struct {
    const char* text;
    bool valid;
    std::optional<long> year;
    YearMode mode;
  } cases[] = {
      {"", true, std::nullopt, YearMode::Plain},
      {"1850", true, 1850, YearMode::Plain},
      {"About 1850", true, 1850, YearMode::About},
      {"Before 1850", true, 1850, YearMode::Before},
      {"After 1850", true, 1850, YearMode::After},
      // The blanks after the word go with it, however many there are.
      {"About1850", true, 1850, YearMode::About},
      {"After   1850", true, 1850, YearMode::After},
      // A word anywhere makes the text a date, but only a word at the start is a qualifier.
      {"1850 About", true, 0, YearMode::Plain},
      {"About", true, 0, YearMode::About},
      {"Before the war", true, 0, YearMode::Before},
      // Neither a word (capitals exactly so) nor a number other than 0.
      {"about 1850", false, std::nullopt, YearMode::Plain},
      {"ABOUT 1850", false, std::nullopt, YearMode::Plain},
      {"00", false, std::nullopt, YearMode::Plain},
      {"March", false, std::nullopt, YearMode::Plain},
  };
  for (const auto& c : cases) {
    std::optional<BirthDateKey> key = ParseBirthDate(c.text);
    ASSERT_EQ(key.has_value(), c.valid) << c.text;
    if (!key) continue;
    EXPECT_EQ(key->year, c.year) << c.text;
    EXPECT_EQ(key->mode, c.mode) << c.text;
  }
}

TEST(BirthDateKeyTest, EachModeAcceptsItsWindowUpToTheEdges) {
  struct {
    YearMode mode;
    long first, last;  // the accepted birth years around 1850; "After" has no upper edge
  } cases[] = {
      {YearMode::Plain, 1848, 1852},
      {YearMode::About, 1836, 1864},
      {YearMode::Before, 1, 1849},
      {YearMode::After, 1851, 0},
  };
  for (const auto& c : cases) {
    BirthDateKey key{1850, c.mode};
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_TRUE(BirthYearMatches(c.first, key));
    EXPECT_FALSE(BirthYearMatches(c.first - 1, key));
    if (c.last != 0) {
      EXPECT_TRUE(BirthYearMatches(c.last, key));
      EXPECT_FALSE(BirthYearMatches(c.last + 1, key));
    } else {
      EXPECT_TRUE(BirthYearMatches(4095, key));
    }
    // A person without a birth year never matches a year.
    EXPECT_FALSE(BirthYearMatches(0, key));
  }
  EXPECT_TRUE(BirthYearMatches(0, BirthDateKey{}));
  // "1850 About" searches for year 0: only birth years 1 and 2 lie within 2 years of it.
  EXPECT_TRUE(BirthYearMatches(2, BirthDateKey{0, YearMode::Plain}));
  EXPECT_FALSE(BirthYearMatches(3, BirthDateKey{0, YearMode::Plain}));
}

TEST(BirthDateKeyTest, BirthYearIsTheFirstYearOfTheYearText) {
  EXPECT_EQ(BirthYear("1850"), 1850);
  EXPECT_EQ(BirthYear(" 950"), 950);
  EXPECT_EQ(BirthYear("   0"), 0);
  EXPECT_EQ(BirthYear("1750/1751"), 1750);
  EXPECT_EQ(BirthYear(""), 0);
}

}  // namespace
}  // namespace treeloom
