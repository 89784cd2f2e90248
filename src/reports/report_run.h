#pragma once
// The run of one of reports 1 to 3 (the two family group sheets and the descendency chart): the
// reports' own copy of the settings, reloaded from TREELOOM.INI at every run, the output engine,
// the printer test, and the frame of set-up and closing steps the three reports share.

#include <functional>
#include <optional>
#include <string>

#include "config/settings.h"
#include "config/settings_source.h"
#include "paf/paf_database.h"
#include "paf/paf_reader.h"
#include "paf/paf_session.h"
#include "paf/records.h"
#include "platform/console.h"
#include "reports/report_output.h"

namespace treeloom {

struct ReportRun {
  // source: where the settings are read; an empty program directory means the directory of the
  // program file (FindProgramDirectory in its report variant). The shell passes its own source.
  explicit ReportRun(Console& console, SettingsSource source = {})
      : console(console), source(std::move(source)) {}
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  Console& console;
  SettingsSource source;
  SettingsCopy copy;  // the reports' own settings; the shell's copy is never read here
  ReportOutput out{console, copy};
  // The PAF files of the run with the current person and marriage the reports fill, open while
  // the frame runs the report's body.
  std::optional<PafSession> paf;
  bool printerReady = false;
  bool personChosen = true;
};

// Reloads the reports' settings from TREELOOM.INI (written with the defaults when missing),
// derives them, sets the print metrics for size "E" with the screen as destination, checks the
// PAF files (PafFilesFound) and creates the output file empty (OutputFileReady).
void PrepareReportRun(ReportRun& run);

// Turns Printing Option into the destination ("S" screen, "P" printer, "F" file, anything else
// the screen). On the printer it tests once that the printer accepts data: the alert when it
// does not (PrinterReady false), else the initial pitch and spacing.
void InitialisePrinter(ReportRun& run);

// The frame of reports 1 to 3. It prepares the run and selects the destination; the report ends
// there when the printer failed its test or the output file could not be made ready. On the file
// it creates the output file anew for this report. Then it hands the engine the report's page
// style, opens the PAF files (run.paf), sets LineCount 0, and runs body (the report's sizes, the
// search, the start screen, the report, FinishPage and the closing message). Afterwards the
// engine has a plain page style again, the output file is closed (OutputFileReady cleared) and
// the PAF files closed, whichever way the body ended.
void RunReportFrame(ReportRun& run, const PageStyle& style, const std::function<void()>& body);

// The start screen: "PRINTING TO PRINTER" or "PRINTING TO FILE", or a cleared screen; then
// PageNumber 1 and ScrollMode off.
void ShowStartScreen(ReportRun& run);

}  // namespace treeloom
