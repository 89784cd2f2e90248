#pragma once
// The settings the reader's texts are built from: the word of "about" dates, the surname
// capitals and the name order. A report holds its own value and may change it between reads
// (the BOOK writes "abt " in its children lists).

#include <string>

namespace treeloom {

struct ReaderTexts {
  std::string aboutText = "about ";
  bool capitalizeSurnames = false;
  bool surnameFirstOn = false;
};

}  // namespace treeloom
