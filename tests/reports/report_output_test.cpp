// The report output engine on its three destinations: page structure of the output file, the
// printer's control bytes, the screen's paging prompt, and the word wrap of paragraphs.
#include "reports/report_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/run_time_error.h"
#include "reports/descendancy_chart.h"
#include "reports/family_sheet_walk.h"
#include "screens/screen_helpers.h"
#include "support/console_fixture.h"
#include "support/expected_file.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::ExpectedFile;
using testing::ExpectSameLines;
using testing::TempDir;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Rule(int n, char c = '_') {
  return std::string(static_cast<std::size_t>(n), c) + "\r\n";
}

class ReportOutputTest : public ::testing::Test {
 protected:
  void ToFile(const char* size) {
    out.destination = Destination::File;
    copy.settings.outputFileLocation = dir.File("report.txt");
    CreateOutputFile(out, copy);
    SetPrintSize(out, size);
  }
  void ToPrinter(const char* size) {
    out.destination = Destination::Printer;
    SetPrintSize(out, size);
  }
  std::string FileText() {
    CloseOutputFile(out);
    return dir.Read("report.txt");
  }
  void WriteBody(int from, int to) {
    for (int i = from; i <= to; ++i) WriteLine(out, "L" + std::to_string(i));
  }

  ConsoleFixture f;
  SettingsCopy copy;
  Settings& settings = copy.settings;
  ReportOutput out{f.console, copy};
  Indentation indentation;
  TempDir dir;
};

// Each report's pages on the file and the printer at the sizes it uses: the title, the rule on
// page 1 or not, the empty line after it, the footer with its footnote (none when the footnote
// is empty), the page label, the printer's top margin and pitch switches. The body is 80 lines,
// which passes one page break at every size.
TEST_F(ReportOutputTest, PagesOfEachReportOnEachDestinationAndSize) {
  const Indentation indentation;
  const struct {
    PageStyle style;
    Destination destination;
    const char* size;
    const char* footnote;
    const char* file;
  } cases[] = {
      {kTextSheetPage, Destination::File, "F", "", "text_file_f.txt"},
      {kTextSheetPage, Destination::File, "N", "Smith family research", "text_file_n.txt"},
      {kTextSheetPage, Destination::Printer, "E", "Notes", "text_printer_e.txt"},
      {kRegularSheetPage, Destination::File, "C", "", "regular_file_c.txt"},
      {kRegularSheetPage, Destination::Printer, "C", "Notes", "regular_printer_c.txt"},
      {ChartPageStyle(indentation), Destination::File, "C", "Smith family research",
       "chart_file_c.txt"},
      {ChartPageStyle(indentation), Destination::Printer, "C", "Smith family research",
       "chart_printer_c.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ConsoleFixture console;
    SettingsCopy config;
    config.derived.printFootnoteOn = true;
    config.settings.footnote1 = c.footnote;
    ReportOutput page{console.console, config};
    page.style = c.style;
    page.baseName = "JOHN SMITH";
    page.destination = c.destination;
    if (c.destination == Destination::File) {
      config.settings.outputFileLocation = dir.File(c.file);
      CreateOutputFile(page, config);
    }
    SetPrintSize(page, c.size);
    NextLine(page);
    for (int i = 1; i <= 80; ++i) {
      WriteMargin(page);
      WriteLine(page, "L" + std::to_string(i));
    }
    FinishPage(page);
    CloseOutputFile(page);
    const std::string written =
        c.destination == Destination::File ? dir.Read(c.file) : console.printer.received;
    ExpectSameLines(written, ExpectedFile(std::string("pages/") + c.file));
    EXPECT_EQ(console.screen.TextAt(14, 32, 15), "PRINTING PAGE 3");
  }
}

TEST_F(ReportOutputTest, IndexPagesCarryTheIndexHeading) {
  out.style = ChartPageStyle(indentation);
  out.indexHeading = true;
  out.baseName = "ANN";
  ToFile("C");
  NextLine(out);
  // 110 / 2 - 5 / 2 = 52.5 rounds to 53.
  EXPECT_EQ(FileText(), Blanks(46) + "Descendants of ANN\r\n" + Rule(110) + "\r\n" + Blanks(53) +
                            "INDEX\r\n\r\n");
  EXPECT_EQ(out.lineCount, 6);
}

TEST_F(ReportOutputTest, TitleAndPageLabelKeepTheirWidths) {
  // Title_Name replaces the title, cut at 66 characters; longer than the line it starts at
  // column 1. The page label keeps every digit of the page number.
  copy.derived.printTitleOn = true;
  settings.titleName = std::string(60, 'T') + "123456789";
  out.style = kTextSheetPage;
  out.pageNumber = 1000;
  ToFile("E");
  out.lineCount = 76;
  WriteLine(out, "X");
  const std::string text = FileText();
  EXPECT_EQ(text, "X\r\n" + Rule(65) + Blanks(28) + "Page 1000\r\n\f" + std::string(60, 'T') +
                      "123456\r\n" + Rule(65) + "\r\n");
}

TEST_F(ReportOutputTest, RefusedPrinterBytesAreTheFatalError) {
  ToPrinter("E");
  f.printer.accepting = false;
  try {
    WriteText(out, "x");
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), io_error::kDeviceWrite);
  }
}

TEST_F(ReportOutputTest, FailedFileWriteIsTheFatalErrorNamingTheFile) {
  // The full device accepts the file's creation and refuses its bytes.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device";
  out.destination = Destination::File;
  copy.settings.outputFileLocation = "/dev/full";
  CreateOutputFile(out, copy);
  SetPrintSize(out, "F");
  try {
    for (int i = 0; i < 10000; ++i) WriteText(out, std::string(100, 'x'));
    CloseOutputFile(out);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number(), io_error::kDiskWrite);
    EXPECT_NE(error.Report().find("writing /dev/full"), std::string::npos);
  }
}

// A keyboard that lets the test look at (and spoil) the screen at every key read.
class WatchedKeyboard : public Keyboard {
 public:
  explicit WatchedKeyboard(const char* script) : keys_(script) {}
  int ReadKey() override {
    if (onRead) onRead();
    return keys_.ReadKey();
  }
  std::function<void()> onRead;

 private:
  ScriptedKeyboard keys_;
};

class ScreenPagingTest : public ::testing::Test {
 protected:
  // A text sheet on the screen with its header and lines up to the 23rd counted line.
  void FillFirstScreen(ReportOutput& out) {
    out.style = kTextSheetPage;
    out.baseName = "JOHN SMITH";
    SetPrintSize(out, "E");
    NextLine(out);
    for (int i = 1; i <= 20; ++i) WriteLine(out, "L" + std::to_string(i));
  }
  ConsoleFixture f;
  SettingsCopy config;
};

TEST_F(ScreenPagingTest,
       PauseAtLine23RedrawsThePromptAfterAnOrdinaryKeyAndPageDownStartsAFreshScreen) {
  WatchedKeyboard keys("x<PgDn>");
  Console console{f.screen, keys, f.clock, f.printer};
  ReportOutput out{console, config};
  std::vector<std::string> promptAtRead;
  keys.onRead = [&] {
    promptAtRead.push_back(f.screen.RowText(24) + f.screen.RowText(25));
    WriteAt(f.screen, 24, 1, std::string(79, '#'));
    WriteAt(f.screen, 25, 1, std::string(36, '#'));
  };
  FillFirstScreen(out);

  const std::string prompt =
      std::string(79, '_') + " " + "[F1] Scroll   [PAGE DOWN] Page Down " + std::string(44, ' ');
  ASSERT_EQ(promptAtRead.size(), 3u);  // "x", then the extended key's two codes
  EXPECT_EQ(promptAtRead[0], prompt);
  EXPECT_EQ(promptAtRead[1], prompt);
  EXPECT_EQ(out.lineCount, 1);
  EXPECT_EQ(out.pageNumber, 2);
  WriteLine(out, "M1");
  EXPECT_EQ(f.screen.Dump(), "M1\n" + std::string(24, '\n'));
  EXPECT_EQ(out.lineCount, 2);
}

TEST_F(ScreenPagingTest, FirstScreenShowsTitleRuleAndTwentyLines) {
  ReportOutput out{f.console, config};
  EXPECT_THROW(FillFirstScreen(out), KeyScriptExhausted);
  EXPECT_EQ(f.screen.RowText(1), Blanks(30) + "Family of JOHN SMITH" + Blanks(30));
  EXPECT_EQ(f.screen.RowText(2), std::string(80, '_'));
  EXPECT_EQ(f.screen.TextAt(3, 1, 80), Blanks(80));
  EXPECT_EQ(f.screen.TextAt(4, 1, 3), "L1 ");
  EXPECT_EQ(f.screen.TextAt(23, 1, 4), "L20 ");
  EXPECT_EQ(f.screen.TextAt(25, 1, 36), "[F1] Scroll   [PAGE DOWN] Page Down ");
  EXPECT_EQ(f.screen.Row(), 25);
  EXPECT_EQ(f.screen.Column(), 37);
}

TEST_F(ScreenPagingTest, FullScreenPausesBeforeItsLastLinesGoUnderThePrompt) {
  // An 81-character line takes two rows: the screen is full at the 22nd counted line, and the
  // pause comes there, with the title still in view and no line under the prompt.
  WatchedKeyboard keys("<PgDn>");
  Console console{f.screen, keys, f.clock, f.printer};
  ReportOutput out{console, config};
  std::vector<std::string> rowsAtRead;
  keys.onRead = [&] {
    rowsAtRead.push_back(f.screen.TextAt(1, 31, 20));
    for (int row : {22, 23, 24, 25}) rowsAtRead.push_back(f.screen.TextAt(row, 1, 4));
  };
  out.style = kTextSheetPage;
  out.baseName = "JOHN SMITH";
  SetPrintSize(out, "E");
  NextLine(out);
  WriteLine(out, std::string(81, 'w'));
  for (int i = 2; i <= 20; ++i) WriteLine(out, "L" + std::to_string(i));

  ASSERT_EQ(rowsAtRead.size(), 10u);  // the extended key's two codes
  const std::vector<std::string> expected = {"Family of JOHN SMITH", "L18 ", "L19 ", "____",
                                             "[F1]"};
  EXPECT_EQ(std::vector<std::string>(rowsAtRead.begin(), rowsAtRead.begin() + 5), expected);
  EXPECT_EQ(f.screen.TextAt(1, 1, 4), "L20 ");
  EXPECT_EQ(out.lineCount, 2);
}

TEST_F(ScreenPagingTest, FullScreenCountsAsLine23ForTheOtherExtendedKeys) {
  ConsoleFixture g;
  g.keys.Add("<Up>");
  ReportOutput out{g.console, config};
  out.style = kTextSheetPage;
  SetPrintSize(out, "E");
  NextLine(out);
  WriteLine(out, std::string(81, 'w'));
  for (int i = 2; i <= 19; ++i) WriteLine(out, "L" + std::to_string(i));
  EXPECT_EQ(out.lineCount, kScreenPauseLine);
  // No further pause: the key script is empty and reading a key would throw.
  for (int i = 1; i <= 60; ++i) WriteLine(out, "N" + std::to_string(i));
  EXPECT_EQ(g.screen.TextAt(24, 1, 3), "N60");
}

TEST_F(ScreenPagingTest, TextOnRow24AtThePauseMovesUpOutOfThePromptsWay) {
  // A row left uncounted (as the notes separator is) just before the 23rd counted line puts
  // that line on row 24.
  WatchedKeyboard keys("<PgDn>");
  Console console{f.screen, keys, f.clock, f.printer};
  ReportOutput out{console, config};
  std::vector<std::string> rowsAtRead;
  keys.onRead = [&] {
    for (int row : {22, 23, 24, 25}) rowsAtRead.push_back(f.screen.TextAt(row, 1, 4));
  };
  out.style = kTextSheetPage;
  SetPrintSize(out, "E");
  NextLine(out);
  for (int i = 1; i <= 19; ++i) WriteLine(out, "L" + std::to_string(i));
  WriteText(out, std::string(80, '_'));
  WriteLine(out, "L20");

  ASSERT_EQ(rowsAtRead.size(), 8u);
  const std::vector<std::string> expected = {"____", "L20 ", "____", "[F1]"};
  EXPECT_EQ(std::vector<std::string>(rowsAtRead.begin(), rowsAtRead.begin() + 4), expected);
}

TEST_F(ScreenPagingTest, F1ScrollsTheRestAndOtherExtendedKeysOnlyClear) {
  for (const char* key : {"<F1>", "<Up>"}) {
    SCOPED_TRACE(key);
    ConsoleFixture g;
    g.keys.Add(key);
    ReportOutput out{g.console, config};
    FillFirstScreen(out);
    EXPECT_EQ(g.screen.Dump(), std::string(25, '\n'));
    EXPECT_EQ(out.lineCount, 23);
    // No further pause: the key script is empty and reading a key would throw.
    for (int i = 1; i <= 60; ++i) WriteLine(out, "N" + std::to_string(i));
    EXPECT_EQ(out.lineCount, 83);
    EXPECT_EQ(out.pageNumber, 1);
    EXPECT_EQ(g.screen.TextAt(24, 1, 3), "N60");
  }
}

class WrapParagraphTest : public ReportOutputTest {
 protected:
  // Wraps text on the output file at the given text width, below any page header.
  std::string Wrap(const std::string& text, int width) {
    out.wrapWidth = width;
    out.lineCount = 10;
    out.paragraphBuffer = text;
    WrapParagraph(out);
    EXPECT_TRUE(out.paragraphBuffer.empty());
    return FileText();
  }
};

TEST_F(WrapParagraphTest, CutsAtTheLastBlankPadsWithBlanksAndCutsOverLongWords) {
  struct Case {
    const char* text;
    const char* lines;
  } cases[] = {
      {"abcdefghij", "abcdefghij\r\n"},              // exactly the width: one line
      {"abc defghij", "abc       \r\ndefghij\r\n"},  // width + 1, the break inside a word
      {"abcdefghij klm", "abcdefghij\r\nklm\r\n"},   // the break on a blank
      {"abcd fghij  klmnopqrst", "abcd fghij\r\nklmnopqrst\r\n"},  // the rest exactly fits
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\r\nklmnopqrst\r\nuvwxyz\r\n"},
      {"ab defghijklmnopq rs", "ab        \r\ndefghijklm\r\nnopq rs\r\n"},
      {"abcdefghij   ", "abcdefghij\r\n"},  // blanks after the last word
      {"", "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ToFile("F");
    EXPECT_EQ(Wrap(c.text, 10), c.lines);
    std::string lines = c.lines;
    EXPECT_EQ(out.lineCount, 10 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n')));
  }
}

TEST_F(WrapParagraphTest, LongParagraphIsWrittenWhole) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "word" + std::to_string(i % 10) + " ";
  text += "end.";
  ToFile("F");
  const std::string wrapped = Wrap(text, 78);
  std::string joined;
  for (char c : wrapped) {
    if (c != '\r' && c != '\n') joined += c;
  }
  std::string squeezed;  // the words in order, one blank between them
  for (char c : joined) {
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  }
  EXPECT_EQ(squeezed, text);
}

TEST_F(WrapParagraphTest, ChartLinesCarryDotsAndStopIndentingAtFortyCharactersOfText) {
  out.style = ChartPageStyle(indentation);
  indentation.extraDot = true;
  indentation.generation = 2;
  ToFile("C");
  // Text width 46 - 3 = 43; continuation lines have 2 more dots, every line the extra dot.
  EXPECT_EQ(Wrap(std::string(40, 'a') + " bb cc", 46),
            "...." + std::string(40, 'a') + " bb\r\n......cc\r\n");

  // From the generation whose text would get narrower than 40 characters on, the dots stay.
  struct Case {
    int wrapWidth, generation, steps;
  } cases[] = {{80, 1, 0},  {80, 13, 12},  {80, 14, 13}, {80, 15, 13}, {80, 30, 13},
               {110, 23, 22}, {110, 24, 23}, {110, 30, 23}, {65, 9, 8},   {65, 10, 8},
               {30, 5, 0}};
  for (const Case& c : cases) {
    out.wrapWidth = c.wrapWidth;
    indentation.generation = c.generation;
    EXPECT_EQ(IndentSteps(out), c.steps) << c.wrapWidth << " " << c.generation;
  }
}

TEST_F(ReportOutputTest, ScreenParagraphFillsRowsAndCountsEveryLine) {
  SetPrintSize(out, "E");
  out.lineCount = 5;
  out.paragraphBuffer = std::string(79, 'a') + " " + std::string(30, 'b');
  WrapParagraph(out);
  EXPECT_EQ(f.screen.RowText(1), std::string(79, 'a') + " ");
  EXPECT_EQ(f.screen.TextAt(2, 1, 31), std::string(30, 'b') + " ");
  EXPECT_EQ(f.screen.Row(), 3);
  EXPECT_EQ(out.lineCount, 7);
}

TEST_F(ReportOutputTest, RulesAndDotsFollowTheLineWidthAndGeneration) {
  ToFile("C");
  out.lineCount = 10;
  DoubleRule(out);
  SingleRule(out);
  out.style = ChartPageStyle(indentation);
  indentation.generation = 3;
  GenerationDots(out, true);
  GenerationDots(out, false);
  EXPECT_EQ(FileText(), Rule(110, '=') + Rule(110, '-') + std::string(6 + 8, '.'));
  EXPECT_EQ(out.lineCount, 12);
}

TEST_F(ReportOutputTest, PrintSizesGiveTheirMetrics) {
  struct Case {
    const char* size;
    Destination destination;
    int lineWidth, pageLines, breakLine, marginWidth;
  } cases[] = {
      {"N", Destination::Printer, 65, 66, 57, 10},  {"E", Destination::File, 65, 88, 77, 10},
      {"C", Destination::Printer, 110, 88, 77, 17}, {"F", Destination::File, 78, 88, 77, 12},
      {"C", Destination::Screen, 80, 88, 77, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    out.destination = c.destination;
    SetPrintSize(out, c.size);
    ComputeBreakLine(out);
    WriteMargin(out);
    EXPECT_EQ(out.lineWidth, c.lineWidth);
    EXPECT_EQ(out.wrapWidth, c.lineWidth);
    EXPECT_EQ(out.pageLines, c.pageLines);
    EXPECT_EQ(out.breakLine, c.breakLine);
    EXPECT_EQ(out.marginWidth, c.marginWidth);
  }
  // An unknown code keeps the previous lines and characters per inch.
  out.destination = Destination::File;
  SetPrintSize(out, "F");
  SetPrintSize(out, "X");
  EXPECT_EQ(out.printSize, "X");
  EXPECT_EQ(out.lineWidth, 78);
}

}  // namespace
}  // namespace treeloom
