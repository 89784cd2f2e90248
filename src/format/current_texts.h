#pragma once
// The texts of the current person and the current marriage: what the loaders fill and the
// formatters, the search screens and the reports read afterwards.

#include <cstdint>
#include <string>
#include <string_view>

#include "format/places.h"

namespace treeloom {

// The current person. DecodePerson writes sexLetter, the two year texts and currentNotesRef;
// LoadPerson writes every value; BuildNameTexts alone writes the four name texts; FormatName
// may put placeholders into given1Text and surnameText. The name and place texts are views:
// of the texts the database keeps of each NAME2.DAT record for the run, or of placeholder
// words that are part of the program.
struct CurrentPerson {
  std::string sexLetter;
  std::string birthYearText;
  std::string deathYearText;
  std::int32_t currentNotesRef = 0;  // the person's first NOTES2.DAT record, 0 for none
  std::string_view given1Text, given2Text, given3Text;  // each followed by one blank, or empty
  std::string_view surnameText;                         // no blank after it
  std::string birthDateText, deathDateText;
  PlaceTexts birthPlaceText, deathPlaceText, burialPlaceText;
  // The references the three places were read from, by which their phrases are kept.
  PlaceKey birthPlaceRefs{}, deathPlaceRefs{}, burialPlaceRefs{};
};

// The current marriage, written by LoadMarriageTexts only.
struct CurrentMarriage {
  std::string marriageDateText;
  PlaceTexts marriagePlaceText;
  PlaceKey marriagePlaceRefs{};  // the references the place was read from
};

}  // namespace treeloom
