// BuildIndex of a chart-sized index: append, count, the scan's sort, and a reading of the
// sorted file as the printers do, for indexes of growing size.

#include <benchmark/benchmark.h>

#include <string>

#include "book/name_index.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

void BM_BuildIndex(benchmark::State& state) {
  const char* given[] = {"John ", "Mary ", "William ", "Elizabeth ", "Thomas ", "Sarah "};
  const char* surnames[] = {"SMITH", "ASHWORTH", "McDONALD", "MacLEOD", "DE WITT", "CARTER",
                            "LANE",  "FOSTER",   "GRANT",    "BENNETT", "MOREAU",  "HALE"};
  testing::ConsoleFixture f;
  testing::TempDir dir;
  const long entries = state.range(0);
  long printed = 0;
  for (auto _ : state) {
    NameIndex index(IndexReport::Chart, dir.File("index.$$$"), dir.File("sorted.$$$"));
    OpenIndexFiles(index, f.console);
    for (long i = 0; i < entries; ++i) {
      AppendIndexLine(index, std::string(surnames[i % 12]) + ", " + given[(i / 12) % 6] +
                                 given[(i / 72) % 6] + std::to_string(1 + i / 40));
    }
    printed = 0;
    BuildIndex(index, f.screen, [&](TextInputFile& sorted) {
      for (std::string line; sorted.ReadLine(line);) ++printed;
    });
  }
  state.counters["printed"] = static_cast<double>(printed);
}
BENCHMARK(BM_BuildIndex)->Arg(801)->Arg(8000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
