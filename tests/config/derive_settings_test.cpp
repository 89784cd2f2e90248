/*
 * Checks how DeriveSettings turns the raw letters and numbers of the settings into the texts and
 * switches kept in copy.derived, and sets the colours of the screen. Each test fills copy.settings
 * from the defaults or from parsed text, changes a few fields, calls DeriveSettings and reads the
 * results. Changed settings have no effect on the derived values until that call is made again.
 */
#include "config/derive_settings.h"

#include <gtest/gtest.h>

#include "config/config_file.h"

namespace treeloom {
namespace {

SettingsCopy Defaults() {
  SettingsCopy copy;
  copy.programDirectory = "/opt/tl/";
  LoadDefaultSettings(copy.settings);
  return copy;
}

TEST(DeriveSettingsTest, DefaultsGiveTheLongEventTextsAndBlackOnCyan) {
  TextScreen screen;
  SettingsCopy copy = Defaults();
  DeriveSettings(screen, copy);
  const DerivedSettings& d = copy.derived;
  EXPECT_EQ(d.countySuffix, " County");
  // The blanks around each text are part of the value, and they differ: "buried" has none after
  // it.
  EXPECT_EQ(d.eventWords.bornText, " was born ");
  EXPECT_EQ(d.eventWords.marriedText, " Married ");
  EXPECT_EQ(d.eventWords.diedText, " died ");
  EXPECT_EQ(d.eventWords.buriedText, " buried");
  EXPECT_EQ(d.eventWords.aboutText, "about ");
  EXPECT_EQ(d.eventWords.placeText, " in ");
  EXPECT_TRUE(d.capitalizeSurnames);
  EXPECT_FALSE(d.surnameFirstOn);
  EXPECT_TRUE(d.printIndexOn);
  EXPECT_TRUE(d.printFootnoteOn);
  EXPECT_FALSE(d.printTitleOn);
  EXPECT_FALSE(d.includeRinOn);
  EXPECT_EQ(screen.TextColor(), 0);
  EXPECT_EQ(screen.Background(), 11);
}

// Abbreviation is decided first: with "Y" the short texts are used whatever surnameFirst says.
// With long texts, surname first drops the leading blank of "was born ". A small "y" does not
// count as "Y", so the long texts stay.
TEST(DeriveSettingsTest, EventTextsAbbreviatedOrSurnameFirst) {
  struct Case {
    const char* abbreviate;
    const char* surnameFirst;
    const char* born;
    const char* about;
  } cases[] = {
      {"Y", "N", " b ", "abt "},
      {"Y", "Y", " b ", "abt "},
      {"N", "Y", "was born ", "about "},
      {"y", "N", " was born ", "about "},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    SettingsCopy copy = Defaults();
    copy.settings.abbreviateEvent = c.abbreviate;
    copy.settings.surnameFirst = c.surnameFirst;
    DeriveSettings(screen, copy);
    EXPECT_EQ(copy.derived.eventWords.bornText, c.born) << c.abbreviate << c.surnameFirst;
    EXPECT_EQ(copy.derived.eventWords.aboutText, c.about) << c.abbreviate << c.surnameFirst;
  }
}

// The letters choose independently of each other. "N" empties the county suffix but leaves one
// blank as the place text, so a place is still set apart from what precedes it.
TEST(DeriveSettingsTest, CountySuffixAndPlaceText) {
  struct Case {
    const char* county;
    const char* preposition;
    const char* suffix;
    const char* place;
  } cases[] = {
      {"C", "I", " County", " in "},
      {"A", "A", " Co", " at "},
      {"N", "N", "", " "},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    SettingsCopy copy = Defaults();
    copy.settings.printCounty = c.county;
    copy.settings.prepositionBeforePlaces = c.preposition;
    DeriveSettings(screen, copy);
    EXPECT_EQ(copy.derived.countySuffix, c.suffix) << c.county;
    EXPECT_EQ(copy.derived.eventWords.placeText, c.place) << c.preposition;
  }
}

TEST(DeriveSettingsTest, UnknownLettersKeepThePreviousCountySuffixAndPlaceText) {
  TextScreen screen;
  SettingsCopy copy = Defaults();
  copy.settings.printCounty = "A";
  copy.settings.prepositionBeforePlaces = "A";
  DeriveSettings(screen, copy);
  copy.settings.printCounty = "c";
  copy.settings.prepositionBeforePlaces = "x";
  // The second call works on the same copy. "c" and "x" match no choice, so the texts set by the
  // two "A" letters stay; the result for an unknown letter thus depends on the calls before it.
  DeriveSettings(screen, copy);
  EXPECT_EQ(copy.derived.countySuffix, " Co");
  EXPECT_EQ(copy.derived.eventWords.placeText, " at ");
}

TEST(DeriveSettingsTest, PrintSizeIsAlwaysE) {
  TextScreen screen;
  SettingsCopy copy = Defaults();
  copy.settings.printSize = "C";
  DeriveSettings(screen, copy);
  // The setting itself is overwritten, not a derived value, so a "C" read from the file is gone
  // after this call.
  EXPECT_EQ(copy.settings.printSize, "E");
}

// Without defaults the switches come out off and the colours are 0 on 0. The county suffix is
// empty because no earlier call had set one.
TEST(DeriveSettingsTest, AFileWithOnlyAPathLeavesEverythingEmpty) {
  TextScreen screen;
  SettingsCopy copy;
  ParseConfigText("[SET PATHS]\r\nDataFileLocation=D:\\\r\n", copy.settings);
  DeriveSettings(screen, copy);
  EXPECT_EQ(copy.derived.countySuffix, "");
  EXPECT_FALSE(copy.derived.capitalizeSurnames);
  EXPECT_FALSE(copy.derived.printIndexOn);
  EXPECT_EQ(screen.TextColor(), 0);
  EXPECT_EQ(screen.Background(), 0);
}

TEST(DeriveSettingsTest, ColoursFromTheFileMapAsTheScreenReadsThem) {
  TextScreen screen;
  SettingsCopy copy = Defaults();
  copy.settings.screenCharacterColor = 20;
  copy.settings.backGroundColor = 9;
  DeriveSettings(screen, copy);
  // The numbers are judged by a cell written after the call. Text colour 20 is 16 + 4, giving
  // foreground 4 with blinking; background 9 is 8 + 1, giving background 1.
  screen.ClearScreen();
  screen.Write("x");
  EXPECT_EQ(screen.At(1, 1).fg, 4);
  EXPECT_TRUE(screen.At(1, 1).blink);
  EXPECT_EQ(screen.At(1, 1).bg, 1);
}

}  // namespace
}  // namespace treeloom
