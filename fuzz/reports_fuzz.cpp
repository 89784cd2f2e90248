// Whole reports in process (both Family Group Sheets, the Descendency Chart and the BOOK) on a
// database built from the input (a packed run): the generations are typed where asked, the RIN
// at the family search and the person confirmed (or the keys alone search), the run's keys
// follow, and each report runs to its end or until the keys run out, with the in-memory screen,
// the virtual clock, the memory printer and the destination the options choose (the output file
// unless they say otherwise). Afterwards the PAF files are as they were, no temporary file is
// left, a finished report to the printer has ended its job, and a finished output file keeps to
// its pages: none longer than the page, no line but a page's title and the notes wider than the
// report.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>

#include "book/book_request.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/packed_run.h"
#include "fuzz/program_directory.h"
#include "fuzz/scratch_dir.h"
#include "platform/console.h"
#include "platform/printer_port.h"
#include "platform/scripted_keyboard.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"
#include "reports/descendancy_chart.h"
#include "reports/regular_sheet.h"
#include "reports/text_sheet.h"
#include "shell/shell_state.h"
#include "shell/start_up.h"

namespace treeloom::fuzz {
namespace {

constexpr std::size_t kPageLines = 88;

// The keys of a run as a keyboard script: the generations when the report asks for them (the
// number and Enter), the search by RIN ("1", the RIN, Enter) and Y, then every key code. With
// RIN 0 the keys alone drive the search.
std::string KeyScript(const PackedRun& run, bool generations) {
  std::string script;
  if (generations) script = std::to_string(run.generations % 100) + "<Enter>";
  if (run.rin != 0) script += "1" + std::to_string(run.rin) + "<Enter>Y";
  for (const char key : run.keys) {
    script += "<" + std::to_string(static_cast<std::uint8_t>(key)) + ">";
  }
  return script;
}

// Line ends and form feeds in the names or the notes are written as they are stored, so the
// pages of such a database cannot be counted.
bool PagesCountable(const PackedRun& run) {
  const auto plain = [](const std::string& bytes) {
    return bytes.find_first_of("\r\n\f") == std::string::npos;
  };
  return plain(run.files.name2) && plain(run.files.notes2);
}

void CheckPages(const std::string& text, std::size_t lineWidth) {
  std::istringstream pages(text);
  std::string page;
  bool inNotes = false;
  while (std::getline(pages, page, '\f')) {
    std::size_t count = 0, start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
      const std::string line = page.substr(start, end - start);
      ++count;
      if (line.rfind("NOTES FOR ", 0) == 0) inNotes = true;
      Check(count == 1 || inNotes || lineWidth == 0 || line.size() <= lineWidth,
            "a line is wider than the report");
    }
    Check(count <= kPageLines, "a page is longer than the page");
  }
}

// Main menu choice 4 as the shell starts it, on the shell's copy of the settings.
void RunBook(Console& console, const std::string& programDirectory) {
  ShellState state;
  InitShell(console, state, programDirectory);
  if (state.config.pafFilesFound) BookRequest(console, state.config);
}

void RunDescendencyChart(Console& console, const std::string& programDirectory) {
  RunChart(console, programDirectory);
}

struct Report {
  std::function<void(Console&, const std::string&)> run;
  bool asksGenerations;
  bool pagesChecked;
  std::size_t lineWidth;  // of the file, titles and notes aside; 0: any width
};

void RunReport(const Report& report, const PackedRun& run) {
  TextScreen screen;
  ScriptedKeyboard keys(KeyScript(run, report.asksGenerations));
  VirtualClock clock;
  MemoryPrinter printer;
  Console console{screen, keys, clock, printer};
  bool finished = true;
  try {
    report.run(console, ScratchDir());
  } catch (const KeyScriptExhausted&) {
    finished = false;  // the session ended at a prompt
  }
  CheckNoTemporaryFile();
  Check(!finished || printer.sends == 0 || printer.jobsEnded > 0, "a print job is not ended");
  const bool toFile = (run.options & (option::kScreen | option::kPrinter)) == 0;
  if (report.pagesChecked && toFile && finished && PagesCountable(run)) {
    CheckPages(ReadFile(OutputPath()), report.lineWidth);
  }
  std::filesystem::remove(OutputPath());
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom;
  const fuzz::PackedRun run = fuzz::UnpackRun(std::span<const std::uint8_t>(data, size));
  fuzz::WriteProgramDirectory(run);
  fuzz::RunReport({RunTextSheet, false, true, 78}, run);
  fuzz::RunReport({RunRegularSheet, false, true, 110}, run);
  // The chart's deep generations are indented past the line width, and the BOOK keeps pages
  // of its own.
  fuzz::RunReport({fuzz::RunDescendencyChart, true, true, 0}, run);
  fuzz::RunReport({fuzz::RunBook, true, false, 0}, run);
  fuzz::CheckUnchanged(run);
  return 0;
}
