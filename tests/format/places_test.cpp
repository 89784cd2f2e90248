/*
 * Checks how the four levels of a place, from town to country, become one phrase.
 * MarkUncertainPlace rewrites a single stored name, IsListedCountry recognises countries that take
 * no county word, and PlacePhrase joins the levels by a style, with the county word placed as that
 * style demands. The tables pin down punctuation for missing levels as well as the conditions
 * under which " Shire", the given suffix or nothing is added.
 */
#include "format/places.h"

#include <gtest/gtest.h>

namespace treeloom {
namespace {

// One "of" standing as a word is removed together with a blank, and "(?)" goes to the end. Just
// one is taken: "Isle of Man of" keeps its second. A lower-case "of" goes before a capitalised
// one, even a later one, so "Town Of of" becomes "Town Of(?)". Letters inside a word, as in
// "office", do not count.
TEST(MarkUncertainPlaceTest, FirstOfMarkedOnce) {
  struct Case {
    const char* stored;
    const char* marked;
  } cases[] = {
      {"Yorkshire of", "Yorkshire(?)"},   {"Parish of Leeds", "Parish Leeds(?)"},
      {"Isle Of Man", "Isle Man(?)"},     {"England of", "England(?)"},
      {"Isle of Man of", "Isle Man of(?)"}, {"Town Of of", "Town Of(?)"},
      {"Oxford", "Oxford"},               {"office", "office"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.stored;
    // The text is changed in place, so each case needs its own copy.
    MarkUncertainPlace(text);
    EXPECT_EQ(text, c.marked) << c.stored;
  }
}

TEST(IsListedCountryTest, ExactNamesSetTheFlagAndOthersLeaveIt) {
  // The comparison is exact: another case, a trailing blank or the "(?)" mark makes a name
  // unlisted.
  for (const char* country : {"Germany", "France", "Holland", "Netherlands", "Scotland"}) {
    bool listed = false;
    IsListedCountry(country, listed);
    EXPECT_TRUE(listed) << country;
  }
  for (const char* other : {"germany", "England", "Germany(?)", "France ", ""}) {
    bool listed = false;
    IsListedCountry(other, listed);
    EXPECT_FALSE(listed) << other;
    // The function sets the flag but does not clear it, so a caller can test several levels with
    // one flag and must start it as false.
    listed = true;
    IsListedCountry(other, listed);
    EXPECT_TRUE(listed) << "an earlier flag stays set: " << other;
  }
}

TEST(PlacePhraseTest, StylesCountyWordsAndCountries) {
  using S = PlaceStyle;
  // With TrailingStyle, the second level gets the county word only while the fourth is empty:
  // "Essex" stays bare before "Massachusetts, USA". England as third level gives " Shire", even
  // with an empty suffix, and a listed country such as France gives nothing.
  struct Case {
    PlaceTexts levels;
    // JoinedStyle needs a third level for the county word, so "Boston, Suffolk" has none, and
    // without a third level the fourth is dropped. BurialStyle puts the suffix on the third level
    // when a fourth follows, giving "Massachusetts County, USA", and uses it for England too.
    // PlainStyle adds no county word.
    PlaceStyle style;
    const char* suffix;
    // Missing levels leave their mark differently: TrailingStyle gives "Boston, " with the
    // separator at the end, BurialStyle starts with one in ", Suffolk County", and JoinedStyle has
    // neither.
    const char* phrase;
  } cases[] = {
      {{"Boston", "Suffolk", "Massachusetts", ""}, S::TrailingStyle, " County",
       "Boston, Suffolk County, Massachusetts"},
      {{"Leeds", "York", "England", ""}, S::TrailingStyle, " County", "Leeds, York Shire, England"},
      {{"Lyon", "Rhone", "France", ""}, S::TrailingStyle, " County", "Lyon, Rhone, France"},
      {{"Salem", "Essex", "Massachusetts", "USA"}, S::TrailingStyle, " County",
       "Salem, Essex, Massachusetts, USA"},
      {{"Boston", "", "", ""}, S::TrailingStyle, " County", "Boston, "},
      {{"", "Suffolk", "", ""}, S::TrailingStyle, " Co", "Suffolk Co, "},
      {{"", "", "", "USA"}, S::TrailingStyle, " County", ", USA"},
      {{"Leeds", "York", "England", "UK"}, S::TrailingStyle, " County", "Leeds, York, England, UK"},
      {{"Leeds", "York", "England(?)", ""}, S::TrailingStyle, " County",
       "Leeds, York County, England(?)"},
      {{"Bonn", "Rhein", "germany", ""}, S::TrailingStyle, " County", "Bonn, Rhein County, germany"},
      {{"Leeds", "York", "England", ""}, S::TrailingStyle, "", "Leeds, York Shire, England"},
      {{"Boston", "Suffolk", "Massachusetts", ""}, S::TrailingStyle, "",
       "Boston, Suffolk, Massachusetts"},
      {{"Boston", "Suffolk", "Massachusetts", ""}, S::JoinedStyle, " County",
       "Boston, Suffolk County, Massachusetts"},
      {{"Boston", "Suffolk", "", ""}, S::JoinedStyle, " County", "Boston, Suffolk"},
      {{"Boston", "", "Massachusetts", "USA"}, S::JoinedStyle, " County",
       "Boston, Massachusetts, USA"},
      {{"", "", "Massachusetts", ""}, S::JoinedStyle, " County", "Massachusetts"},
      {{"Boston", "", "", "USA"}, S::JoinedStyle, " County", "Boston"},
      {{"", "Suffolk", "Massachusetts", ""}, S::JoinedStyle, " County",
       "Suffolk County, Massachusetts"},
      {{"Boston", "Suffolk", "Massachusetts", "USA"}, S::BurialStyle, " County",
       "Boston, Suffolk, Massachusetts County, USA"},
      {{"Boston", "Suffolk", "Massachusetts", ""}, S::BurialStyle, " County",
       "Boston, Suffolk County, Massachusetts"},
      {{"Leeds", "York", "England", ""}, S::BurialStyle, " County", "Leeds, York County, England"},
      {{"", "Suffolk", "", ""}, S::BurialStyle, " County", ", Suffolk County"},
      {{"Boston", "Suffolk", "Massachusetts", "USA"}, S::PlainStyle, " County",
       "Boston, Suffolk, Massachusetts, USA"},
      {{"", "", "Massachusetts", ""}, S::PlainStyle, " County", ", Massachusetts"},
      {{"", "", "", ""}, S::TrailingStyle, " County", ""},
      {{"", "", "", ""}, S::JoinedStyle, " County", ""},
  };
  for (const Case& c : cases) {
    // The style number and the four levels are printed on failure, since many rows share the same
    // town.
    EXPECT_EQ(PlacePhrase(c.levels, c.style, c.suffix), c.phrase)
        << static_cast<int>(c.style) << ": " << c.levels[0] << "/" << c.levels[1] << "/"
        << c.levels[2] << "/" << c.levels[3];
  }
}

// The order of calls is the point: the place with a fourth level suppresses its county word, and
// the next place must get its own again, so nothing may be kept from one call to the next.
TEST(PlacePhraseTest, CountyWordHoldsForOnePlaceOnly) {
  const PlaceTexts england = {"Leeds", "York", "England", "UK"};
  const PlaceTexts ordinary = {"Boston", "Suffolk", "Massachusetts", ""};
  EXPECT_EQ(CountyWord(england[1], england[2], england[3], " County"), "");
  EXPECT_EQ(PlacePhrase(england, PlaceStyle::TrailingStyle, " County"), "Leeds, York, England, UK");
  EXPECT_EQ(PlacePhrase(ordinary, PlaceStyle::TrailingStyle, " County"),
            "Boston, Suffolk County, Massachusetts");
}

TEST(PlacePhraseTest, ALevelThatEndsInItsCountyWordDoesNotGetItTwice) {
  using S = PlaceStyle;
  // The ending is compared without regard to case and against both county words, whatever the
  // suffix: "Essex Co" gets no " County", and "essex co." counts with its full stop. For England
  // the test is for "shire", which may be part of a longer word such as Yorkshire. A trailing
  // "(?)" means the name no longer ends in the word, so one is added.
  struct Case {
    PlaceTexts levels;
    PlaceStyle style;
    // BurialStyle tests the level that would receive the suffix: with USA as fourth level that is
    // the third, "Bristol Co". It does not look for "shire", hence "Yorkshire County".
    const char* suffix;
    const char* phrase;
  } cases[] = {
      {{"Rosslyn", "Arlington County", "Virginia", ""}, S::TrailingStyle, " County",
       "Rosslyn, Arlington County, Virginia"},
      {{"Salem", "Essex Co", "Massachusetts", ""}, S::TrailingStyle, " County",
       "Salem, Essex Co, Massachusetts"},
      {{"Salem", "essex co.", "Massachusetts", ""}, S::JoinedStyle, " Co",
       "Salem, essex co., Massachusetts"},
      {{"", "COUNTY", "Kerry", ""}, S::TrailingStyle, " Co", "COUNTY, Kerry"},
      // Only the last word counts, and only as a whole word.
      {{"Monte Carlo", "Monaco", "Europe", ""}, S::TrailingStyle, " Co",
       "Monte Carlo, Monaco Co, Europe"},
      {{"Derry", "County Londonderry", "Ireland", ""}, S::TrailingStyle, " County",
       "Derry, County Londonderry County, Ireland"},
      {{"Leeds", "Yorkshire", "England", ""}, S::TrailingStyle, " County",
       "Leeds, Yorkshire, England"},
      {{"Leeds", "West YORKSHIRE", "England", ""}, S::JoinedStyle, "", "Leeds, West YORKSHIRE, England"},
      {{"Leeds", "Yorkshire(?)", "England", ""}, S::TrailingStyle, " County",
       "Leeds, Yorkshire(?) Shire, England"},
      {{"Rosslyn", "Arlington County(?)", "Virginia", ""}, S::TrailingStyle, " County",
       "Rosslyn, Arlington County(?) County, Virginia"},
      // " Shire" is tested alone: a county word of the suffix stays before it.
      {{"Leeds", "York County", "England", ""}, S::TrailingStyle, " County",
       "Leeds, York County Shire, England"},
      {{"Salem", "Essex County", "Massachusetts", ""}, S::BurialStyle, " County",
       "Salem, Essex County, Massachusetts"},
      {{"Salem", "Essex", "Bristol Co", "USA"}, S::BurialStyle, " Co", "Salem, Essex, Bristol Co, USA"},
      {{"Leeds", "Yorkshire", "England", ""}, S::BurialStyle, " County",
       "Leeds, Yorkshire County, England"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacePhrase(c.levels, c.style, c.suffix), c.phrase)
        << static_cast<int>(c.style) << ": " << c.levels[0] << "/" << c.levels[1] << "/"
        << c.levels[2] << "/" << c.levels[3];
  }
}

TEST(HasAnyLevelTest, AnyPresentLevelCounts) {
  // A country alone is enough; the levels above it may all be empty.
  EXPECT_TRUE(HasAnyLevel({"", "", "", "UK"}));
  EXPECT_FALSE(HasAnyLevel({"", "", "", ""}));
}

}  // namespace
}  // namespace treeloom
