// The search by name over databases of growing size: the name lookup reads NAME2.DAT and the
// scan INDIV2.DAT once each, so the time grows linearly with the number of persons. The second
// benchmark scans a converted reference database (30,000 persons from the workload generator)
// named by the environment variable TREELOOM_REFERENCE_PAF; it is skipped when that is unset.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "paf/paf_session.h"
#include "platform/scripted_keyboard.h"
#include "support/console_fixture.h"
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

// A surname every generated database holds, and a birth year nobody has: every person is read
// and none matches.
void BM_SearchByNameOverReferenceDatabase(benchmark::State& state) {
  const char* directory = std::getenv("TREELOOM_REFERENCE_PAF");
  if (directory == nullptr) {
    state.SkipWithError("TREELOOM_REFERENCE_PAF names no converted reference database");
    return;
  }
  testing::ConsoleFixture f;
  SettingsCopy copy;
  copy.pafFilesFound = true;
  DerivedSettings derived;
  PafSession paf(std::string(directory) + "/", ReaderTextsOf(derived), Variant::Reports);
  PafReader& reader = paf.reader;
  for (auto _ : state) {
    f.keys.Add("2Ashcombe<Enter><Enter>1000<Enter>");
    try {
      SearchForFamily(f.console, copy, reader);
    } catch (const KeyScriptExhausted&) {
    }
  }
  state.counters["persons"] = paf.db.PersonCount() - 1;
}
BENCHMARK(BM_SearchByNameOverReferenceDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace treeloom
