// The run of reports 1 to 3: settings reloaded from the file, the destination from Printing
// Option, the printer test, and the shared frame.
#include "reports/report_run.h"

#include <gtest/gtest.h>

#include "config/config_file.h"
#include "pafwriter/paf_writer.h"
#include "platform/run_time_error.h"
#include "screens/finished_screen.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

// A report's page style, which the frame hands the engine for the body alone.
constexpr PageStyle kReportPage{.titlePrefix = "Pages of ", .lineAfterRule = true};

using testing::ConsoleFixture;
using testing::TempDir;

// Fixture around one ReportRun. The members are built before the constructor body runs, so the
// database is written after run exists but before a test can call PrepareReportRun.
class ReportRunTest : public ::testing::Test {
 protected:
  // An empty database in the data directory, so that only the output file can be missing.
  ReportRunTest() { pafwriter::WritePafFiles(pafwriter::BuildPafFiles({}), dir.path()); }
  // TREELOOM.INI with the defaults and the given changes.
  void WriteConfig(const std::function<void(Settings&)>& change) {
    Settings s;
    LoadDefaultSettings(s);
    s.dataFileLocation = dir.path();
    s.outputFileLocation = dir.File("report.txt");
    // The change runs last, so a test can override the locations set above as well as the
    // defaults.
    change(s);
    dir.Write("TREELOOM.INI", ConfigFileText(s));
  }

  ConsoleFixture f;
  TempDir dir;
  // Declared after f and dir because it is built from both; members are constructed in declaration
  // order.
  ReportRun run{f.console, dir.path()};
};

TEST_F(ReportRunTest, SettingsAreReloadedFromTheFileAtEveryRun) {
  WriteConfig([](Settings& s) {
    s.printNotes = "N";
    s.printSize = "C";
    s.printingOption = "P";
  });
  run.copy.settings.printNotes = "Y";  // a change not yet written to the file
  // A stale destination, like the stale setting above, which PrepareReportRun must replace.
  run.out.destination = Destination::File;
  PrepareReportRun(run);
  EXPECT_EQ(run.copy.settings.printNotes, "N");
  // The file says C, yet the run starts at E, both in the settings copy and in the output.
  EXPECT_EQ(run.copy.settings.printSize, "E");
  EXPECT_EQ(run.copy.programDirectory, dir.path());
  // The file's option is P, but preparing only resets the destination to the screen;
  // InitialisePrinter applies the option afterwards.
  EXPECT_EQ(run.out.destination, Destination::Screen);
  EXPECT_EQ(run.out.printSize, "E");
  // 80 is the screen's width. Size E gives 65 on a file, so setting the size while the stale File
  // destination still stood would fail here.
  EXPECT_EQ(run.out.lineWidth, 80);
  EXPECT_TRUE(run.personChosen);
  EXPECT_TRUE(run.copy.pafFilesFound);
  EXPECT_TRUE(run.copy.outputFileReady);
}

TEST_F(ReportRunTest, MissingConfigFileIsWrittenWithTheDefaults) {
  // The fixture writes no TREELOOM.INI by itself, so this call finds none.
  PrepareReportRun(run);
  Settings defaults;
  LoadDefaultSettings(defaults);
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ConfigFileText(defaults));
}

TEST_F(ReportRunTest, PrintingOptionChoosesTheDestination) {
  struct Case {
    const char* option;
    Destination destination;
  } cases[] = {{"S", Destination::Screen},
               {"F", Destination::File},
               {"p", Destination::Screen},
               {"", Destination::Screen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // All cases share one run, so "p" follows a run that ended on File and must bring the
    // destination back to Screen. The option is case-sensitive: "p" does not select the printer.
    WriteConfig([&](Settings& s) { s.printingOption = c.option; });
    PrepareReportRun(run);
    InitialisePrinter(run);
    EXPECT_EQ(run.out.destination, c.destination);
  }
  EXPECT_TRUE(f.printer.received.empty());
}

TEST_F(ReportRunTest, WorkingPrinterGetsPicaInitTwice) {
  WriteConfig([](Settings& s) { s.printingOption = "P"; });
  PrepareReportRun(run);
  InitialisePrinter(run);
  EXPECT_TRUE(run.printerReady);
  EXPECT_EQ(run.out.destination, Destination::Printer);
  EXPECT_EQ(f.screen.TextAt(21, 1, 25), "Initialising printer ... ");
  EXPECT_EQ(f.screen.Row(), 22);
  EXPECT_EQ(f.screen.Column(), 1);
  EXPECT_EQ(f.printer.received, "\x1B\x30\x12\x1B\x30\x12");
  // Preparing left the width at 80 for the screen; the switch to the printer has to bring it to
  // 65.
  EXPECT_EQ(run.out.lineWidth, 65);
}

TEST_F(ReportRunTest, PrinterThatRefusesShowsTheAlertAndTheReportEnds) {
  WriteConfig([](Settings& s) { s.printingOption = "P"; });
  f.printer.accepting = false;
  // Answers the alert's wait for a key. With an empty script the read would throw instead of
  // returning.
  f.keys.Add("x");
  bool bodyRan = false;
  RunReportFrame(run, kReportPage, [&] { bodyRan = true; });
  EXPECT_FALSE(bodyRan);
  EXPECT_FALSE(run.printerReady);
  EXPECT_EQ(run.out.style, PageStyle{});
  EXPECT_TRUE(f.keys.Empty());
  EXPECT_EQ(f.screen.TextAt(12, 38, 5), "ALERT");
  EXPECT_TRUE(f.screen.At(12, 38).blink);
  EXPECT_EQ(f.screen.At(12, 38).fg, 4);
  EXPECT_EQ(f.screen.TextAt(13, 29, 22), "Printer Not Responding");
  EXPECT_EQ(f.screen.TextAt(14, 22, 36), "Check to See if Printer is turned on");
  EXPECT_EQ(f.screen.At(14, 22).fg, 0);  // the configured character colour, black
  EXPECT_FALSE(f.screen.At(14, 22).blink);
  EXPECT_EQ(f.screen.TextAt(25, 5, 37), "[ ANY KEY ] Press Any Key to Continue");
  // The "Initialising printer" message on this row is gone once the alert is up.
  EXPECT_EQ(f.screen.RowText(21), std::string(80, ' '));
}

TEST_F(ReportRunTest, APrintJobThatFailsAtItsEndIsTheFatalError) {
  WriteConfig([](Settings& s) { s.printingOption = "P"; });
  // The printer still accepts bytes during its test and refuses only from the body on. The body
  // itself writes nothing, so the error comes from the frame's own work after it.
  EXPECT_THROW(RunReportFrame(run, kReportPage, [&] { f.printer.accepting = false; }),
               RunTimeError);
  // The page style is cleared even when an exception leaves the frame.
  EXPECT_EQ(run.out.style, PageStyle{});
}

TEST_F(ReportRunTest, FrameRunsTheBodyWithItsPageStyleAndClearsItAfterwards) {
  WriteConfig([](Settings& s) { s.printingOption = "P"; });
  // Checked after the frame returns, so a body that never ran fails the test too.
  bool sawKind = false;
  RunReportFrame(run, kReportPage, [&] {
    sawKind = run.out.style == kReportPage && run.out.lineCount == 0;
    ShowStartScreen(run);
    EXPECT_EQ(f.screen.TextAt(12, 31, 19), "PRINTING TO PRINTER");
    ShowFinished(run.console, run.copy.settings.screenCharacterColor, {500});
  });
  EXPECT_TRUE(sawKind);
  EXPECT_EQ(run.out.style, PageStyle{});
  EXPECT_EQ(f.printer.jobsEnded, 1);  // the report printed as one job
  EXPECT_EQ(f.screen.TextAt(14, 36, 8), "FINISHED");
  EXPECT_EQ(f.screen.At(14, 36).fg, 8);
  EXPECT_TRUE(f.screen.At(14, 36).blink);
  EXPECT_EQ(f.screen.TextColor(), 0);
  ASSERT_EQ(f.clock.tones.size(), 1u);
  EXPECT_EQ(f.clock.tones[0].hertz, 500);
  EXPECT_EQ(f.clock.tones[0].milliseconds, 400);
}

TEST_F(ReportRunTest, EveryRunEmptiesTheOutputFileAndTheFileDestinationWritesItAnew) {
  dir.Write("report.txt", "an earlier report");
  WriteConfig([](Settings& s) { s.printingOption = "S"; });
  RunReportFrame(run, kReportPage, [&] { WriteText(run.out, "on the screen"); });
  // The screen run leaves the file empty and still ready, since its text went to the screen; the
  // file run below ends with the flag false.
  EXPECT_EQ(dir.Read("report.txt"), "");
  EXPECT_TRUE(run.copy.outputFileReady);

  WriteConfig([](Settings& s) { s.printingOption = "F"; });
  RunReportFrame(run, kReportPage, [&] {
    EXPECT_EQ(run.out.style, kReportPage);
    ShowStartScreen(run);
    WriteText(run.out, "in the file");
  });
  // Read straight after the frame returns, so the text must have reached the disk by then.
  EXPECT_EQ(dir.Read("report.txt"), "in the file");
  EXPECT_FALSE(run.copy.outputFileReady);
  EXPECT_EQ(run.out.style, PageStyle{});
  EXPECT_EQ(f.screen.TextAt(12, 32, 16), "PRINTING TO FILE");
}

TEST_F(ReportRunTest, OutputFileThatCannotBeMadeShowsTheAlertAndAFileReportEnds) {
  for (const char* option : {"S", "F"}) {
    SCOPED_TRACE(option);
    WriteConfig([&](Settings& s) {
      s.printingOption = option;
      // The directory "missing" does not exist, so creating the file fails while the database is
      // still found.
      s.outputFileLocation = dir.File("missing\\report.txt");
    });
    bool bodyRan = false;
    RunReportFrame(run, kReportPage, [&] { bodyRan = true; });
    // Only a report bound for the file needs it; one for the screen goes on after the alert.
    EXPECT_EQ(bodyRan, std::string(option) == "S");
    EXPECT_FALSE(run.copy.outputFileReady);
  }
  EXPECT_EQ(f.clock.delays, std::vector<int>({3000, 3000}));  // the "Output" alert, twice
}

}  // namespace
}  // namespace treeloom
