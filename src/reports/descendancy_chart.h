#pragma once
// The Descendency Chart (main menu choice 3): the descendants of a base person to a chosen number
// of generations, depth first, one numbered and dot-indented paragraph per descendant and "+"
// paragraph per spouse, with notes and, on the file and the printer, the name index with page
// numbers.

#include <optional>
#include <string>
#include <vector>

#include "book/name_index.h"
#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "paf/records.h"
#include "reports/report_run.h"
#include "search/search_for_family.h"

namespace treeloom {

// The deepest generation the chart prints; generation 1 is the base person.
inline constexpr int kMaxChartGenerations = 30;

// The state of one chart while it is printed.
struct ChartState {
  ChartState(ReportRun& run, Indentation& indentation)
      : run(run),
        out(run.out),
        config(run.copy),
        paf(run.paf->reader),
        printNotes(run.copy.settings.printNotes == "Y"),
        indentation(indentation) {}

  ReportRun& run;
  ReportOutput& out;
  const SettingsCopy& config;
  PafReader& paf;
  const bool printNotes;  // Print Notes is on: each person's paragraph is followed by the notes

  int generationLimit = 1;
  Indentation& indentation;       // of the paragraph being written, the engine's page style's
  Rin chartRin = 0;               // the person or spouse being printed
  bool marriageListMode = false;  // a spouse is being printed
  NameIndex* index = nullptr;     // names are entered here (Print Index, not on the screen)
  bool baseIsWife = false;        // the chosen marriage has no husband: the chart starts from her
  // Each descendant's whole paragraphs so far, in the order printed: a descendant reached again
  // at the same or a deeper generation is referred to the page of the first of them.
  struct WholePrint {
    int generation = 0;
    int page = 0;
    int paragraph = 0;  // its paragraph's count in the HTML form (link name "c" and it), else 0
    int next = 0;       // 1 + the index in prints of the same descendant's next one, 0 for none
  };
  std::vector<WholePrint> prints;
  std::vector<int> firstPrint;  // by RIN (record numbers of 16 bits): 1 + the index in prints
  // The page number as text, made again only when the page changes.
  int pageTextOf = 0;
  std::string pageText;
  // The HTML form: the paragraphs counted, and the link name of the person's paragraph being
  // written ("c" and its count), which the person's and the parents' index entries lead to.
  int paragraphs = 0;
  std::string anchor;
  // The marriages and the children of the descendant being printed at each generation,
  // refilled for each one (a chart of many families makes no new lists); by generation.
  struct Family {
    std::vector<ChainMarriage> marriages;
    std::vector<Rin> children;
  };
  std::vector<Family> families;
};

// The chart's pages: "Descendants of" the base person, condensed on the printer, paragraphs and
// notes indented as indentation says.
PageStyle ChartPageStyle(const Indentation& indentation);

// Main menu choice 3: the report frame, the number of generations (asked at the prompt unless
// generations gives them), the family chooseFamily gives (the family search unless given), the
// chart and its closing steps. source gives the settings.
void RunChart(Console& console, const SettingsSource& source,
              const FamilyChooser& chooseFamily = SearchForFamily,
              std::optional<int> generations = std::nullopt);

// The start screen, the walk from baseRin, the last page, the index and the closing messages.
void ChartBody(ChartState& chart, Rin baseRin);

// Prints person rin of the given generation, then each marriage with its spouse and the
// children of that marriage with their descendants. Nothing of a generation beyond the limit is
// printed or indexed. A descendant printed before at this generation or a shallower one (a
// cousins' marriage, or a person recorded as his own descendant) gets ChartSeePageLine instead;
// one printed before only deeper is printed whole again, as the deeper print may have stopped at
// the limit.
void Descend(ChartState& chart, Rin rin, int generation);

// The first whole paragraph of rin printed at generation or a shallower one, or nullptr.
const ChartState::WholePrint* EarlierPrint(const ChartState& chart, Rin rin, int generation);

// The paragraph of a descendant met again, in CurrentPerson: the generation number, the name
// (a child's), the RIN annotation and ", see page <page>." (in the HTML form the page a link to
// that paragraph); no index entry.
void ChartSeePageLine(ChartState& chart, const ChartState::WholePrint& earlier);

// The numbered paragraph of the person in ChartRin ("+" for a spouse), written at once for a
// descendant and kept open for a spouse's parents and marriage unless it is long; then the
// person's index entry.
void ChartPersonLine(ChartState& chart, bool childLine);

// Completes the open spouse paragraph with MarriedText and the marriage's date and place, and
// writes it.
void ChartMarriageLine(ChartState& chart);

}  // namespace treeloom
