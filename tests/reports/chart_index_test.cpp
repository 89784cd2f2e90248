// The chart's index layout on the output file: the page header with its "INDEX" heading, each
// surname once in an 18-character field, entries joined by ", " and continued after 18 blanks.
#include "reports/chart_index.h"

#include <gtest/gtest.h>

#include "reports/descendancy_chart.h"
#include "support/console_fixture.h"
#include "support/index_lines.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::SortedLines;
using testing::TempDir;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The chart's output on the file at its size, "chart.txt", ready for the index.
struct ChartIndexOutput {
  ChartIndexOutput() {
    out.style = ChartPageStyle(indentation);
    out.destination = Destination::File;
    copy.settings.outputFileLocation = dir.File("chart.txt");
    CreateOutputFile(out, copy);
    SetPrintSize(out, "C");
  }
  std::string Written() {
    CloseOutputFile(out);
    return dir.Read("chart.txt");
  }

  ConsoleFixture f;
  TempDir dir;
  SettingsCopy copy;
  ReportOutput out{f.console, copy};
  const Indentation indentation;
};

TEST(ChartIndexTest, SurnamesOnceWithTheirEntriesContinuedAfter18Blanks) {
  ChartIndexOutput chart;
  ReportOutput& out = chart.out;
  out.baseName = "JOHN SMITH";
  out.lineCount = 40;  // the chart's last page is closed before its index

  // Entries of 28 characters after the comma: three fit on a line of 110, the fourth goes on.
  std::string rest[4];
  for (int i = 0; i < 4; ++i)
    rest[i] = " " + std::string(23, static_cast<char>('A' + i)) + " 10" + std::to_string(i);
  const std::string lines = "FITZWILLIAMSONBERGER, Ann 1\r\nJONES, Mary 4\r\nSMITH," + rest[0] +
                            "\r\nSMITH," + rest[1] + "\r\nSMITH," + rest[2] + "\r\nSMITH," +
                            rest[3] + "\r\nWILSON\r\n_____, Jo 3\r\n";
  const SortedIndex sorted = SortedLines(lines);
  PrintChartIndex(out, sorted);
  EXPECT_FALSE(out.indexHeading);
  EXPECT_EQ(out.lineCount, 11);

  const std::string header = Blanks(43) + "Descendants of JOHN SMITH\r\n" + std::string(110, '_') +
                             "\r\n\r\n" + Blanks(53) + "INDEX\r\n\r\n";
  EXPECT_EQ(chart.Written(),
            header + "\r\n" +                           // the first surname ends a line
                "FITZWILLIAMSONBERGER Ann 1\r\n" +      // no padding past 18
                "JONES" + Blanks(13) + " Mary 4\r\n" +  //
                "SMITH" + Blanks(13) + rest[0] + ", " + rest[1] + ", " + rest[2] + ", \r\n" +
                Blanks(18) + rest[3] + "\r\n" +  //
                "WILSON" + Blanks(12));          // left open for the chart's form feed
}

// An entry joins the line when the line would end at most one short of the line width, and goes
// on after 18 blanks when it would end at the width itself.
TEST(ChartIndexTest, AnEntryEndingAtTheLineWidthGoesOn) {
  const struct {
    int shortOfWidth;
    bool continued;
  } cases[] = {{2, false}, {1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortOfWidth);
    ChartIndexOutput chart;
    ReportOutput& out = chart.out;
    // "SMITH" and its field (18), the first entry (10), ", " (2), then the second entry.
    const std::string first = " Ann 1234";
    const std::string second(static_cast<std::size_t>(out.lineWidth - 18 - 9 - 2 - c.shortOfWidth),
                             'B');
    const std::string lines = "SMITH," + first + "\r\nSMITH," + second + "\r\n";
    PrintChartIndex(out, SortedLines(lines));
    const std::string text = chart.Written();
    const std::string joined = c.continued ? ", \r\n" + Blanks(18) + second : ", " + second;
    EXPECT_NE(text.find("\r\nSMITH" + Blanks(13) + first + joined), std::string::npos) << text;
  }
}

// A surname's entries are told apart by the surname and its comma: a line of the surname alone
// stays in its group, and a longer surname that begins with it starts its own.
TEST(ChartIndexTest, ASurnameThatBeginsWithTheOneBeforeStartsItsOwnGroup) {
  ChartIndexOutput chart;
  PrintChartIndex(chart.out, SortedLines("ASH, A 1\r\nASH\r\nASH, B 2\r\nASHBY, C 3\r\n"));
  const std::string text = chart.Written();
  EXPECT_NE(text.find("\r\nASH" + Blanks(15) + " A 1, ,  B 2\r\nASHBY" + Blanks(13) + " C 3"),
            std::string::npos)
      << text;
}

// Entries go out in the order they came whatever their length: one longer than any line, and
// than the words the printer holds back until the line ends, stands whole on a line of its own.
TEST(ChartIndexTest, AnEntryLongerThanALineStandsWholeOnItsOwn) {
  ChartIndexOutput chart;
  const std::string longest = " " + std::string(300, 'L') + " 7";
  PrintChartIndex(chart.out,
                  SortedLines("SMITH, Ann 1\r\nSMITH," + longest + "\r\nSMITH, Bob 2\r\n"));
  const std::string text = chart.Written();
  EXPECT_NE(text.find("\r\nSMITH" + Blanks(13) + " Ann 1, \r\n" + Blanks(18) + longest + ", \r\n" +
                      Blanks(18) + " Bob 2"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace treeloom
