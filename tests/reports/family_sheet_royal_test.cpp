// Both sheets for every family of a large real database (the royal families' GEDCOM, converted):
// each run ends, and every page of the output file keeps to its length and its line width.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ged2paf/converter.h"
#include "reports/family_sheet_walk.h"

#include "support/console_fixture.h"
#include "support/report_setup.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::HasSharedData;
using testing::MissingSharedData;
using testing::ReadSharedData;
using testing::ReportSetup;

constexpr int kPageLines = 88;

struct PageProblem {
  std::string what;
  std::size_t page = 0;
  std::size_t line = 0;
};

// The first problem of a report file: a page longer than the page, or a line wider than
// lineWidth. A page's first line (the title) and note lines, which are printed as stored, may
// be wider.
std::optional<PageProblem> FirstPageProblem(const std::string& text, std::size_t lineWidth) {
  if (text.empty() || text.back() != '\f') return PageProblem{"no form feed at the end"};
  std::istringstream pages(text.substr(0, text.size() - 1));
  std::string page;
  bool inNotes = false;
  for (std::size_t p = 1; std::getline(pages, page, '\f'); ++p) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
      const std::string line = page.substr(start, end - start);
      ++count;
      if (line.rfind("NOTES FOR ", 0) == 0) inNotes = true;
      if (count > 1 && !inNotes && line.size() > lineWidth) return PageProblem{line, p, count};
    }
    if (start != page.size()) return PageProblem{"a page that does not end its last line", p};
    if (count > kPageLines) return PageProblem{"a page of " + std::to_string(count) + " lines", p};
  }
  return std::nullopt;
}

TEST(FamilySheetRoyalTest, EveryFamilyOnBothSheetsKeepsToThePage) {
  if (!HasSharedData("royal92.ged")) GTEST_SKIP() << MissingSharedData("royal92.ged");
  const ged2paf::Conversion conversion = ged2paf::ConvertGedcom(ReadSharedData("royal92.ged"));

  ReportSetup setup;
  setup.WriteDatabase(conversion.description);
  setup.WriteConfig();
  ConsoleFixture f;
  const auto& families = conversion.description.families;
  ASSERT_GT(families.size(), 1000u);
  for (Mrin mrin = 1; mrin <= static_cast<Mrin>(families.size()); ++mrin) {
    const Rin husband = families[mrin - 1].husband, wife = families[mrin - 1].wife;
    const FamilyChooser family = [&](Console&, const SettingsCopy&, PafReader&) {
      return SearchResult{true, husband != 0 ? husband : wife, mrin, husband, wife};
    };
    for (const SheetStyle style : {SheetStyle::Text, SheetStyle::Regular}) {
      RunFamilySheet(f.console, setup.ProgramDirectory(), style, family);
      const auto problem =
          FirstPageProblem(setup.OutputText(), style == SheetStyle::Text ? 78 : 110);
      // A new file for the next run: rewriting a truncated file makes some file systems write
      // it out to the disk at once, which would make this test slow.
      std::filesystem::remove(setup.dir.File("out.txt"));
      ASSERT_FALSE(problem) << "MRIN " << mrin << (style == SheetStyle::Text ? " text" : " regular")
                            << ", page " << problem->page << ", line " << problem->line << ": "
                            << problem->what;
    }
  }
}

}  // namespace
}  // namespace treeloom
