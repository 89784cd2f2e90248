#include "format/place_phrases.h"

#include "format/short_copy.h"

namespace treeloom {

namespace {

// The four references taken as two 64-bit numbers, each multiplied by an odd constant: the
// high bits of the sum depend on every bit of the references and the style.
std::size_t SlotOf(const PlaceKey& refs, PlaceStyle style, std::size_t bits) {
  const auto pair = [&](std::size_t i) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(refs[i])) << 32 |
           static_cast<std::uint32_t>(refs[i + 1]);
  };
  const std::uint64_t hash = (pair(0) ^ static_cast<std::uint64_t>(style)) * 0x9E3779B97F4A7C15u +
                             pair(2) * 0xC2B2AE3D27D4EB4Fu;
  return static_cast<std::size_t>(hash >> (64 - bits));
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
  // A phrase holds the county word: phrases made with another suffix are made again. The word
  // is asked for every place, so it is compared in line.
  if (slots_.empty() || !SameShort(countySuffix, countySuffix_)) [[unlikely]] Forget(countySuffix);
  Slot& slot = slots_[SlotOf(refs, style, kSlotBits)];
  if (!slot.made || !SameRefs(slot.refs, refs) || slot.style != style) [[unlikely]] {
    Keep(slot, refs, levels, style, countySuffix);
  }
  phrase += slot.phrase;
}

void PlacePhrases::Forget(std::string_view countySuffix) {
  slots_.assign(kSlots, Slot{});
  countySuffix_ = countySuffix;
}

void PlacePhrases::Keep(Slot& slot, const PlaceKey& refs, const PlaceTexts& levels,
                        PlaceStyle style, std::string_view countySuffix) {
  slot.phrase.clear();
  AppendPlacePhrase(slot.phrase, levels, style, countySuffix);
  slot.refs = refs;
  slot.style = style;
  slot.made = true;
}

}  // namespace treeloom
