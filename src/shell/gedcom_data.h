#pragma once
// --gedcom FILE: a GEDCOM file opened directly, converted into the user's cache (or found there
// unchanged) and used as the data directory of this one run; TREELOOM.INI keeps its own.

#include <iosfwd>

#include "shell/command_line.h"

namespace treeloom {

// Makes the converted file's directory the data directory of line. The conversion's warnings
// and its summary, with their count, go to errors when the file is converted (not when it is
// found in the cache). False, with one line naming the file, when it cannot be converted.
bool UseGedcomFile(CommandLine& line, std::ostream& errors);

}  // namespace treeloom
