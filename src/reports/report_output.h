#pragma once
// ReportOutput: the one writer of the family group sheets, the descendency chart and the chart's
// index. It owns the destination of a run (screen, output file or printer), the page model
// (sizes, line counting, headers, footers, page breaks), the screen paging prompt, the printer's
// pitch and spacing control and the word wrap of paragraphs. A report run owns one and passes it
// by reference to every operation below.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/file_setup.h"
#include "config/settings.h"
#include "format/place_phrases.h"
#include "markup/markup_sink.h"
#include "platform/console.h"

namespace treeloom {

enum class Destination { Screen, File, Printer };

// The printer control groups (ESC/P), always sent whole.
inline constexpr std::string_view kToPica = "\x1B\x31\x0F\x1B\x30\x12";
inline constexpr std::string_view kToCondensed = "\x1B\x31\x12\x1B\x30\x0F";
inline constexpr std::string_view kPicaInit = "\x1B\x30\x12";
inline constexpr std::string_view kCondensedInit = "\x1B\x30\x0F";
inline constexpr char kFormFeed = '\x0C';

// The screen pauses when this many lines of a report have been counted.
inline constexpr int kScreenPauseLine = 23;
// The chart indents each generation by this many dots.
inline constexpr int kChartIndentStep = 3;
// The chart's indentation stops growing where its text would get narrower than this: on the
// screen (80) from generation 14 on, on the file and the printer (110) from generation 24 on.
inline constexpr int kMinimumChartTextWidth = 40;

// The chart's indentation of the paragraph being written, which the chart keeps as it
// descends: IndentSteps x kChartIndentStep dots, 2 more on continuation lines, and one
// more dot (extraDot) for a paragraph that goes on from one already written.
struct Indentation {
  int generation = 1;  // of the person being printed; 1 is the base person
  bool extraDot = false;
};

// How the pages of a report look: each report hands the engine its own, and the engine asks
// nothing else of the report it serves. The defaults are a plain page.
struct PageStyle {
  // Before the base person's name in the title, unless Print Title gives the title.
  std::string_view titlePrefix = "Family of ";
  // The rule under the title on page 1; without it the screen shows none, the file and the
  // printer one from page 2 on.
  bool ruleOnFirstPage = true;
  // An empty line after the title and its rule, on the file and the printer.
  bool lineAfterRule = false;
  // On the printer the body is condensed, the titles and footers at pica between.
  bool condensedOnPrinter = false;
  // A notes block has its "NOTES FOR" heading, and the husband's the separator rule before it.
  bool notesHeadings = false;
  // The labelled lines are the rows of a table in the HTML form of the file.
  bool linesAsTableRows = false;
  // Paragraphs and notes indented by generation, as this says; none when null.
  const Indentation* indentation = nullptr;

  bool operator==(const PageStyle&) const = default;
};

struct ReportOutput {
  // config: the reports' copy of the settings, read for the title and the footnote of each page.
  ReportOutput(Console& console, const SettingsCopy& config) : console(console), config(config) {}

  Console& console;
  const SettingsCopy& config;

  Destination destination = Destination::Screen;

  // The report's page style (set by the report frame for its run) and the state flags.
  PageStyle style;
  bool notesInProgress = false;
  bool indexHeading = false;
  bool finalPage = false;
  bool scrollMode = false;

  // Print size and its metrics (SetPrintSize, ComputeBreakLine, WriteMargin), and the
  // destination the metrics were taken for (the screen's lines are 80 characters at any size).
  std::string printSize = "E";
  Destination sizedFor = Destination::Screen;
  std::string savedSize;
  int linesPerInch = 8;
  int charactersPerInch = 10;
  int lineWidth = 80;
  int pageLines = 88;
  int marginWidth = 10;
  int breakLine = 77;
  int wrapWidth = 80;

  std::int16_t lineCount = 0;
  std::int16_t pageNumber = 1;

  // The paragraph being collected; WrapParagraph writes it whole, whatever its length.
  std::string paragraphBuffer;
  // The place phrases the run's paragraphs have made.
  PlacePhrases placePhrases;
  // Given names and surname of the base person, run together, for the page title.
  std::string baseName;
  // The title of the page being begun (kept for its capacity).
  std::string pageTitle;
  // The note texts of the last notes block written, kept for their room: the next block's note
  // is read into them.
  std::vector<std::string> noteTexts;

  // The output file while a report writes to it, and its operating-system path.
  TextOutputFile file;
  std::string filePath;
  // How the words reach the output file: as text, or as an HTML document (which keeps counting
  // lines and pages as the text would, so that the chart's index names the same pages).
  MarkupSink markup{file, OutputForm::Text};
  // The link name of the next paragraph WrapParagraph writes in the HTML form, and the words of
  // its last line that lead to the block named linkTarget; then emptied.
  std::string nextAnchor;
  std::string linkWords, linkTarget;
};

// Sets PrintSize ("N", "E", "C", "F"; any other code keeps the previous lines and characters
// per inch) and recomputes LineWidth (80 on the screen), WrapWidth and PageLines; the size
// already set for the same destination leaves them as they are, which recomputing would give.
void SetPrintSize(ReportOutput& out, std::string_view size);
// BreakLine for the file or the printer; the screen keeps the previous value.
void ComputeBreakLine(ReportOutput& out);
// On the printer, the left margin of blanks; elsewhere nothing.
void WriteMargin(ReportOutput& out);

// WriteText for the screen, the printer and a closed output file (the run-time error).
void EmitText(ReportOutput& out, std::string_view text);
// Writes text to the destination, without a line end. Words for an open output file, the most
// frequent piece of a report, go to its MarkupSink here.
inline void WriteText(ReportOutput& out, std::string_view text) {
  if (out.destination == Destination::File && out.file.IsOpen()) {
    out.markup.Words(text);
  } else {
    EmitText(out, text);
  }
}
// Writes text and a line end, then counts the line (NextLine).
void WriteLine(ReportOutput& out, std::string_view text = {});
// A line end only (CR LF on the file and the printer), not counted.
void WriteLineEnd(ReportOutput& out);
// count fill characters that line words up (the HTML form of the file: a cell break or a blank).
void WriteAlignment(ReportOutput& out, int count, char fill = ' ');
// LineWidth times c: a rule (the HTML form of the file: a horizontal rule).
void WriteRuleText(ReportOutput& out, char c);
// WriteRuleText and WriteLine: the rule, its line end, and the line counted.
void WriteRuleLine(ReportOutput& out, char c);
// The report's structure in the HTML form of the output file; nothing elsewhere.
bool WritesHtml(const ReportOutput& out);
void OpenBlock(ReportOutput& out, Block block, std::string_view id = {}, int indent = 0);
void CloseBlock(ReportOutput& out);
// text, which in the HTML form of the file leads to the block named target.
void WriteLink(ReportOutput& out, std::string_view target, std::string_view text);
// Sends a control group to the printer; nothing on the other destinations.
void SendPrinterControl(ReportOutput& out, std::string_view group);

// Counts a line: the page header on line 1, the screen pause at line 23 (sooner when wrapped
// rows have filled the screen), page breaks on the file and the printer at BreakLine (or at
// once when FinalPage is on).
void NextLine(ReportOutput& out);
// Rows 24 and 25: the rule and "[F1] Scroll   [PAGE DOWN] Page Down " of the screen's pause,
// which the sheets also show when they end on the screen.
void DrawPagingPrompt(TextScreen& screen);
// A form feed, as a page's furniture (the HTML form of the file leaves it to print).
void WritePageBreak(ReportOutput& out);
// Form feed on the file and the printer, the next page number and its progress line.
void NewPage(ReportOutput& out);
void PageHeader(ReportOutput& out);
void PageFooter(ReportOutput& out);
void DoubleRule(ReportOutput& out);
void SingleRule(ReportOutput& out);
// The indentation dots of the style: IndentSteps x 3, and 2 more on continuation lines.
void GenerationDots(ReportOutput& out, bool firstLine);
// The number of generation steps the style indents by: generation - 1, but no more than keep
// kMinimumChartTextWidth of WrapWidth for the text (the generation number at the start of a
// paragraph still shows the depth); 0 without indentation.
int IndentSteps(const ReportOutput& out);
// Writes ParagraphBuffer as lines of WrapWidth (less the style's indentation), broken by
// BreakLine, and empties it.
void WrapParagraph(ReportOutput& out);
// Fills the last page of a file or printer report and writes its footer, label and form feed.
void FinishPage(ReportOutput& out);

// Creates the output file at OutputFileLocation anew, empty, for this report, in the output form
// of the settings; a failure is the fatal run-time error.
void CreateOutputFile(ReportOutput& out, SettingsCopy& copy);
// Writes what the output file still buffers into it, so that the file holds the whole report
// so far while the program waits for a key; nothing when no file is open.
void FlushOutputFile(ReportOutput& out);
// Ends the HTML document, then closes the output file (when open); a failed close is the fatal
// run-time error.
void CloseOutputFile(ReportOutput& out);

}  // namespace treeloom
