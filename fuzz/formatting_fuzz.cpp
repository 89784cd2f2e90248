// The name, date and place texts on any values. The input is a flag byte, four packed date
// bytes, then texts separated by NUL bytes: given names 1 to 3 (without their blank), the surname,
// a stored surname, the four place levels and the county suffix (missing texts are empty).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "format/dates.h"
#include "format/names.h"
#include "format/places.h"
#include "fuzz/fuzz_check.h"

namespace treeloom::fuzz {
namespace {

constexpr std::uint8_t kBookVariant = 1, kSurnameFirst = 2, kChildLine = 4, kSpouseLine = 8,
                       kCapitals = 16, kThreeDateBytes = 32, kMale = 64, kFemale = 128;

std::vector<std::string> Texts(std::span<const std::uint8_t> bytes, std::size_t count) {
  std::vector<std::string> texts(count);
  std::size_t field = 0;
  for (const std::uint8_t byte : bytes) {
    if (byte == 0) {
      if (++field == count) break;
    } else {
      texts[field] += static_cast<char>(byte);
    }
  }
  return texts;
}

void FormatNames(std::uint8_t flags, const std::vector<std::string>& texts) {
  const Variant variant = (flags & kBookVariant) ? Variant::Book : Variant::Reports;
  CurrentPerson person;
  person.sexLetter = std::string(1, (flags & kMale) ? 'M' : (flags & kFemale) ? 'F' : 'U');
  // Given name texts are each followed by one blank, as the name lookup makes them; the
  // person's name texts are views of these.
  const auto given = [](const std::string& text) { return text.empty() ? text : text + " "; };
  const std::array<std::string, 3> givenTexts{given(texts[0]), given(texts[1]), given(texts[2])};
  person.given1Text = givenTexts[0];
  person.given2Text = givenTexts[1];
  person.given3Text = givenTexts[2];
  person.surnameText = texts[3];
  const std::string name =
      FormatName(person, flags & kSurnameFirst, variant,
                 NameLine{(flags & kChildLine) != 0, (flags & kSpouseLine) != 0});
  Check(variant != Variant::Book || (!name.empty() && name.back() == ' '),
        "a BOOK name does not end in a blank");
  const std::string surname = SurnameText(texts[4], flags & kCapitals);
  Check(surname.size() == texts[4].size(), "the surname rules changed the length of a surname");
}

void FormatPlaces(const std::vector<std::string>& texts) {
  // The level texts are views: the marked texts they show are kept here.
  std::array<std::string, 4> marked{texts[5], texts[6], texts[7], texts[8]};
  for (std::string& level : marked) MarkUncertainPlace(level);
  const PlaceTexts levels{marked[0], marked[1], marked[2], marked[3]};
  for (const PlaceStyle style : {PlaceStyle::TrailingStyle, PlaceStyle::JoinedStyle,
                                 PlaceStyle::BurialStyle, PlaceStyle::PlainStyle}) {
    PlacePhrase(levels, style, texts[9]);
  }
  CountyWord(levels[1], levels[2], levels[3], texts[9]);
  bool listed = false;
  IsListedCountry(levels[2], listed);
  HasAnyLevel(levels);
}

void FormatDate(std::uint8_t flags, std::span<const std::uint8_t> date) {
  if (flags & kThreeDateBytes) date = date.first(3);
  std::string text;
  for (const Variant variant : {Variant::Book, Variant::Reports}) {
    for (const char* about : {"about ", "abt "}) {
      DecodeDate(date, variant, about, text);
      Check(text.size() <= DateTextWidth(variant), "a date text is too wide");
    }
  }
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom::fuzz;
  if (size < 5) return 0;
  const std::span<const std::uint8_t> bytes(data, size);
  const std::uint8_t flags = bytes[0];
  const std::vector<std::string> texts = Texts(bytes.subspan(5), 10);
  FormatNames(flags, texts);
  FormatPlaces(texts);
  FormatDate(flags, bytes.subspan(1, 4));
  return 0;
}
