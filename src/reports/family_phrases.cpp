#include "reports/family_phrases.h"

#include "format/names.h"
#include "format/places.h"
#include "format/short_copy.h"

namespace treeloom {

void PersonSentence(std::string& buffer, PlacePhrases& places, PafReader& paf,
                    const DerivedSettings& derived, Rin rin, bool childLine) {
  const CurrentPerson& person = paf.person;
  AppendName(buffer, paf, NameLine{childLine, false});
  // Without the RINs the annotation is empty: no text is made for it.
  if (derived.includeRinOn) buffer += RinText(true, rin);

  // The words, the date and the place word of an event are joined before they are appended
  // (AppendPieces): one append in place of one for each.
  const EventWords& words = derived.eventWords;
  const bool birthPlace = HasAnyLevel(person.birthPlaceText);
  if (!person.birthDateText.empty()) {
    if (birthPlace) {
      AppendPieces(buffer, words.bornText, person.birthDateText, words.placeText);
    } else {
      AppendPieces(buffer, words.bornText, person.birthDateText);
    }
  } else if (birthPlace) {
    buffer += words.bornText;
    RemoveTrailingBlank(buffer);
    buffer += words.placeText;
  }
  if (birthPlace) {
    places.Append(buffer, person.birthPlaceRefs, person.birthPlaceText, PlaceStyle::TrailingStyle,
                  derived.countySuffix);
  }

  const auto& death = person.deathPlaceText;
  const bool deathPlace = HasAnyLevel(death);
  if (!person.deathDateText.empty() || deathPlace) {
    // A death place of level 4 alone gets no preposition.
    const std::string_view placeWord =
        !death[0].empty() || !death[1].empty() || !death[2].empty() ? std::string_view(words.placeText)
                                                                   : std::string_view();
    if (person.deathDateText.empty()) {
      AppendPieces(buffer, std::string_view(";"), words.diedText);
      RemoveTrailingBlank(buffer);
      buffer += placeWord;
    } else {
      AppendPieces(buffer, std::string_view(";"), words.diedText, person.deathDateText, placeWord);
    }
    // A death without a place has no phrase of it to look up.
    if (deathPlace) {
      places.Append(buffer, person.deathPlaceRefs, death, PlaceStyle::TrailingStyle,
                    derived.countySuffix);
    }
  }

  if (HasAnyLevel(person.burialPlaceText)) {
    AppendPieces(buffer, std::string_view(";"), words.buriedText, words.placeText);
    places.Append(buffer, person.burialPlaceRefs, person.burialPlaceText,
                  PlaceStyle::PlainStyle, derived.countySuffix);
  }
}

bool ParentsPhrase(ReportOutput& out, PafReader& paf, std::string_view childWord, bool includeRin,
                   Parent parent, Rin fatherRin, Rin motherRin) {
  std::string& buffer = out.paragraphBuffer;
  // A single known parent both opens and closes the phrase.
  const bool opens = parent == Parent::Father || fatherRin == 0;
  const bool closes = parent == Parent::Mother || motherRin == 0;
  if (opens) {
    if (buffer.empty()) buffer = "   ";
    buffer += childWord;
  } else {
    buffer += " and ";
  }
  AppendName(buffer, paf);
  if (includeRin) buffer += RinText(true, parent == Parent::Father ? fatherRin : motherRin);
  if (!closes) return false;
  RemoveTrailingBlank(buffer);
  buffer += '.';
  if (buffer.size() <= kParagraphWriteLength) return false;
  WrapParagraph(out);
  return true;
}

void MarriagePlacePhrase(std::string& buffer, PlacePhrases& places, const PafReader& paf,
                         const DerivedSettings& derived) {
  // No level joins to nothing: neither the word nor a phrase to look up.
  if (!HasAnyLevel(paf.marriage.marriagePlaceText)) return;
  const std::size_t placeStart = buffer.size();
  buffer += derived.eventWords.placeText;
  const std::size_t phraseStart = buffer.size();
  places.Append(buffer, paf.marriage.marriagePlaceRefs, paf.marriage.marriagePlaceText,
                PlaceStyle::JoinedStyle, derived.countySuffix);
  if (buffer.size() == phraseStart) buffer.resize(placeStart);
}

}  // namespace treeloom
