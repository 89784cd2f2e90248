/*
 * Turns the letters held in the settings into the words and flags used when text is built. The
 * results are copies, so DeriveSettings has to run again after a setting changes. ReaderTextsOf
 * picks three of them and needs that run to have come first.
 */
#include "config/derive_settings.h"

namespace treeloom {

void DeriveSettings(TextScreen& screen, SettingsCopy& copy) {
  Settings& s = copy.settings;
  DerivedSettings& d = copy.derived;

  screen.SetTextColor(s.screenCharacterColor);
  screen.SetBackground(s.backGroundColor);

  s.printSize = "E";

  // Only these capital letters count; another value leaves the suffix of the previous run in
  // place, and the place text below behaves the same way.
  if (s.printCounty == "C") {
    d.countySuffix = " County";
  } else if (s.printCounty == "A") {
    d.countySuffix = " Co";
  } else if (s.printCounty == "N") {
    d.countySuffix.clear();
  }

  d.capitalizeSurnames = s.capatilizeSurname == "Y";
  d.surnameFirstOn = s.surnameFirst == "Y";
  d.includeRinOn = s.includeRin == "Y";
  d.printIndexOn = s.printIndex == "Y";
  d.printTitleOn = s.printTitle == "Y";
  d.printFootnoteOn = s.printFootnote1 == "Y";

  if (s.abbreviateEvent == "Y") {
    d.eventWords.bornText = " b ";
    d.eventWords.marriedText = " M ";
    d.eventWords.diedText = " d ";
    d.eventWords.buriedText = " bu";
    d.eventWords.aboutText = "abt ";
  } else {
    d.eventWords.bornText = " was born ";
    d.eventWords.marriedText = " Married ";
    d.eventWords.diedText = " died ";
    d.eventWords.buriedText = " buried";
    d.eventWords.aboutText = "about ";
    // bornText was set afresh just above, so one blank is cut however often this runs: " was born
    // " becomes "was born ".
    if (d.surnameFirstOn) d.eventWords.bornText.erase(0, 1);
  }

  if (s.prepositionBeforePlaces == "I") {
    d.eventWords.placeText = " in ";
  } else if (s.prepositionBeforePlaces == "A") {
    d.eventWords.placeText = " at ";
  } else if (s.prepositionBeforePlaces == "N") {
    d.eventWords.placeText = " ";
  }
}

ReaderTexts ReaderTextsOf(const DerivedSettings& derived) {
  return {derived.eventWords.aboutText, derived.capitalizeSurnames, derived.surnameFirstOn};
}

}  // namespace treeloom
