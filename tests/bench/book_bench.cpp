// The whole BOOK of a converted reference database (the workload generator's 30,000 persons,
// named by the environment variable TREELOOM_REFERENCE_PAF; skipped when that is unset): the
// family of RIN 1 to all generations, with the index and without it, so that the difference is
// the index's own time; as text and as an HTML page, whose time is held against the text's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "book/book_request.h"
#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "paf/paf_session.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

void BM_BookOfTheReferenceDatabase(benchmark::State& state) {
  const char* directory = std::getenv("TREELOOM_REFERENCE_PAF");
  if (directory == nullptr) {
    state.SkipWithError("TREELOOM_REFERENCE_PAF names no converted reference database");
    return;
  }
  testing::TempDir dir;
  testing::ConsoleFixture f;
  SettingsCopy config;
  LoadDefaultSettings(config.settings);
  config.settings.dataFileLocation = std::string(directory) + "/";
  config.settings.outputFileLocation = dir.File("book.txt");
  config.settings.printIndex = state.range(0) != 0 ? "Y" : "N";
  config.settings.notesBlankLine = "N";
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  config.programDirectory = dir.path();
  config.outputForm = state.range(1) != 0 ? OutputForm::Html : OutputForm::Text;
  DeriveSettings(f.screen, config);
  PafSession paf(DataDirectory(config.settings), ReaderTextsOf(config.derived), Variant::Book);
  for (auto _ : state) {
    TextOutputFile out = OpenOutputFile(config);
    f.keys.Add(" ");
    BookRun(f.console, config, paf.reader, out, 1, 99);
  }
}
BENCHMARK(BM_BookOfTheReferenceDatabase)
    ->ArgNames({"index", "html"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
