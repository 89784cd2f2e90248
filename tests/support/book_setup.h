#pragma once
// A program directory for runs of the BOOK: the default settings with the notes options of the
// BOOK tests, a PAF database in a folder beside it and the output file "book.txt".

#include <string>
#include <vector>

#include "config/settings.h"
#include "paf/records.h"
#include "pafwriter/paf_writer.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom::testing {

struct BookSetup {
  BookSetup();

  // Writes the database, runs the BOOK from base and returns the output file.
  std::string WriteBook(const pafwriter::PafDescription& d, Rin base, int generations);

  // Whatever the BOOK left in the program directory besides data/ and book.txt; nothing.
  std::vector<std::string> TemporaryFilesLeft() const;

  TempDir dir;
  ConsoleFixture f;
  SettingsCopy config;
};

}  // namespace treeloom::testing
