// The batch command "report text --all" over the converted royal92.ged: the text sheet of every
// family into one file, through the same report code as the menus.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "gedcom/converter.h"
#include "pafwriter/paf_writer.h"
#include "shell/batch_report.h"
#include "support/shared_data.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

void BM_AllTextSheetsOfRoyal92(benchmark::State& state) {
  if (!testing::HasSharedData("royal92.ged")) {
    state.SkipWithError(testing::MissingSharedData("royal92.ged").c_str());
    return;
  }
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("data"));
  const gedcom::Conversion conversion =
      gedcom::ConvertGedcom(testing::ReadSharedData("royal92.ged"));
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(conversion.description), dir.File("data"));
  ParsedCommandLine parsed = ParseCommandLine(
      {"report", state.range(0) != 0 ? "text" : "regular", "--all", "--data", dir.File("data/"),
       "--out", dir.File("all.txt")},
      nullptr);
  parsed.line.source.programDirectory = dir.path();
  std::ostringstream errors;
  for (auto _ : state) {
    if (RunBatchReport(parsed.line, errors) != 0) {
      state.SkipWithError(errors.str().c_str());
      return;
    }
  }
  state.counters["families"] = static_cast<double>(conversion.description.families.size());
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(dir.File("all.txt"))) / 1e6;
}
BENCHMARK(BM_AllTextSheetsOfRoyal92)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
