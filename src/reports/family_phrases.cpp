#include "reports/family_phrases.h"

#include "format/names.h"
#include "format/places.h"

namespace treeloom {

void PersonSentence(std::string& buffer, PlacePhrases& places, PafReader& paf,
                    const DerivedSettings& derived, Rin rin, bool childLine) {
  const CurrentPerson& person = paf.person;
  AppendName(buffer, paf, NameLine{childLine, false});
  // Without the RINs the annotation is empty: no text is made for it.
  if (derived.includeRinOn) buffer += RinText(true, rin);

  if (!person.birthDateText.empty() || HasAnyLevel(person.birthPlaceText)) {
    buffer += derived.eventWords.bornText;
    if (!person.birthDateText.empty()) {
      buffer += person.birthDateText;
    } else {
      RemoveTrailingBlank(buffer);
    }
    if (HasAnyLevel(person.birthPlaceText)) {
      buffer += derived.eventWords.placeText;
      places.Append(buffer, person.birthPlaceRefs, person.birthPlaceText,
                    PlaceStyle::TrailingStyle, derived.countySuffix);
    }
  }

  if (!person.deathDateText.empty() || HasAnyLevel(person.deathPlaceText)) {
    buffer += ';';
    buffer += derived.eventWords.diedText;
    if (person.deathDateText.empty()) {
      RemoveTrailingBlank(buffer);
    } else {
      buffer += person.deathDateText;
    }
    // A death place of level 4 alone gets no preposition.
    const auto& death = person.deathPlaceText;
    if (!death[0].empty() || !death[1].empty() || !death[2].empty())
      buffer += derived.eventWords.placeText;
    // A death without a place has no phrase of it to look up.
    if (HasAnyLevel(death)) {
      places.Append(buffer, person.deathPlaceRefs, death, PlaceStyle::TrailingStyle,
                    derived.countySuffix);
    }
  }

  if (HasAnyLevel(person.burialPlaceText)) {
    buffer += ';';
    buffer += derived.eventWords.buriedText;
    buffer += derived.eventWords.placeText;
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
  buffer += ".";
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
