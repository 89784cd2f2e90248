// The search by name over databases of growing size: the name lookup reads NAME2.DAT and the
// scan INDIV2.DAT once each, so the time grows linearly with the number of persons.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scripted_keyboard.h"
#include "support/search_harness.h"

namespace treeloom {
namespace {

void BM_SearchByNameThroughEveryRecord(benchmark::State& state) {
  const int persons = static_cast<int>(state.range(0));
  pafwriter::PafDescription d;
  for (int i = 0; i < persons; ++i)
    d.persons.push_back(testing::Named("Ann", "S" + std::to_string(i), 'F'));
  testing::SearchHarness h(d);
  // The last surname: the lookup reads every name record, the scan every person; N refuses
  // the one match, and the fresh form after "Person not found" ends the script.
  const std::string script = "2S" + std::to_string(persons - 1) + "<Enter><Enter><Enter>N";
  for (auto _ : state) {
    h.f.keys.Add(script);
    try {
      SearchForFamily(h.console, h.copy, h.reader);
    } catch (const KeyScriptExhausted&) {
    }
  }
  state.SetComplexityN(persons);
}
BENCHMARK(BM_SearchByNameThroughEveryRecord)->RangeMultiplier(4)->Range(1024, 16384)->Complexity();

}  // namespace
}  // namespace treeloom
