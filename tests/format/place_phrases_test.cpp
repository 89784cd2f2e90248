#include "format/place_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace treeloom {
namespace {

// Each place appended through the kept phrases reads as the phrase made anew would: for more
// places than are kept at once (so that places replace each other), in every style, after a
// change of county suffix, and for places without references, whose texts alone count.
TEST(PlacePhrasesTest, AKeptPhraseIsThePhraseOfItsReferencesStyleAndSuffix) {
  PlacePhrases kept;
  std::vector<std::string> towns;
  for (int i = 0; i < 3000; ++i) towns.push_back("Town" + std::to_string(i));
  const PlaceStyle styles[] = {PlaceStyle::TrailingStyle, PlaceStyle::JoinedStyle,
                               PlaceStyle::BurialStyle, PlaceStyle::PlainStyle};
  for (const std::string_view suffix : {" County", " Co"}) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 3000; ++i) {
        const PlaceTexts levels{towns[static_cast<std::size_t>(i)], "Essex", "Massachusetts", ""};
        const PlaceKey refs{i + 1, 7, 9, 0};
        const PlaceStyle style = styles[(i + pass) % 4];
        std::string phrase = "in ";
        kept.Append(phrase, refs, levels, style, suffix);
        EXPECT_EQ(phrase, "in " + PlacePhrase(levels, style, suffix)) << i << suffix;
      }
    }
  }
  for (const std::string_view town : {"Leeds", "York"}) {
    std::string phrase;
    kept.Append(phrase, PlaceKey{}, PlaceTexts{town, "", "", ""}, PlaceStyle::PlainStyle, "");
    EXPECT_EQ(phrase, town);
  }
}

}  // namespace
}  // namespace treeloom
