// The chart of every root family (its base person has no parents) of large real databases
// (converted GEDCOM files), all generations with notes and the index, to the file: each run
// ends, its temporary files are gone, and every page keeps to its length and its lines to the
// width. Families of one base person share a chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <set>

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

class ChartRealDataTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ChartRealDataTest, EveryRootFamilyKeepsToThePage) {
  const std::string name = GetParam();
  if (!testing::HasSharedData(name)) GTEST_SKIP() << testing::MissingSharedData(name);
  const gedcom::Conversion conversion = gedcom::ConvertGedcom(testing::ReadSharedData(name));
  const auto& families = conversion.description.families;
  std::set<int> children;
  for (const auto& family : families) {
    children.insert(family.children.begin(), family.children.end());
  }

  ReportSetup setup;
  setup.settings.printNotes = "Y";
  setup.settings.printIndex = "Y";
  setup.WriteDatabase(conversion.description);
  setup.WriteConfig();
  ConsoleFixture f;
  int charts = 0, scanned = 0;
  std::uintmax_t largest = 0;
  std::set<Rin> bases;
  for (Mrin mrin = 1; mrin <= static_cast<Mrin>(families.size()); ++mrin) {
    const pafwriter::PafFamily& family = families[static_cast<std::size_t>(mrin - 1)];
    const Rin husband = family.husband, wife = family.wife;
    // A root family: its base person has no parents. The chart walks all marriages of its base
    // person: his other families give the same chart.
    const Rin base = husband != 0 ? husband : wife;
    if (family.children.empty() || children.count(base) || !bases.insert(base).second) continue;
    f.keys.Add("30<Enter><Enter>");  // all generations; the key bar after the index
    RunChart(f.console, setup.ProgramDirectory(), testing::GivenFamily(mrin, husband, wife));
    ++charts;
    ASSERT_TRUE(f.keys.Empty()) << "MRIN " << mrin;
    if (f.screen.RowText(1).rfind("NOT ENOUGH MEMORY FOR QUICK SORT", 0) == 0) ++scanned;
    ASSERT_FALSE(setup.dir.Exists("index.$$$") || setup.dir.Exists("sorted.$$$")) << mrin;
    // Continuation lines take 2 more dots and a marked paragraph one more beyond the 110
    // characters of text and indentation; note lines are as stored.
    const std::string out = setup.OutputText();
    largest = std::max<std::uintmax_t>(largest, out.size());
    const auto problem = FirstPageProblem(
        out, {113, [](const std::string& line) { return !line.empty() && line[0] == ' '; }, true});
    // A new file for the next run: rewriting a truncated file makes some file systems write it
    // out to the disk at once, which would make this test slow.
    std::filesystem::remove(setup.dir.File("out.txt"));
    ASSERT_FALSE(problem) << "MRIN " << mrin << ", page " << problem->page << ", line "
                          << problem->line << ": " << problem->what;
  }
  EXPECT_GT(charts, 100);
  EXPECT_GT(scanned, 0);  // some index has more than 800 entries
  RecordProperty("largest_chart_bytes", std::to_string(largest));
}

INSTANTIATE_TEST_SUITE_P(Files, ChartRealDataTest, ::testing::Values("royal92.ged", "Queen.ged"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace treeloom
