#include "reports/descendancy_chart.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/file_setup.h"
#include "format/names.h"
#include "format/places.h"
#include "paf/chains.h"
#include "reports/chart_index.h"
#include "reports/family_phrases.h"
#include "reports/notes_block.h"
#include "screens/finished_screen.h"
#include "screens/generation_prompt.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr int kFinishedToneHz = 500;

bool OnScreen(const ReportOutput& out) { return out.destination == Destination::Screen; }

// The text of page number page, made again only when it is not the last one asked for.
const std::string& PageText(ChartState& chart, int page) {
  if (page != chart.pageTextOf || chart.pageText.empty()) {
    chart.pageTextOf = page;
    chart.pageText = std::to_string(page);
  }
  return chart.pageText;
}

// The name texts of the current person, entered in the index with the number of page.
void EnterName(ChartState& chart, int page) {
  if (chart.index != nullptr)
    AppendIndexEntry(*chart.index, chart.paf.person, PageText(chart, page), chart.anchor);
}

// Empties buffer and writes the generation number of the paragraph in it: a chart prints
// generations 1 to kMaxChartGenerations, one or two digits, put in one by one. The buffer keeps
// its room.
static_assert(kMaxChartGenerations < 100);
void StartWithGeneration(std::string& buffer, int generation) {
  buffer.clear();
  if (generation >= 10) buffer.push_back(static_cast<char>('0' + generation / 10));
  buffer.push_back(static_cast<char>('0' + generation % 10));
}

// The link name of the HTML form's paragraph number paragraph: "c" and the number.
void ParagraphAnchor(int paragraph, std::string& anchor) {
  anchor.assign("c").append(std::to_string(paragraph));
}

// Room for the whole prints of a chart from a database of persons records: nearly every
// descendant is printed whole once, and RINs have 16 bits. Taken at once, the list is not copied
// as it grows, and only the part the chart uses is ever touched.
void ReservePrints(ChartState& chart, std::int32_t persons) {
  const auto room = static_cast<std::size_t>(std::clamp(persons, 0, 65536));
  chart.prints.reserve(room);
  chart.firstPrint.assign(room, 0);
}

// Records a whole print of rin at generation on the current page, after the ones before it.
void RecordWholePrint(ChartState& chart, Rin rin, int generation) {
  const auto index = static_cast<std::size_t>(rin);
  if (index >= chart.firstPrint.size()) chart.firstPrint.resize(index + 1, 0);
  chart.prints.push_back({generation, chart.out.pageNumber, 0, 0});
  const int added = static_cast<int>(chart.prints.size());
  int* link = &chart.firstPrint[index];
  while (*link != 0) link = &chart.prints[static_cast<std::size_t>(*link - 1)].next;
  *link = added;
}

// Appends words and the person's parents to the open paragraph, each parent entered in the index
// with the page in full. Returns false, appending nothing, when the marriage the person was born
// to names neither parent: the words would stand alone.
bool ChartParents(ChartState& chart, const PersonRecord& person, const char* words) {
  if (person.parentsMrin == 0) return false;
  const MarriageRecord parents = ReadMarriage(chart.paf, person.parentsMrin);
  if (parents.husbandRin == 0 && parents.wifeRin == 0) return false;
  chart.out.paragraphBuffer += words;
  ParentsLookup(chart.paf, person, [&](Parent parent, Rin father, Rin mother) {
    EnterName(chart, chart.out.pageNumber);
    if (ParentsPhrase(chart.out, chart.paf, "", chart.config.derived.includeRinOn, parent, father,
                      mother)) {
      chart.indentation.extraDot = true;
    }
  });
  return true;
}

// The closing prompt of the screen, below the chart's last line.
void CloseOnScreen(Console& console) {
  TextScreen& screen = console.screen;
  if (screen.Column() > 1) screen.LineEnd();
  // The bar covers rows 24 and 25: a chart that reached row 24 moves up first.
  if (screen.Row() == kScreenRows) screen.LineEnd();
  AnyKeyBar(console);
}

// The chart's sizes off the screen: condensed, 110 characters a line.
void SetChartSizes(ReportOutput& out) {
  if (OnScreen(out)) return;
  SetPrintSize(out, "C");
  SendPrinterControl(out, kCondensedInit);
}

// A spouse of marriage: the paragraph with the parents and the marriage, then the notes.
void SpousePart(ChartState& chart, Rin spouse, bool spouseIsWife, int generation) {
  ReportOutput& out = chart.out;
  chart.marriageListMode = true;
  const PersonRecord record = LoadPerson(chart.paf, spouse);
  chart.indentation.generation = generation;
  chart.chartRin = spouse;
  ChartPersonLine(chart, false);
  ChartParents(chart, record, spouseIsWife ? " Daughter of " : " Son of ");
  ChartMarriageLine(chart);
  if (chart.printNotes) NotesBlock(out, chart.paf, spouse, record, 0);
  chart.marriageListMode = false;
}

}  // namespace

PageStyle ChartPageStyle(const Indentation& indentation) {
  return {
      .titlePrefix = "Descendants of ", .condensedOnPrinter = true, .indentation = &indentation};
}

void RunChart(Console& console, const SettingsSource& source, const FamilyChooser& chooseFamily,
              std::optional<int> generations) {
  ReportRun run(console, source);
  Indentation indentation;
  RunReportFrame(run, ChartPageStyle(indentation), [&] {
    ChartState chart(run, indentation);
    console.screen.ClearScreen();
    chart.generationLimit =
        generations.value_or(0) > 0
            ? *generations
            : AskGenerations(console, run.copy.settings.screenCharacterColor, kMaxChartGenerations);
    const SearchResult family = chooseFamily(console, run.copy, chart.paf);
    // The family is chosen (the name search reads the year texts): the chart and its index
    // show no years.
    chart.paf.yearTexts = false;
    SetChartSizes(run.out);
    std::optional<NameIndex> index;
    if (run.copy.derived.printIndexOn && !OnScreen(run.out)) {
      index.emplace(IndexReport::Chart);
      chart.index = &*index;
    }
    // Without a husband the chart starts from the wife of the chosen marriage.
    chart.baseIsWife = family.husbandRin == 0;
    const Rin base = chart.baseIsWife ? family.wifeRin : family.husbandRin;
    if (family.personChosen && base != 0) ChartBody(chart, base);
  });
}

void ChartBody(ChartState& chart, Rin baseRin) {
  ReportRun& run = chart.run;
  ReportOutput& out = chart.out;
  ShowStartScreen(run);
  out.paragraphBuffer.clear();
  LoadPerson(chart.paf, baseRin);
  const CurrentPerson& base = chart.paf.person;
  out.baseName = JoinedNameTexts(base);
  ReservePrints(chart, chart.paf.db.PersonCount());
  NextLine(out);
  Descend(chart, baseRin, 1);
  FinishPage(out);
  TextScreen& screen = run.console.screen;
  if (OnScreen(out)) {
    CloseOnScreen(run.console);
    return;
  }
  if (chart.index != nullptr) {
    BuildIndex(*chart.index, screen, [&](const SortedIndex& sorted) {
      PrintChartIndex(out, sorted,
                      [&](std::string_view line) { return IndexAnchor(*chart.index, line); });
    });
    WritePageBreak(out);
    ClearFrom(screen, 14, 30);
    WriteAt(screen, 18, 29, "#Pages Printed = ");
    WriteAt(screen, 18, 48, std::to_string(out.pageNumber));
    FlushOutputFile(out);
    AnyKeyBar(run.console);
  }
  ShowFinished(run.console, run.copy.settings.screenCharacterColor, {kFinishedToneHz, false});
}

void Descend(ChartState& chart, Rin rin, int generation) {
  ReportOutput& out = chart.out;
  PafReader& paf = chart.paf;
  chart.chartRin = 0;
  // A generation past the limit is only read (its current values change, nothing is printed);
  // any other is loaded whole, which writes every value the reading would.
  if (generation > chart.generationLimit) {
    ReadPerson(paf, rin);
    return;
  }
  const PersonRecord person = LoadPerson(paf, rin);
  chart.indentation.generation = generation;
  chart.chartRin = rin;
  if (const ChartState::WholePrint* earlier = EarlierPrint(chart, rin, generation)) {
    ChartSeePageLine(chart, *earlier);
    return;
  }
  RecordWholePrint(chart, rin, generation);
  const std::size_t print = chart.prints.size() - 1;
  ChartPersonLine(chart, generation > 1);
  chart.prints[print].paragraph = chart.paragraphs;
  if (generation == 1 &&
      ChartParents(chart, person, chart.baseIsWife ? " Daughter of " : " Son of ")) {
    WrapParagraph(out);
  }
  if (chart.printNotes) NotesBlock(out, paf, rin, person, 0);
  if (person.firstMarriageMrin == 0) return;

  // Each generation has lists of its own, so these stay as they are while the children's
  // descendants are printed. Sized for the limit at the first family, the lists of the
  // generations above never move.
  const auto limit = static_cast<std::size_t>(chart.generationLimit);
  if (chart.families.size() <= limit) chart.families.resize(limit + 1);
  ChartState::Family& family = chart.families[static_cast<std::size_t>(generation)];
  PersonMarriageChain(paf.db, rin, person.firstMarriageMrin, person.sex, family.marriages);
  for (const ChainMarriage& chained : family.marriages) {
    const MarriageRecord& marriage = chained.record;
    LoadMarriageTexts(paf, marriage);
    const bool husband = IsHusbandIn(marriage, rin, person.sex);
    const Rin spouse = SpouseIn(marriage, rin, person.sex);
    if (spouse != 0) SpousePart(chart, spouse, husband, generation);
    if (marriage.firstChildRin == 0) continue;
    // The chain runs from the youngest child; the chart lists the eldest first. The eldest is
    // read first thing, which writes every value the chain's read of him would: he is not read
    // by the chain.
    ChildChain(paf, marriage.firstChildRin, false, family.children);
    for (auto child = family.children.rbegin(); child != family.children.rend(); ++child) {
      Descend(chart, *child, generation + 1);
    }
  }
}

const ChartState::WholePrint* EarlierPrint(const ChartState& chart, Rin rin, int generation) {
  const auto index = static_cast<std::size_t>(rin);
  if (index >= chart.firstPrint.size()) return nullptr;
  for (int link = chart.firstPrint[index]; link != 0;) {
    const ChartState::WholePrint& print = chart.prints[static_cast<std::size_t>(link - 1)];
    if (print.generation <= generation) return &print;
    link = print.next;
  }
  return nullptr;
}

void ChartSeePageLine(ChartState& chart, const ChartState::WholePrint& earlier) {
  ReportOutput& out = chart.out;
  std::string& buffer = out.paragraphBuffer;
  chart.indentation.extraDot = false;
  StartWithGeneration(buffer, chart.indentation.generation);
  buffer += ' ';
  const std::size_t nameStart = buffer.size();
  AppendName(buffer, chart.paf, NameLine{true, false});
  if (buffer.size() > nameStart) RemoveTrailingBlank(buffer);
  buffer += RinText(chart.config.derived.includeRinOn, chart.chartRin);
  buffer += ", see page ";
  out.linkWords = std::to_string(earlier.page);
  buffer += out.linkWords;
  buffer += '.';
  if (earlier.paragraph != 0) ParagraphAnchor(earlier.paragraph, out.linkTarget);
  WrapParagraph(out);
}

void ChartPersonLine(ChartState& chart, bool childLine) {
  ReportOutput& out = chart.out;
  std::string& buffer = out.paragraphBuffer;
  chart.indentation.extraDot = false;
  if (WritesHtml(out)) {
    ParagraphAnchor(++chart.paragraphs, chart.anchor);
    out.nextAnchor = chart.anchor;
  }
  if (chart.marriageListMode) {
    buffer.clear();
    buffer += '+';
  } else {
    StartWithGeneration(buffer, chart.indentation.generation);
  }
  buffer += ' ';
  PersonSentence(buffer, out.placePhrases, chart.paf, chart.config.derived, chart.chartRin,
                 childLine);
  RemoveTrailingBlank(buffer);
  buffer += '.';
  // The index names the page the paragraph begins on: written first, a paragraph whose last
  // line ends a page would otherwise be indexed on the next one.
  const int page = out.pageNumber;
  if (!chart.marriageListMode || buffer.size() > kParagraphWriteLength) {
    WrapParagraph(out);
    chart.indentation.extraDot = true;
  }
  EnterName(chart, page);
}

void ChartMarriageLine(ChartState& chart) {
  ReportOutput& out = chart.out;
  std::string& buffer = out.paragraphBuffer;
  const DerivedSettings& derived = chart.config.derived;
  const CurrentMarriage& marriage = chart.paf.marriage;
  const std::size_t kept = buffer.size();
  buffer += derived.eventWords.marriedText;
  const std::size_t dateStart = buffer.size();
  buffer += marriage.marriageDateText;
  MarriagePlacePhrase(buffer, out.placePhrases, chart.paf, derived);
  // Neither date nor place: the paragraph is written as it stands, when there is one.
  if (buffer.size() == dateStart) {
    buffer.resize(kept);
    if (buffer.empty()) return;
  } else {
    RemoveTrailingBlank(buffer);
  }
  if (buffer.empty() || buffer.back() != '.') buffer += '.';
  WrapParagraph(out);
}

}  // namespace treeloom
