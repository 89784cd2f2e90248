// The chart of every family with children in large real databases (converted GEDCOM files), all
// generations with notes and the index, to the file: each run ends, its temporary files are gone,
// and every page keeps to its length and its lines to the width. Families of one base person
// share a chart; a chart inside a larger one runs as part of it (see kSmallChart).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "gedcom/converter.h"
#include "reports/descendancy_chart.h"
#include "support/console_fixture.h"
#include "support/report_pages.h"
#include "support/report_setup.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::FirstPageProblem;
using testing::ReportSetup;

// How many paragraphs the chart of each person prints (each descendant and spouse, however often
// the walk meets them; the 30 generations not cut), from the converted families.
class ChartSizes {
 public:
  explicit ChartSizes(const pafwriter::PafDescription& d)
      : d_(d), marriages_(d.persons.size() + 1), parents_(d.persons.size() + 1, 0) {
    for (std::size_t m = 0; m < d.families.size(); ++m) {
      for (const int child : d.families[m].children)
        parents_[static_cast<std::size_t>(child)] = m + 1;
      for (const int rin : {d.families[m].husband, d.families[m].wife}) {
        if (rin != 0) marriages_[static_cast<std::size_t>(rin)].push_back(m);
      }
    }
  }
  // The base person of the chart that prints the family the person was born to, or 0.
  int ParentsBase(int rin) const {
    const std::size_t m = parents_[static_cast<std::size_t>(rin)];
    if (m == 0) return 0;
    const pafwriter::PafFamily& family = d_.families[m - 1];
    return family.husband != 0 ? family.husband : family.wife;
  }
  double Of(int rin) {
    if (const auto known = sizes_.find(rin); known != sizes_.end()) return known->second;
    sizes_[rin] = 1;  // a person who is his own descendant ends the count
    double size = 1;
    for (const std::size_t m : marriages_[static_cast<std::size_t>(rin)]) {
      const pafwriter::PafFamily& family = d_.families[m];
      if (family.husband != 0 && family.wife != 0) ++size;
      for (const int child : family.children) size += Of(child);
    }
    return sizes_[rin] = size;
  }

 private:
  const pafwriter::PafDescription& d_;
  std::vector<std::vector<std::size_t>> marriages_;
  std::vector<std::size_t> parents_;  // MRIN of the family each person was born to, or 0
  std::map<int, double> sizes_;
};

// Pedigree collapse makes some royal charts print half a million paragraphs (50 MB; a minute for
// all charts). A chart up to kSmallChart paragraphs runs unless the small chart of the family its
// base person was born to prints it whole; so every family of such a chart is printed once. Of
// the larger charts the largest up to kLargeChart runs, for deep generations and the scan sort of
// an index above 800 entries.
constexpr double kSmallChart = 300;
constexpr double kLargeChart = 3000;

class ChartRealDataTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ChartRealDataTest, EveryFamilyWithChildrenKeepsToThePage) {
  const std::string name = GetParam();
  if (!testing::HasSharedData(name)) GTEST_SKIP() << testing::MissingSharedData(name);
  const gedcom::Conversion conversion = gedcom::ConvertGedcom(testing::ReadSharedData(name));

  ReportSetup setup;
  setup.settings.printNotes = "Y";
  setup.settings.printIndex = "Y";
  setup.WriteDatabase(conversion.description);
  setup.WriteConfig();
  ConsoleFixture f;
  const auto& families = conversion.description.families;
  ChartSizes sizes(conversion.description);
  Rin largest = 0;  // the base person of the largest chart
  double largestSize = 0;
  for (Mrin mrin = 1; mrin <= static_cast<Mrin>(families.size()); ++mrin) {
    const pafwriter::PafFamily& family = families[static_cast<std::size_t>(mrin - 1)];
    const double size = sizes.Of(family.husband != 0 ? family.husband : family.wife);
    if (!family.children.empty() && size <= kLargeChart && size > largestSize) {
      largest = family.husband != 0 ? family.husband : family.wife;
      largestSize = size;
    }
  }
  int charts = 0;
  std::set<Rin> bases;
  for (Mrin mrin = 1; mrin <= static_cast<Mrin>(families.size()); ++mrin) {
    const pafwriter::PafFamily& family = families[static_cast<std::size_t>(mrin - 1)];
    const Rin husband = family.husband, wife = family.wife;
    if (family.children.empty()) continue;
    // The chart walks all marriages of its base person: his other families give the same chart.
    const Rin base = husband != 0 ? husband : wife;
    if (!bases.insert(base).second) continue;
    if (base != largest) {
      if (sizes.Of(base) > kSmallChart) continue;
      // A small chart of the parents' family prints this one whole, one generation deeper.
      const Rin parentsBase = sizes.ParentsBase(base);
      if (parentsBase != 0 && sizes.Of(parentsBase) <= kSmallChart) continue;
    }
    f.keys.Add("30<Enter><Enter>");  // all generations; the key bar after the index
    RunChart(f.console, setup.ProgramDirectory(), testing::GivenFamily(mrin, husband, wife));
    ++charts;
    ASSERT_TRUE(f.keys.Empty()) << "MRIN " << mrin;
    if (base == largest) {  // its index has more than 800 entries
      EXPECT_EQ(f.screen.RowText(1).rfind("NOT ENOUGH MEMORY FOR QUICK SORT", 0), 0u);
    }
    ASSERT_FALSE(setup.dir.Exists("index.$$$") || setup.dir.Exists("sorted.$$$")) << mrin;
    // Continuation lines take 2 more dots and a marked paragraph one more beyond the 110
    // characters of text and indentation; note lines are as stored.
    const auto problem = FirstPageProblem(
        setup.OutputText(),
        {113, [](const std::string& line) { return !line.empty() && line[0] == ' '; }, true});
    // A new file for the next run: rewriting a truncated file makes some file systems write it
    // out to the disk at once, which would make this test slow.
    std::filesystem::remove(setup.dir.File("out.txt"));
    ASSERT_FALSE(problem) << "MRIN " << mrin << ", page " << problem->page << ", line "
                          << problem->line << ": " << problem->what;
  }
  EXPECT_GT(charts, 100);
}

INSTANTIATE_TEST_SUITE_P(Files, ChartRealDataTest, ::testing::Values("royal92.ged", "Queen.ged"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace treeloom
