// The GEDCOM converter over generated files of growing size: the time per person stays flat;
// and a GEDCOM file opened again from the cache, which costs no conversion and no reading.

#include <benchmark/benchmark.h>

#include <string>

#include "gedcom/converter.h"
#include "gedcom/gedcom_cache.h"
#include "pafwriter/paf_writer.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

// Families of two parents and three children, each person with a name, two events and a note.
std::string GeneratedGedcom(int persons) {
  const char* given[] = {"John", "Mary", "William", "Elizabeth", "Thomas", "Sarah"};
  const char* surnames[] = {"Smith", "Ashworth", "McDonald", "MacLeod", "De Witt", "Carter"};
  std::string text = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 1; i <= persons; ++i) {
    const std::string id = std::to_string(i);
    text += "0 @I" + id + "@ INDI\n1 NAME " + given[i % 6] + " /" + surnames[(i / 5) % 6] +
            "/\n1 SEX " + (i % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE ABT " +
            std::to_string(1700 + i % 300) + "\n2 PLAC Salem, Essex, Massachusetts\n1 DEAT\n" +
            "2 DATE 12 MAR 1850\n2 PLAC Leeds, York, England\n1 NOTE A note of person " + id +
            "\n2 CONT on two lines.\n";
  }
  for (int first = 1, f = 1; first + 4 <= persons; first += 5, ++f) {
    text += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(first) +
            "@\n1 WIFE @I" + std::to_string(first + 1) + "@\n";
    for (int c = 2; c <= 4; ++c) text += "1 CHIL @I" + std::to_string(first + c) + "@\n";
  }
  return text + "0 TRLR\n";
}

void BM_ConvertGedcom(benchmark::State& state) {
  const std::string text = GeneratedGedcom(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const gedcom::Conversion conversion = gedcom::ConvertGedcom(text);
    benchmark::DoNotOptimize(pafwriter::BuildPafFiles(conversion.description));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertGedcom)->RangeMultiplier(4)->Range(1 << 10, 1 << 15)->Complexity();

void BM_OpenCachedGedcom(benchmark::State& state) {
  testing::TempDir dir;
  dir.Write("family.ged", GeneratedGedcom(static_cast<int>(state.range(0))));
  const std::string cache = dir.File("cache/");
  gedcom::ConvertIntoCache(dir.File("family.ged"), cache);
  for (auto _ : state) {
    benchmark::DoNotOptimize(gedcom::ConvertIntoCache(dir.File("family.ged"), cache));
  }
}
BENCHMARK(BM_OpenCachedGedcom)->Arg(1 << 15);

}  // namespace
}  // namespace treeloom
