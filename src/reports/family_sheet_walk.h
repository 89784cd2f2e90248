#pragma once
// The walk over one family that both Family Group Sheets share: husband, wife, their marriage
// and their children, each with parents and marriages, then the notes. Where the two styles
// differ the walk calls the style's own operations (text_sheet.h, regular_sheet.h).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "reports/report_run.h"
#include "search/search_for_family.h"

namespace treeloom {

enum class SheetStyle { Text, Regular };

// The pages of the sheets: the text style's with an empty line after the title's rule, the
// regular style's condensed on the printer, without the rule on page 1 and its labelled lines
// the rows of a table in the HTML form; both with notes headings.
inline constexpr PageStyle kTextSheetPage{.lineAfterRule = true, .notesHeadings = true};
inline constexpr PageStyle kRegularSheetPage{.ruleOnFirstPage = false,
                                             .condensedOnPrinter = true,
                                             .notesHeadings = true,
                                             .linesAsTableRows = true};

// The parents a husband's or wife's sheet named last, with the name texts their reads built.
// Brothers and sisters have their families one after the other in MRIN order, so the same
// parents come sheet after sheet.
struct KnownParents {
  Mrin parentsMrin = 0;  // 0: none known yet
  Rin father = 0, mother = 0;
  // given1, given2, given3 and surname text of each, as BuildNameTexts wrote them
  std::array<std::string_view, 4> fatherNames, motherNames;
};

// What the sheets of one run keep from person to person and from family to family: the lists
// are refilled for each person and each family, so one vector of each serves every sheet.
struct SheetsKept {
  std::vector<ChainMarriage> marriages;  // of the person being listed (MarriageListing)
  std::vector<Rin> children;             // of the family, youngest first
  KnownParents parents;                  // of the last SheetParents that found some
};

// The state of one sheet while it is printed.
struct SheetState {
  SheetState(ReportRun& run, SheetStyle style, SheetsKept& kept)
      : run(run), out(run.out), config(run.copy), paf(run.paf->reader), style(style), kept(kept) {}

  ReportRun& run;
  ReportOutput& out;
  const SettingsCopy& config;  // the reports' copy of the settings
  PafReader& paf;
  SheetStyle style;
  SheetsKept& kept;

  int role = 0;  // 1 husband, 2 wife, 2 + n the n-th child printed
  Rin currentRin = 0;
  Mrin sheetMrin = 0;
  Rin husbandRin = 0;
  Rin wifeRin = 0;
  bool otherMarriagesMode = false;  // listing the husband's or wife's other marriages
  bool marriageListMode = false;    // printing one marriage of a listing
  bool multipleMarriages = false;
  int marriageNumber = 0;  // position of the listed marriage in the person's list
  Rin spouseRin = 0;

  bool IncludeRin() const { return config.derived.includeRinOn; }
};

// Takes one chosen family: the run prints its sheet.
using EachFamily = std::function<void(const SearchResult&)>;
// Chooses several families, printed one after the other into one output: hands each to
// eachFamily as soon as it is chosen, so the families need not all be held at once.
using FamiliesChooser =
    std::function<void(Console&, const SettingsCopy&, PafReader&, const EachFamily& eachFamily)>;

// One run of a sheet (main menu choice 1 or 2): the report frame, the style's print sizes, the
// PAF files opened, the family chosen and printed, the files closed. source gives the settings.
void RunFamilySheet(Console& console, const SettingsSource& source, SheetStyle style,
                    const FamilyChooser& chooseFamily = SearchForFamily);
// The same run for every family chooseFamilies gives, each from its own first page numbered 1,
// as if each had been printed by its own run.
void RunFamilySheets(Console& console, const SettingsSource& source, SheetStyle style,
                     const FamiliesChooser& chooseFamilies);

// Every family of the database in MRIN order: each marriage record that names a husband, a wife
// or a child, with the two as the record gives them, handed to eachFamily as it is read.
void EveryFamily(Console& console, const SettingsCopy& copy, PafReader& reader,
                 const EachFamily& eachFamily);

// Prints the family the search chose, from the page header to the closing prompt or message.
void FamilySheetWalk(SheetState& sheet, const SearchResult& family);

// The marriages of a person (rin, record): all of them, or with OtherMarriagesMode all but the
// family's own. A person whose sex is neither "M" nor "F" is the husband of a marriage that
// names them as husband and the wife of any other. Of each spouse only the name texts are read
// into the current person (ReadPersonNames).
void MarriageListing(SheetState& sheet, Rin rin, const PersonRecord& person);

}  // namespace treeloom
