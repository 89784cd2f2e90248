#include "reports/report_run.h"

#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

void UsePageStyle(ReportOutput& out, const PageStyle& style) {
  out.style = style;
  out.markup.UseRowsForLines(style.linesAsTableRows);
}

void PrinterNotRespondingAlert(ReportRun& run) {
  TextScreen& screen = run.console.screen;
  screen.ClearScreen();
  screen.SetTextColor(HighlightColor);
  WriteAt(screen, 12, 38, "ALERT");
  WriteAt(screen, 13, 29, "Printer Not Responding");
  screen.SetTextColor(run.copy.settings.screenCharacterColor);
  WriteAt(screen, 14, 22, "Check to See if Printer is turned on");
  AnyKeyBar(run.console);
}

}  // namespace

void PrepareReportRun(ReportRun& run) {
  run.personChosen = true;
  run.out.destination = Destination::Screen;
  SettingsSource source = run.source;
  if (source.programDirectory.empty())
    source.programDirectory = FindProgramDirectory(ProgramDirectoryVariant::Report);
  LoadSettings(run.copy, source);
  DeriveSettings(run.console.screen, run.copy);
  SetPrintSize(run.out, run.copy.settings.printSize);
  CheckPafFiles(run.console, run.copy);
  // Always, whatever the destination: every run of a report empties the output file.
  TestOutputFile(run.console, run.copy);
}

void InitialisePrinter(ReportRun& run) {
  ReportOutput& out = run.out;
  const std::string& option = run.copy.settings.printingOption;
  if (option == "S") {
    out.destination = Destination::Screen;
  } else if (option == "P") {
    TextScreen& screen = run.console.screen;
    screen.ClearScreen();
    out.destination = Destination::Printer;
    WriteAt(screen, 21, 1, "Initialising printer ... ");
    screen.LineEnd();
    // The one test of the printer: a refusal here is reported, not fatal.
    // A printer of plain text is tested with no bytes at all: it must take the job.
    const bool escP = run.console.printer.Codes() == PrinterCodes::EscP;
    if (!run.console.printer.Send(escP ? kPicaInit : "")) {
      PrinterNotRespondingAlert(run);
      run.printerReady = false;
      return;
    }
    if (out.printSize == "E") {
      SendPrinterControl(out, kPicaInit);
      SetPrintSize(out, "E");
    } else if (out.printSize == "C") {
      SetPrintSize(out, "C");
      SendPrinterControl(out, kCondensedInit);
    }
    run.printerReady = true;
  } else if (option == "F") {
    out.destination = Destination::File;
  }
}

void RunReportFrame(ReportRun& run, const PageStyle& style, const std::function<void()>& body) {
  ReportOutput& out = run.out;
  PrepareReportRun(run);
  InitialisePrinter(run);
  if (out.destination == Destination::Printer && !run.printerReady) return;
  if (out.destination == Destination::File) {
    if (!run.copy.outputFileReady) return;
    CreateOutputFile(out, run.copy);
  }
  UsePageStyle(out, style);
  out.lineCount = 0;
  try {
    run.paf.emplace(DataDirectory(run.copy.settings), ReaderTextsOf(run.copy.derived),
                    Variant::Reports);
    body();
  } catch (...) {
    UsePageStyle(out, {});
    out.file = TextOutputFile();  // closed quietly: an error is already on its way
    if (out.destination == Destination::Printer) run.console.printer.EndJob();
    run.paf.reset();
    throw;
  }
  UsePageStyle(out, {});
  // Each report is one print job: a printer command gets the end of its input now, so the
  // report prints when it is finished, not when the program ends.
  if (out.destination == Destination::Printer && !run.console.printer.EndJob()) {
    throw RunTimeError(io_error::kDeviceWrite, "printing to", run.console.printer.Name());
  }
  if (out.destination == Destination::File) {
    CloseOutputFile(out);
    run.copy.outputFileReady = false;
  }
  run.paf.reset();
}

void ShowStartScreen(ReportRun& run) {
  TextScreen& screen = run.console.screen;
  screen.ClearScreen();
  if (run.out.destination == Destination::Printer) {
    WriteAt(screen, 12, 31, "PRINTING TO PRINTER");
  } else if (run.out.destination == Destination::File) {
    WriteAt(screen, 12, 32, "PRINTING TO FILE");
  }
  run.out.pageNumber = 1;
  run.out.scrollMode = false;
}

}  // namespace treeloom
