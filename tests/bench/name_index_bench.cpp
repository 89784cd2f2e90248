// BuildIndex of a chart-sized index: append, count, the scan's sort, and a reading of the
// sorted entries as the printers do, for indexes of growing size.

#include <benchmark/benchmark.h>

#include <string>

#include "book/name_index.h"
#include "support/console_fixture.h"

namespace treeloom {
namespace {

void BM_BuildIndex(benchmark::State& state) {
  const char* given[] = {"John ", "Mary ", "William ", "Elizabeth ", "Thomas ", "Sarah "};
  const char* surnames[] = {"SMITH", "ASHWORTH", "McDONALD", "MacLEOD", "DE WITT", "CARTER",
                            "LANE",  "FOSTER",   "GRANT",    "BENNETT", "MOREAU",  "HALE"};
  testing::ConsoleFixture f;
  const long entries = state.range(0);
  long printed = 0;
  for (auto _ : state) {
    NameIndex index(IndexReport::Chart);
    for (long i = 0; i < entries; ++i) {
      index.Append(std::string(surnames[i % 12]) + ", " + given[(i / 12) % 6] +
                   given[(i / 72) % 6] + std::to_string(1 + i / 40));
    }
    printed = 0;
    BuildIndex(index, f.screen, [&](const SortedIndex& sorted) {
      for (std::string_view line : sorted) printed += line.empty() ? 0 : 1;
    });
  }
  state.counters["printed"] = static_cast<double>(printed);
}
BENCHMARK(BM_BuildIndex)->Arg(801)->Arg(8000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
