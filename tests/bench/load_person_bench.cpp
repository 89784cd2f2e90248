// LoadPerson over a generated database of 32,767 persons: one INDIV2.DAT read and up to 16
// NAME2.DAT reads per person, nothing cached.

#include <benchmark/benchmark.h>

#include <string>

#include "paf/paf_reader.h"
#include "support/paf_fixture.h"

namespace treeloom {
namespace {

constexpr int kPersons = 32767;

// Persons in families of two parents and three children, with names, dates and places drawn
// from small pools, as in a real database where most texts repeat.
pafwriter::PafDescription GeneratedDatabase() {
  const char* given[] = {"John",  "Mary", "William", "Elizabeth", "Thomas", "Sarah",
                         "James", "Ann",  "George",  "Margaret",  "Henry",  "Jane"};
  const char* surnames[] = {"Smith", "Ashworth", "McDonald", "MacLeod", "De Witt", "Carter",
                            "Lane",  "Foster",   "Grant",    "Bennett", "Moreau",  "Hale"};
  const char* towns[] = {"Leeds", "Salem", "Boston", "Lyon", "Hartford", "Albany", "Dover of"};
  pafwriter::PafDescription d;
  d.persons.reserve(kPersons);
  for (int i = 0; i < kPersons; ++i) {
    pafwriter::PafPerson p;
    p.given = {given[i % 12], given[(i / 12) % 12], i % 5 == 0 ? given[(i / 7) % 12] : ""};
    p.surname = surnames[(i / 5) % 12];
    p.sex = i % 2 == 0 ? 'M' : 'F';
    p.birthDate = {1700 + i % 300, 1 + i % 12, 1 + i % 28, pafwriter::DateQualifier::Exact, 0};
    p.birthPlace.levels = {towns[i % 7], "Essex", "Massachusetts", i % 3 == 0 ? "USA" : ""};
    p.deathDate = {1760 + i % 300, 0, 0, pafwriter::DateQualifier::About, i % 4 == 0 ? 1 : 0};
    p.deathPlace.levels = {towns[(i + 3) % 7], "York", "England", ""};
    p.burialPlace.levels = {towns[(i + 5) % 7], "", "", ""};
    d.persons.push_back(std::move(p));
  }
  for (int first = 1; first + 4 <= kPersons; first += 5) {
    d.families.push_back({first, first + 1, {first + 2, first + 3, first + 4}, {}, {}, {}});
  }
  return d;
}

void BM_LoadPerson(benchmark::State& state) {
  static testing::PafFixture fixture(GeneratedDatabase());
  PafReader reader = fixture.Reader(Variant::Reports);
  Rin rin = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadPerson(reader, rin));
    rin = rin == kPersons ? 1 : rin + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadPerson);

}  // namespace
}  // namespace treeloom
