#pragma once
// "treeloom report KIND": one report written to a file or standard output without a terminal.
// The arguments are checked against the database first (a RIN or marriage that does not exist is
// reported with the reason; a person given by name is found by the rules of the name search,
// and several matches are listed); then the very report the menus run is handed the family they
// settle and the number of generations, in place of the family search and the prompt, on an
// in-memory screen, with the File destination.

#include <iosfwd>
#include <string>

#include "shell/command_line.h"

namespace treeloom {

// The exit code: 0 when the report was written, 1 on a run-time error (the file named), 2 when
// the arguments name no person or marriage of the database. Messages go to errors, one line
// each; nothing else is written but the report. "--out -" writes the report to standard output
// as it goes. SIGINT, SIGTERM and SIGHUP (and a closed pipe on standard output, as SIGPIPE) end
// the run at the next record read or piece of output: ProgramInterrupted leaves once the run has
// unwound and its work files are gone, for main to end by the signal.
int RunBatchReport(const CommandLine& line, std::ostream& errors);

}  // namespace treeloom
