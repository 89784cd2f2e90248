#pragma once
// The place phrases a report has made, kept by the references of their levels: a run prints the
// same places again and again, and a phrase kept is appended in one piece where making it anew
// joins four levels, their commas and the county word.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "format/places.h"

namespace treeloom {

class PlacePhrases {
 public:
  // Appends the phrase of levels in style (AppendPlacePhrase) to phrase. refs are the references
  // the levels were read from: within one database the same references give the same texts, so
  // the phrase made for them is kept and appended again. A place of no references is made anew.
  void Append(std::string& phrase, const PlaceKey& refs, const PlaceTexts& levels,
              PlaceStyle style, std::string_view countySuffix);

 private:
  // One place in each of kSlots slots, chosen by its references and style; a place that falls
  // into a taken slot replaces the phrase there, so the memory stays small on any database.
  static constexpr std::size_t kSlotBits = 10;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  struct Slot {
    PlaceKey refs{};
    PlaceStyle style = PlaceStyle::TrailingStyle;
    bool made = false;
    std::string phrase;
  };

  // Empties every slot, for phrases made with countySuffix from now on. Out of line, as Keep.
  [[gnu::noinline]] void Forget(std::string_view countySuffix);
  // Makes the phrase of a place in its slot, in place of the one there. Out of line: Append's
  // usual turn finds the phrase kept.
  [[gnu::noinline]] static void Keep(Slot& slot, const PlaceKey& refs, const PlaceTexts& levels,
                                     PlaceStyle style, std::string_view countySuffix);

  std::vector<Slot> slots_;    // kSlots once a phrase is kept
  std::string countySuffix_;   // the county suffix the kept phrases were made with
};

}  // namespace treeloom
