/*
 * Prints a book from a described database with no user at the keys and returns its text. The
 * constructor points the settings into a temporary directory; WriteBook then puts the data files
 * there, derives the settings and runs the book. TemporaryFilesLeft looks through that same
 * directory, so it tells something only after a book was written.
 */
#include "support/book_setup.h"

#include <filesystem>

#include "book/book_request.h"
#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "paf/paf_session.h"

namespace treeloom::testing {

BookSetup::BookSetup() {
  LoadDefaultSettings(config.settings);
  config.settings.notesBlankLine = "N";
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  config.settings.dataFileLocation = dir.File("data/");
  config.settings.outputFileLocation = dir.File("book.txt");
  config.programDirectory = dir.path();
}

std::string BookSetup::WriteBook(const pafwriter::PafDescription& d, Rin base, int generations) {
  std::filesystem::create_directories(dir.File("data"));
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(d), dir.File("data/"));
  // Must come before the reader is opened, which takes its texts from config.derived.
  DeriveSettings(f.screen, config);
  TextOutputFile out = OpenOutputFile(config);
  // Queued beforehand, since the run would otherwise find no key.
  f.keys.Add(" ");  // the key after "FINISHED"
  {
    PafSession paf(DataDirectory(config.settings), ReaderTextsOf(config.derived), Variant::Book);
    BookRun(f.console, config, paf.reader, out, base, generations);
  }
  return dir.Read("book.txt");
}

std::vector<std::string> BookSetup::TemporaryFilesLeft() const {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "data" && name != "book.txt") left.push_back(name);
  }
  return left;
}

}  // namespace treeloom::testing
