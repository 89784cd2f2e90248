// The Descendency Chart of the family of RIN 1 over a converted reference database (the workload
// generator's 30,000 persons, 15,743 descendants), all generations, notes on, to the output file,
// as whole runs: with the index and without it (their difference is the index's time), as text
// and as an HTML page (whose time is held against the text's). The
// database is named by the environment variable TREELOOM_REFERENCE_PAF; skipped when unset.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/config_file.h"
#include "reports/descendancy_chart.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

void BM_ChartOfReferenceFamily(benchmark::State& state) {
  const char* directory = std::getenv("TREELOOM_REFERENCE_PAF");
  if (directory == nullptr) {
    state.SkipWithError("TREELOOM_REFERENCE_PAF names no converted reference database");
    return;
  }
  const bool index = state.range(0) != 0;
  testing::TempDir dir;
  Settings settings;
  LoadDefaultSettings(settings);
  settings.dataFileLocation = std::string(directory) + "/";
  settings.outputFileLocation = dir.File("out.txt");
  settings.printingOption = "F";
  settings.printNotes = "Y";
  settings.printIndex = index ? "Y" : "N";
  dir.Write(kConfigFileName, ConfigFileText(settings));
  testing::ConsoleFixture f;
  const FamilyChooser family = [](Console&, const SettingsCopy&, PafReader&) {
    return SearchResult{true, 1, 1, 1, 2};
  };
  SettingsSource source(dir.path());
  source.outputForm = state.range(1) != 0 ? OutputForm::Html : OutputForm::Text;
  for (auto _ : state) {
    f.keys.Add(index ? "30<Enter><Enter>" : "30<Enter>");
    RunChart(f.console, source, family);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir.File("out.txt")));
}
BENCHMARK(BM_ChartOfReferenceFamily)
    ->ArgNames({"index", "html"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
