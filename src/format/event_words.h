#pragma once
// The words that introduce a person's events and places in a sentence ("was born ", " in ").
// The sheets take them from Abbreviate Event and Preposition Before Places; the BOOK sets its
// own for each part of its paragraphs.

#include <string>

namespace treeloom {

struct EventWords {
  std::string bornText, marriedText, diedText, buriedText, aboutText;
  std::string placeText;  // the preposition before a place
};

}  // namespace treeloom
