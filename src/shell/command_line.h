#pragma once
// The command line of treeloom: the interactive program with its few options, the help and the
// version, and the batch command "report KIND" with its own options.

#include <optional>
#include <string>
#include <vector>

#include "config/settings_source.h"

namespace treeloom {

enum class CommandAction { Run, Help, Version, Report };

// What "treeloom report KIND ..." asks for, checked against the kind.
struct ReportRequest {
  std::string kind;  // "text", "regular", "chart" or "book"
  long rin = 0;      // 0 with all or with a search by name
  // The person found by the name search: surname, first given name and birth date as typed in
  // the search form ("1850", "About 1850", "Before 1850", "After 1850"); each may be missing.
  std::optional<std::string> surname, given, born;
  long marriage = 0;  // 0: not given
  long generations = 0;
  std::optional<std::string> out;  // "-" is standard output
  bool all = false;
  std::string notesBlankLine = "N";
  std::string notesOneLine = "Y";
  std::string notesIndent = "Y";
};

struct CommandLine {
  CommandAction action = CommandAction::Run;
  // The settings file, the overrides of --data and --set, and the output file's character set.
  SettingsSource source;
  ReportRequest report;
  // A GEDCOM file to convert and use as the data directory of this run (--gedcom FILE).
  std::optional<std::string> gedcom;
};

struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // empty when the arguments were good
  // Lines for standard error about arguments that were taken but do nothing ("--set LeftMargin").
  std::vector<std::string> notices;
};

// Parses the arguments after the program name. charset is TREELOOM_CHARSET of the environment
// (null when unset): "UTF-8" writes the output file in UTF-8, as --utf8 does. Options take their
// value as the next argument or after "=" and may stand anywhere.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const char* charset);

// The usage lines, for --help (standard output) and after an error (standard error).
std::string UsageText();

}  // namespace treeloom
