#include "format/place_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace treeloom {
namespace {

// Each place appended through the kept phrases reads as the phrase made anew would: for more
// places than are kept at once (so that places replace each other), in every style, after a
// change of county suffix (also to one of the same length differing in one character), and for
// places without references, whose texts alone count.
TEST(PlacePhrasesTest, AKeptPhraseIsThePhraseOfItsReferencesStyleAndSuffix) {
  PlacePhrases kept;
  std::vector<std::string> towns;
  for (int i = 0; i < 3000; ++i) towns.push_back("Town" + std::to_string(i));
  const PlaceStyle styles[] = {PlaceStyle::TrailingStyle, PlaceStyle::JoinedStyle,
                               PlaceStyle::BurialStyle, PlaceStyle::PlainStyle};
  const auto appendsAsMadeAnew = [&](const PlaceTexts& levels, const PlaceKey& refs,
                                     PlaceStyle style, std::string_view suffix) {
    std::string phrase = "in ";
    kept.Append(phrase, refs, levels, style, suffix);
    EXPECT_EQ(phrase, "in " + PlacePhrase(levels, style, suffix)) << refs[0] << suffix;
  };
  // Appended last with one suffix and first with the next: its slot still holds the phrase of
  // the suffix before.
  const PlaceTexts lastTown{"Salem", "Essex", "Massachusetts", ""};
  for (const std::string_view suffix : {" Co", " Cy", " Xy", " County", " Countx", " Bountx"}) {
    appendsAsMadeAnew(lastTown, PlaceKey{9999, 7, 9, 0}, PlaceStyle::BurialStyle, suffix);
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 3000; ++i) {
        const PlaceTexts levels{towns[static_cast<std::size_t>(i)], "Essex", "Massachusetts", ""};
        const PlaceKey refs{i + 1, 7, 9, 0};
        appendsAsMadeAnew(levels, refs, styles[(i + pass) % 4], suffix);
      }
    }
    appendsAsMadeAnew(lastTown, PlaceKey{9999, 7, 9, 0}, PlaceStyle::BurialStyle, suffix);
  }
  for (const std::string_view town : {"Leeds", "York"}) {
    std::string phrase;
    kept.Append(phrase, PlaceKey{}, PlaceTexts{town, "", "", ""}, PlaceStyle::PlainStyle, "");
    EXPECT_EQ(phrase, town);
  }
}

}  // namespace
}  // namespace treeloom
