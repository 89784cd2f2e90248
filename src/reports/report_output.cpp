#include "reports/report_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "format/line_breaks.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/os_files.h"
#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr double kPageLengthInches = 11.0;
constexpr double kPageWidthInches = 8.5;
constexpr double kMarginInches = 1.0;  // top, bottom, left and right
constexpr int kScreenLineWidth = 80;
constexpr std::size_t kTitleNameWidth = 66;
constexpr std::string_view kPrintingPage = "PRINTING PAGE ";

bool OnScreen(const ReportOutput& out) { return out.destination == Destination::Screen; }
bool OnPrinter(const ReportOutput& out) { return out.destination == Destination::Printer; }

// Sends bytes to the screen or the printer. Each piece reaches the printer at once; a refused
// piece ends the program with the run-time error.
void EmitOffFile(ReportOutput& out, std::string_view bytes) {
  if (out.destination == Destination::Screen) {
    out.console.screen.Write(bytes);
  } else if (!out.console.printer.Send(out.console.printer.Codes() == PrinterCodes::Text
                                           ? Cp437TextToUtf8(bytes)
                                           : std::string(bytes))) {
    throw RunTimeError(io_error::kDeviceWrite, "writing", out.console.printer.Name());
  }
}

// count times c to the screen or the printer, in pieces of at most 256: one piece for any run
// of a line (110 characters at most).
void EmitOffFileRepeated(ReportOutput& out, int count, char c) {
  std::array<char, 256> run;
  while (count > 0) {
    const auto piece = std::min(static_cast<std::size_t>(count), run.size());
    std::fill_n(run.begin(), piece, c);
    EmitOffFile(out, std::string_view(run.data(), piece));
    count -= static_cast<int>(piece);
  }
}

[[noreturn]] void ThrowFileNotOpen(const ReportOutput& out) {
  throw RunTimeError(io_error::kFileNotOpen, "writing", out.filePath);
}

MarkupSink& FileMarkup(ReportOutput& out) {
  if (!out.file.IsOpen()) [[unlikely]] ThrowFileNotOpen(out);
  return out.markup;
}

// Writes words of the report to the destination; a failed file write ends the program with the
// run-time error.
void Emit(ReportOutput& out, std::string_view bytes) {
  if (bytes.empty()) return;
  if (out.destination == Destination::File) {
    FileMarkup(out).Words(bytes);
  } else {
    EmitOffFile(out, bytes);
  }
}

// Writes count blanks among the words of the report.
void EmitBlanks(ReportOutput& out, std::size_t count) {
  if (count == 0) return;
  if (out.destination == Destination::File) {
    FileMarkup(out).Blanks(count);
  } else {
    EmitOffFileRepeated(out, static_cast<int>(count), ' ');
  }
}

// Writes page furniture: headers, footers, page labels, the lines that fill a page, form feeds.
// The HTML form of the file leaves them to the browser.
void EmitFurniture(ReportOutput& out, std::string_view bytes) {
  if (bytes.empty()) return;
  if (out.destination == Destination::File) {
    FileMarkup(out).Furniture(bytes);
  } else {
    EmitOffFile(out, bytes);
  }
}

void FurnitureLineEnd(ReportOutput& out) {
  if (OnScreen(out)) {
    out.console.screen.LineEnd();
  } else if (out.destination == Destination::File) {
    FileMarkup(out).FurnitureLine(0, ' ', {});
  } else {
    EmitOffFile(out, "\r\n");
  }
}

bool HtmlFile(const ReportOutput& out) {
  return out.destination == Destination::File && out.markup.IsHtml();
}

void FurnitureRepeated(ReportOutput& out, int count, char c) {
  if (count <= 0) return;
  if (out.destination == Destination::File) {
    FileMarkup(out).Furniture(count, c);
  } else {
    EmitOffFileRepeated(out, count, c);
  }
}

// A line of furniture: lead copies of fill, text and the line end. The file takes it in one
// piece.
void FurnitureLine(ReportOutput& out, int lead, char fill, std::string_view text) {
  if (out.destination == Destination::File) {
    FileMarkup(out).FurnitureLine(lead, fill, text);
    return;
  }
  FurnitureRepeated(out, lead, fill);
  EmitFurniture(out, text);
  FurnitureLineEnd(out);
}

// The most line ends a page's fill takes in one piece: more than the longest page has lines.
constexpr std::size_t kFillPiece = 128;
constexpr std::array<char, 2 * kFillPiece> kLineEnds = [] {
  std::array<char, 2 * kFillPiece> ends{};
  for (std::size_t i = 0; i < ends.size(); i += 2) {
    ends[i] = '\r';
    ends[i + 1] = '\n';
  }
  return ends;
}();

// count line ends of furniture on the file or the printer (the empty lines that fill a page),
// in one piece for any page.
void FurnitureLineEnds(ReportOutput& out, int count) {
  while (count > 0) {
    const auto piece = std::min(static_cast<std::size_t>(count), kFillPiece);
    EmitFurniture(out, std::string_view(kLineEnds.data(), 2 * piece));
    count -= static_cast<int>(piece);
  }
}

// Indent that centres a text of the given length on the line: halves round away from zero, and
// a text longer than the line starts at column 1.
int CentredIndent(int lineWidth, std::size_t length) {
  if (length >= static_cast<std::size_t>(std::max(lineWidth, 0))) return 0;
  // Half the room left over, an odd room's half rounded up (away from zero).
  return (lineWidth - static_cast<int>(length) + 1) / 2;
}

bool FootnoteOn(const ReportOutput& out) {
  return out.config.derived.printFootnoteOn && !out.config.settings.footnote1.empty();
}

// The title of the pages, made in out.pageTitle.
const std::string& PageTitle(ReportOutput& out) {
  std::string& title = out.pageTitle;
  if (out.config.derived.printTitleOn) {
    title.assign(out.config.settings.titleName, 0, kTitleNameWidth);
  } else {
    title.assign(out.style.titlePrefix).append(out.baseName);
  }
  return title;
}

// The text width of a paragraph's lines: an indented paragraph gives up its indentation, steps
// (IndentSteps) of it.
int ParagraphWidth(const ReportOutput& out, int steps) {
  const int width = out.wrapWidth - steps * kChartIndentStep;
  return width > 0 ? width : 1;
}

// Rows 1 to 23 hold text: lines that wrapped or went uncounted fill the screen before the 23rd
// counted line, and the next one would go under the prompt.
bool ScreenFull(const TextScreen& screen) { return screen.Row() >= kScreenRows - 1; }

// The prompt at line 23 of the screen. Returns false when F1 switched paging off, which ends
// the NextLine at once.
bool ScreenPause(ReportOutput& out) {
  TextScreen& screen = out.console.screen;
  // A line that wrapped from row 23, or came after a row left uncounted, stands on row 24: the
  // screen moves up first, so that the prompt hides no text.
  if (screen.Row() == kScreenRows &&
      screen.RowText(kScreenRows - 1).find_first_not_of(' ') != std::string::npos) {
    screen.LineEnd();
  }
  do {
    DrawPagingPrompt(screen);
  } while (out.console.keys.ReadKey() != key::kExtended);
  const int code = out.console.keys.ReadKey();
  screen.ClearScreen();
  if (code == key::kF1) {
    out.scrollMode = true;
    return false;
  }
  if (code == key::kPageDown) NewPage(out);
  return true;
}

// Room for a short text and a page number written after it, with no text made on the heap.
using NumberText = std::array<char, 32>;

// words and number, written into text.
std::string_view NumberedText(std::string_view words, int number, NumberText& text) {
  const auto start = std::copy(words.begin(), words.end(), text.begin());
  const auto end = std::to_chars(start, text.data() + text.size(), number).ptr;
  return {text.data(), static_cast<std::size_t>(end - text.data())};
}

// The centred "Page n" line under the footer; it is not counted.
void PageLabel(ReportOutput& out) {
  NumberText text;
  const std::string_view label = NumberedText("Page ", out.pageNumber, text);
  WriteMargin(out);
  FurnitureLine(out, CentredIndent(out.lineWidth, label.size()), ' ', label);
}

// The end of a page on the file or the printer: the footer (at pica on a condensed printer
// report), the page label and the form feed.
void PageBreak(ReportOutput& out) {
  if (OnPrinter(out) && out.style.condensedOnPrinter) {
    out.savedSize = "C";
    SetPrintSize(out, "E");
    SendPrinterControl(out, kToPica);
  }
  PageFooter(out);
  PageLabel(out);
  NewPage(out);
}

// NextLine once the line is counted: the page header on line 1, the screen's pause, the page
// break. Out of line, so that NextLine's usual turn saves no registers for the calls here.
[[gnu::noinline]] void AfterCountedLine(ReportOutput& out) {
  while (true) {
    if (out.lineCount == 1) PageHeader(out);
    if (!out.scrollMode && OnScreen(out)) {
      // A full screen counts as its 23rd line, so that every key at its pause acts as there.
      if (out.lineCount < kScreenPauseLine && ScreenFull(out.console.screen)) {
        out.lineCount = kScreenPauseLine;
      }
      if (out.lineCount == kScreenPauseLine && !ScreenPause(out)) return;
    }
    ComputeBreakLine(out);
    if (OnScreen(out)) return;
    if (out.lineCount != out.breakLine && !out.finalPage) return;
    PageBreak(out);
    if (out.finalPage) return;
  }
}

// NextLine, written into the loops that count many lines.
[[gnu::always_inline]] inline void CountLine(ReportOutput& out) {
  ++out.lineCount;
  // Nearly every line of the file lies inside a page: counted, with the break line taken anew,
  // it needs nothing more (AfterCountedLine takes the break line again, to the same value).
  if (out.destination == Destination::File && out.lineCount != 1 && !out.finalPage) {
    ComputeBreakLine(out);
    if (out.lineCount != out.breakLine) return;
  }
  AfterCountedLine(out);
}

}  // namespace

void SetPrintSize(ReportOutput& out, std::string_view size) {
  // The notes block sets the size for every person, nearly always to the one already set. A
  // code of one letter is told apart by it, with no call to compare texts.
  const std::string_view set = out.printSize;
  const bool same = set.size() == size.size() &&
                    (size.empty() || (set[0] == size[0] && set.substr(1) == size.substr(1)));
  if (same && out.sizedFor == out.destination) return;
  if (!same) out.printSize.assign(size);
  out.sizedFor = out.destination;
  // The codes are one letter each.
  switch (size.size() == 1 ? size[0] : '\0') {
    case 'N':
      out.linesPerInch = 6;
      out.charactersPerInch = 10;
      break;
    case 'E':
      out.linesPerInch = 8;
      out.charactersPerInch = 10;
      break;
    case 'C':
      out.linesPerInch = 8;
      out.charactersPerInch = 17;
      break;
    case 'F':
      out.linesPerInch = 8;
      out.charactersPerInch = 12;
      break;
    default: break;
  }
  const double textWidthInches = kPageWidthInches - kMarginInches - kMarginInches;
  out.lineWidth = static_cast<int>(textWidthInches * out.charactersPerInch);
  if (OnScreen(out)) out.lineWidth = kScreenLineWidth;
  out.wrapWidth = out.lineWidth;
  out.pageLines = static_cast<int>(kPageLengthInches * out.linesPerInch);
}

void ComputeBreakLine(ReportOutput& out) {
  if (OnPrinter(out)) {
    out.breakLine = out.pageLines - static_cast<int>(out.linesPerInch * kMarginInches) - 3;
  } else if (out.destination == Destination::File) {
    out.breakLine = out.pageLines - out.linesPerInch - 3;
  }
}

void WriteMargin(ReportOutput& out) {
  out.marginWidth = static_cast<int>(kMarginInches) * out.charactersPerInch;
  if (OnPrinter(out)) EmitOffFileRepeated(out, out.marginWidth, ' ');
}

void EmitText(ReportOutput& out, std::string_view text) { Emit(out, text); }

void WriteLine(ReportOutput& out, std::string_view text) {
  if (out.destination == Destination::File) {
    // The words and the line end, in one piece on the text form.
    FileMarkup(out).Line(0, ' ', text, 0);
  } else {
    Emit(out, text);
    WriteLineEnd(out);
  }
  CountLine(out);
}

void WriteLineEnd(ReportOutput& out) {
  if (OnScreen(out)) {
    out.console.screen.LineEnd();
  } else if (out.destination == Destination::File) {
    FileMarkup(out).LineEnd();
  } else {
    EmitOffFile(out, "\r\n");
  }
}

void WriteAlignment(ReportOutput& out, int count, char fill) {
  if (count <= 0) return;
  if (out.destination == Destination::File) {
    FileMarkup(out).Align(count, fill);
  } else {
    EmitOffFileRepeated(out, count, fill);
  }
}

void WriteRuleText(ReportOutput& out, char c) {
  if (out.destination == Destination::File) {
    FileMarkup(out).Rule(c, out.lineWidth);
  } else {
    EmitOffFileRepeated(out, out.lineWidth, c);
  }
}

void WriteRuleLine(ReportOutput& out, char c) {
  if (out.destination == Destination::File) {
    FileMarkup(out).RuleLine(c, out.lineWidth);
    CountLine(out);
  } else {
    WriteRuleText(out, c);
    WriteLine(out);
  }
}

bool WritesHtml(const ReportOutput& out) { return HtmlFile(out); }

void OpenBlock(ReportOutput& out, Block block, std::string_view id, int indent) {
  if (HtmlFile(out)) FileMarkup(out).Open(block, id, indent);
}

void CloseBlock(ReportOutput& out) {
  if (HtmlFile(out)) FileMarkup(out).Close();
}

void WriteLink(ReportOutput& out, std::string_view target, std::string_view text) {
  if (HtmlFile(out)) {
    FileMarkup(out).Link(target, text);
  } else {
    Emit(out, text);
  }
}

void SendPrinterControl(ReportOutput& out, std::string_view group) {
  // A printer of plain text gets no control groups; its print service lays the text out.
  if (OnPrinter(out) && out.console.printer.Codes() == PrinterCodes::EscP) Emit(out, group);
}

void NextLine(ReportOutput& out) { CountLine(out); }

void DrawPagingPrompt(TextScreen& screen) {
  WriteAt(screen, 24, 1, RepeatChar(79, '_'));
  WriteAt(screen, 25, 1, "[F1] Scroll   [PAGE DOWN] Page Down ");
}

void WritePageBreak(ReportOutput& out) {
  if (out.destination == Destination::File) {
    FileMarkup(out).PageBreak();
  } else {
    EmitOffFile(out, std::string_view(&kFormFeed, 1));
  }
}

void NewPage(ReportOutput& out) {
  if (!OnScreen(out)) WritePageBreak(out);
  ++out.pageNumber;
  if (!OnScreen(out)) {
    NumberText text;
    WriteAt(out.console.screen, 14, 32, NumberedText(kPrintingPage, out.pageNumber, text));
  }
  out.lineCount = 1;
}

void PageHeader(ReportOutput& out) {
  if (OnPrinter(out) && out.printSize == "C") {
    out.savedSize = "C";
    SetPrintSize(out, "E");
    SendPrinterControl(out, kToPica);
  }
  if (OnPrinter(out)) {
    const int topLines = static_cast<int>(out.linesPerInch * kMarginInches) + out.lineCount - 3;
    out.lineCount = static_cast<std::int16_t>(topLines);
    for (int i = 0; i < topLines; ++i) WriteLineEnd(out);
  }

  const std::string& title = PageTitle(out);
  // A web page has no pages: the HTML form shows the title once, as the document's heading.
  if (HtmlFile(out) && out.pageNumber == 1 && !out.indexHeading) {
    MarkupSink& markup = FileMarkup(out);
    markup.BeginDocument(title);
    markup.Open(Block::Title);
    markup.Words(title);
    markup.Close();
  }
  const int indent = CentredIndent(out.lineWidth, title.size());
  WriteMargin(out);
  FurnitureLine(out, indent, ' ', title);
  if (OnScreen(out)) {
    if (out.style.ruleOnFirstPage) FurnitureLine(out, out.lineWidth, '_', {});
  } else {
    if (out.style.ruleOnFirstPage || out.pageNumber != 1) {
      WriteMargin(out);
      FurnitureLine(out, out.lineWidth, '_', {});
    }
    if (out.style.lineAfterRule) {
      FurnitureLineEnd(out);
      ++out.lineCount;
    }
  }
  out.lineCount += 2;

  if (out.indexHeading) {
    if (!OnScreen(out)) {
      FurnitureLineEnd(out);
      WriteMargin(out);
      FurnitureLine(out, CentredIndent(out.lineWidth, 5), ' ', "INDEX");
      FurnitureLineEnd(out);
    }
    out.lineCount += 3;
  }

  if (OnPrinter(out) && (out.style.condensedOnPrinter || out.notesInProgress)) {
    SetPrintSize(out, "C");
    SendPrinterControl(out, kToCondensed);
  }
}

void PageFooter(ReportOutput& out) {
  if (OnScreen(out)) return;
  WriteMargin(out);
  FurnitureLine(out, out.lineWidth, '_', {});
  if (FootnoteOn(out)) {
    WriteMargin(out);
    FurnitureLine(out, 0, ' ', out.config.settings.footnote1);
    ++out.lineCount;
  }
  ++out.lineCount;
}

namespace {

void Rule(ReportOutput& out, char c) {
  WriteMargin(out);
  // The screen's 80 characters fill the row and the cursor moves on by itself.
  if (OnScreen(out)) {
    WriteRuleText(out, c);
    NextLine(out);
  } else {
    WriteRuleLine(out, c);
  }
}

}  // namespace

void DoubleRule(ReportOutput& out) { Rule(out, '='); }
void SingleRule(ReportOutput& out) { Rule(out, '-'); }

namespace {

// The number of GenerationDots of steps (IndentSteps).
int GenerationDotCount(int steps, bool firstLine) {
  return steps * kChartIndentStep + (firstLine ? 0 : 2);
}

}  // namespace

void GenerationDots(ReportOutput& out, bool firstLine) {
  WriteAlignment(out, GenerationDotCount(IndentSteps(out), firstLine), '.');
}

int IndentSteps(const ReportOutput& out) {
  if (out.style.indentation == nullptr) return 0;
  const int deepest = std::max(0, (out.wrapWidth - kMinimumChartTextWidth) / kChartIndentStep);
  return std::min(out.style.indentation->generation - 1, deepest);
}

namespace {

// The lines of the paragraph in the text form of the file, each taken in one piece: dots,
// words, blanks and line end. The print size of the file stays as it is within a paragraph (only
// the printer's page breaks change it), so the width and the dots are taken once.
void WrapIntoTextFile(ReportOutput& out) {
  const std::string& text = out.paragraphBuffer;
  const Indentation* indentation = out.style.indentation;
  const int steps = IndentSteps(out);
  const auto width = static_cast<std::size_t>(ParagraphWidth(out, steps));
  const int extraDot = indentation != nullptr && indentation->extraDot ? 1 : 0;
  int dots = indentation == nullptr ? 0 : GenerationDotCount(steps, true) + extraDot;
  const int nextDots = indentation == nullptr ? 0 : GenerationDotCount(steps, false) + extraDot;
  WriteMargin(out);
  MarkupSink& markup = FileMarkup(out);
  std::size_t start = 0;
  while (true) {
    const LineBreak piece = BreakLine(text, start, width);
    markup.Line(dots, '.', piece.words, piece.blanks);
    CountLine(out);
    if (piece.last) return;
    dots = nextDots;
    start = piece.next;
  }
}

// One line of a paragraph on the screen, the printer or the HTML form of the file: margin,
// dots, words, blanks and line end (on the screen a line that fills its row has none). steps is
// IndentSteps, as the line's width was taken with.
void WriteParagraphLine(ReportOutput& out, const LineBreak& piece, bool first, int steps) {
  const Indentation* indentation = out.style.indentation;
  WriteMargin(out);
  if (indentation != nullptr) {
    WriteAlignment(out, GenerationDotCount(steps, first), '.');
    if (indentation->extraDot) WriteAlignment(out, 1, '.');
  }
  if (piece.last && HtmlFile(out)) {
    // The last line has no blanks in place of a cut word.
    FileMarkup(out).WordsLinking(piece.words, out.linkWords, out.linkTarget);
  } else {
    Emit(out, piece.words);
    EmitBlanks(out, piece.blanks);
  }
  if (!OnScreen(out) || piece.last) {
    WriteLine(out);
  } else {
    NextLine(out);
  }
}

}  // namespace

// Each line's width is taken when it is written: a page break within the paragraph may change
// the print size.
void WrapParagraph(ReportOutput& out) {
  const std::string& text = out.paragraphBuffer;
  if (out.destination == Destination::File && !out.markup.IsHtml()) {
    WrapIntoTextFile(out);
  } else {
    std::size_t start = 0;
    bool first = true;
    // The HTML form makes the words a block; an empty paragraph is an empty line of the text
    // form only.
    const bool block = !text.empty() && HtmlFile(out);
    if (block) {
      OpenBlock(out, Block::Paragraph, std::exchange(out.nextAnchor, {}), IndentSteps(out));
    }
    while (true) {
      const int steps = IndentSteps(out);
      const LineBreak piece =
          BreakLine(text, start, static_cast<std::size_t>(ParagraphWidth(out, steps)));
      WriteParagraphLine(out, piece, first, steps);
      if (piece.last) break;
      first = false;
      start = piece.next;
    }
    if (block) CloseBlock(out);
  }
  out.nextAnchor.clear();
  out.linkWords.clear();
  out.linkTarget.clear();
  out.paragraphBuffer.clear();
}

void FinishPage(ReportOutput& out) {
  if (OnScreen(out)) return;
  // The footnote of every page stands once at the end of a web page.
  if (HtmlFile(out) && FootnoteOn(out)) {
    MarkupSink& markup = FileMarkup(out);
    markup.Open(Block::Footnote);
    markup.Words(out.config.settings.footnote1);
    markup.Close();
  }
  ComputeBreakLine(out);
  if (out.lineCount >= out.breakLine) return;
  FurnitureLineEnds(out, out.breakLine - out.lineCount);
  out.finalPage = true;
  NextLine(out);
  out.finalPage = false;
}

void CreateOutputFile(ReportOutput& out, SettingsCopy& copy) {
  out.file = OpenOutputFile(copy);
  out.filePath = out.file.osPath();
  out.markup = MarkupSink(out.file, copy.outputForm);
}

void FlushOutputFile(ReportOutput& out) { out.file.Flush(); }

void CloseOutputFile(ReportOutput& out) {
  if (out.file.IsOpen()) out.markup.EndDocument();
  out.file.Close();
}

}  // namespace treeloom
