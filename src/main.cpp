// The composition root: the real terminal, keyboard, clock and printer wired into one Console for
// the program. Every way out leaves the screen cleared in colour 15 on 0 and the terminal in its
// normal mode.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/interrupt.h"
#include "platform/printer_choice.h"
#include "platform/run_time_error.h"
#include "platform/terminal_session.h"
#include "platform/text_screen.h"
#include "shell/batch_report.h"
#include "shell/command_line.h"
#include "shell/gedcom_data.h"
#include "shell/program.h"

namespace {

using treeloom::TerminalSession;
using treeloom::TextScreen;

// The last screen of every way out: cleared in colour 15 on 0, shown, then the terminal restored.
void LeaveTerminal(TextScreen& screen, TerminalSession& session) {
  screen.SetTextColor(15);
  screen.SetBackground(0);
  screen.ClearScreen();
  session.Render();
  session.Close();
}

// Ctrl-C ends the program as the menu's "0" does; other signals give the usual 128 + signal.
int InterruptedExitCode(int signal) { return signal == SIGINT ? 0 : 128 + signal; }

// One line on standard error; control bytes (from a path or a name) as their glyphs.
void Complain(const std::string& text) {
  std::fprintf(stderr, "treeloom: %s\n", treeloom::ControlBytesAsGlyphs(text).c_str());
}

int Run(const treeloom::SettingsSource& source, treeloom::PrinterPort& printer) {
  TextScreen screen;
  std::unique_ptr<TerminalSession> session;
  try {
    session = std::make_unique<TerminalSession>(screen);
  } catch (const std::exception& error) {
    Complain(error.what());
    return 1;
  }
  treeloom::Console console{screen, session->keyboard(), session->clock(), printer};
  try {
    treeloom::RunProgram(console, source);
    LeaveTerminal(screen, *session);
    return 0;
  } catch (const treeloom::ProgramInterrupted& interruption) {
    LeaveTerminal(screen, *session);
    return InterruptedExitCode(interruption.signal);
  } catch (const treeloom::RunTimeError& error) {
    LeaveTerminal(screen, *session);
    // A system call cut short by the signal is the signal's way out, not a file error.
    if (int signal = treeloom::PendingInterrupt(); signal != 0) return InterruptedExitCode(signal);
    Complain(error.Report());
    return 1;
  } catch (const std::exception& error) {
    LeaveTerminal(screen, *session);
    Complain(std::string("internal error: ") + error.what());
    return 2;
  } catch (...) {
    LeaveTerminal(screen, *session);
    Complain("internal error: unknown exception");
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const treeloom::ParsedCommandLine parsed = treeloom::ParseCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), std::getenv("TREELOOM_CHARSET"));
  if (!parsed.error.empty()) {
    Complain(parsed.error);
    std::fputs(treeloom::UsageText().c_str(), stderr);
    return 2;
  }
  for (const std::string& notice : parsed.notices) Complain(notice);
  treeloom::CommandLine line = parsed.line;
  const bool runs = line.action == treeloom::CommandAction::Report ||
                    line.action == treeloom::CommandAction::Run;
  if (runs && line.gedcom && !treeloom::UseGedcomFile(line, std::cerr)) return 1;
  switch (line.action) {
    case treeloom::CommandAction::Help:
      std::fputs(treeloom::UsageText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case treeloom::CommandAction::Version:
      std::printf("treeloom %s\n", TREELOOM_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case treeloom::CommandAction::Report:
      try {
        return treeloom::RunBatchReport(line, std::cerr);
      } catch (const treeloom::ProgramInterrupted& interruption) {
        // A script sees the batch command end as the signal ends any program.
        treeloom::ExitBySignal(interruption.signal);
      }
    case treeloom::CommandAction::Run:
      break;
  }
  const char* codesSetting = std::getenv(treeloom::kPrinterCodesVariable);
  const std::optional<treeloom::PrinterCodes> codes = treeloom::PrinterCodesNamed(codesSetting);
  if (!codes) {
    Complain(std::string(treeloom::kPrinterCodesVariable) + " must be text or escp, not \"" +
             codesSetting + "\"");
    return 2;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    Complain("needs a terminal: standard input and output must be a terminal");
    return 1;
  }
  std::unique_ptr<treeloom::PrinterPort> printer =
      treeloom::ChoosePrinterPort(std::getenv(treeloom::kPrinterVariable), *codes);
  const int code = Run(line.source, *printer);
  // The alert said only that the printer did not respond; here is why, on the restored terminal.
  const std::string failure = printer->StartFailure();
  if (!failure.empty()) Complain(failure);
  return code;
}
