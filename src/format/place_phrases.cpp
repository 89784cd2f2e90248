#include "format/place_phrases.h"

namespace treeloom {

namespace {

std::size_t SlotOf(const PlaceKey& refs, PlaceStyle style, std::size_t bits) {
  std::uint32_t hash = static_cast<std::uint32_t>(style);
  for (const std::int32_t ref : refs) hash = (hash ^ static_cast<std::uint32_t>(ref)) * 0x9E3779B1u;
  return hash >> (32 - bits);
}

// Compared element by element, in line: the array's own comparison calls memcmp.
bool SameRefs(const PlaceKey& a, const PlaceKey& b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

}  // namespace

void PlacePhrases::Append(std::string& phrase, const PlaceKey& refs, const PlaceTexts& levels,
                          PlaceStyle style, std::string_view countySuffix) {
  if (SameRefs(refs, PlaceKey{})) {
    AppendPlacePhrase(phrase, levels, style, countySuffix);
    return;
  }
  // A phrase holds the county word: phrases made with another suffix are made again.
  if (slots_.empty() || countySuffix != countySuffix_) {
    slots_.assign(kSlots, Slot{});
    countySuffix_ = countySuffix;
  }
  Slot& slot = slots_[SlotOf(refs, style, kSlotBits)];
  if (!slot.made || !SameRefs(slot.refs, refs) || slot.style != style) {
    slot.phrase.clear();
    AppendPlacePhrase(slot.phrase, levels, style, countySuffix);
    slot.refs = refs;
    slot.style = style;
    slot.made = true;
  }
  phrase += slot.phrase;
}

}  // namespace treeloom
