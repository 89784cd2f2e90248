#pragma once
// A small PAF database written into a temporary directory and opened in a PafSession, with the
// derived settings a reader needs.

#include <string>

#include "config/derive_settings.h"
#include "config/settings.h"
#include "paf/paf_database.h"
#include "paf/paf_reader.h"
#include "paf/paf_session.h"
#include "pafwriter/paf_writer.h"
#include "support/temp_dir.h"

namespace treeloom::testing {

class PafFixture {
 public:
  // Writes the files of the description and opens them. derived holds the texts of the
  // default settings ("about ", " County").
  explicit PafFixture(const pafwriter::PafDescription& description);
  // Writes the given bytes as the four files instead, and opens them.
  explicit PafFixture(const pafwriter::PafFiles& files);

  // A reader with the texts of derived as they are now.
  PafReader Reader(Variant variant) {
    return {db, ReaderTextsOf(derived), variant, person, marriage};
  }

  TempDir dir;
  DerivedSettings derived;
  PafSession session;
  PafDatabase& db = session.db;
  CurrentPerson& person = session.person;
  CurrentMarriage& marriage = session.marriage;
};

// A person with given name 1 and a surname.
pafwriter::PafPerson Named(const std::string& given, const std::string& surname, char sex);

}  // namespace treeloom::testing
