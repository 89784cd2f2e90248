// Both sheets for every family of a large real database (the royal families' GEDCOM, converted):
// each run ends, and every page of the output file keeps to its length and its line width.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gedcom/converter.h"
#include "reports/family_sheet_walk.h"

#include "support/console_fixture.h"
#include "support/report_pages.h"
#include "support/report_setup.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::FirstPageProblem;
using testing::HasSharedData;
using testing::MissingSharedData;
using testing::ReadSharedData;
using testing::ReportSetup;

TEST(FamilySheetRoyalTest, EveryFamilyOnBothSheetsKeepsToThePage) {
  if (!HasSharedData("royal92.ged")) GTEST_SKIP() << MissingSharedData("royal92.ged");
  const gedcom::Conversion conversion = gedcom::ConvertGedcom(ReadSharedData("royal92.ged"));

  ReportSetup setup;
  setup.WriteDatabase(conversion.description);
  setup.WriteConfig();
  ConsoleFixture f;
  const auto& families = conversion.description.families;
  ASSERT_GT(families.size(), 1000u);
  for (Mrin mrin = 1; mrin <= static_cast<Mrin>(families.size()); ++mrin) {
    const Rin husband = families[mrin - 1].husband, wife = families[mrin - 1].wife;
    const FamilyChooser family = testing::GivenFamily(mrin, husband, wife);
    for (const SheetStyle style : {SheetStyle::Text, SheetStyle::Regular}) {
      RunFamilySheet(f.console, setup.ProgramDirectory(), style, family);
      // Note lines, after the first "NOTES FOR " heading, are printed as stored.
      bool inNotes = false;
      const auto problem = FirstPageProblem(
          setup.OutputText(),
          {style == SheetStyle::Text ? 78u : 110u, [&](const std::string& line) {
             if (line.rfind("NOTES FOR ", 0) == 0) inNotes = true;
             return inNotes;
           }});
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
