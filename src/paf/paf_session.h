#pragma once
// PafSession: the PAF files of one run opened with the reader that reads them. It attaches and
// opens the four files of a data directory when it is made and closes them when it goes,
// whichever way the run ends, and holds the current person and marriage the reader fills.

#include <string>

#include "format/current_texts.h"
#include "format/variant.h"
#include "paf/paf_database.h"
#include "paf/paf_reader.h"

namespace treeloom {

struct PafSession {
  // dataDirectory: the data directory as the settings spell it, ending in "\" (DataDirectory).
  PafSession(const std::string& dataDirectory, const ReaderTexts& texts, Variant variant);
  ~PafSession();
  PafSession(const PafSession&) = delete;
  PafSession& operator=(const PafSession&) = delete;

  PafDatabase db;
  CurrentPerson person;
  CurrentMarriage marriage;
  PafReader reader;
};

}  // namespace treeloom
