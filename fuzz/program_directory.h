#pragma once
// The program directory of a fuzz run in the scratch directory: TREELOOM.INI with the settings
// of a packed run, the run's PAF files in data/ and the output file out.txt beside them.

#include <string>

#include "fuzz/packed_run.h"

namespace treeloom::fuzz {

std::string DataDir();
std::string OutputPath();
std::string ReadFile(const std::string& path);

// Writes the PAF files of run into DataDir() and TREELOOM.INI with its settings.
void WriteProgramDirectory(const PackedRun& run);
// Aborts unless the PAF files in DataDir() still hold the bytes of run.
void CheckUnchanged(const PackedRun& run);
// Aborts when a temporary file of the index or the BOOK is left in the program directory.
void CheckNoTemporaryFile();

}  // namespace treeloom::fuzz
