#pragma once
// The data files and the output file of the settings: the four PAF files named from
// DataFileLocation, tested, opened and closed together, and the output file at
// OutputFileLocation, tested by creating it empty.

#include <string>

#include "config/settings.h"
#include "paf/paf_database.h"
#include "platform/console.h"
#include "platform/text_files.h"

namespace treeloom {

// The data directory: DataFileLocation with a "\" appended unless it ends in one.
std::string DataDirectory(const Settings& settings);

// Attaches the four full names of the data directory to db; opens nothing.
void AssignPafFiles(const Settings& settings, PafDatabase& db);
// What keeps the data directory from serving a report: the first of NAME2.DAT, INDIV2.DAT,
// NOTES2.DAT and MARR2.DAT (tested in that order) that does not exist, as one line naming it
// and the directory; "" when all four are there.
std::string PafFilesProblem(const SettingsCopy& copy);
// Sets copy.pafFilesFound (PafFilesProblem finds nothing); one "PAF DATA" alert when a file is
// missing, whichever it is.
void CheckPafFiles(Console& console, SettingsCopy& copy);
// Opens the four attached files read-only, again from the start when already open. Failures
// are not reported (CheckPafFiles has run before).
void OpenPafFiles(PafDatabase& db);
void ClosePafFiles(PafDatabase& db);

// The program's own files that an output file may never be, whatever it is called.
enum class ProgramFile { None, PafData, Settings, WorkFile };

// Which of the program's files writing osPath could reach: one of the four PAF files of the data
// directory, the settings file in use, or a work file of the program directory (index.$$$,
// sorted.$$$, perslist.$$$); by any spelling of the name (case, a link, another path), whether
// the file exists yet or not. Such a path is never created or emptied.
ProgramFile OutputFileConflict(const SettingsCopy& copy, const std::string& osPath);

// Creates the file at OutputFileLocation anew, empty, and closes it. Returns what kept it from
// being made, as one line naming the file (one of the program's files, or the system's reason
// it cannot be created), or "" when it was made. Standard output (copy.standardOutput) needs no
// making: "", and nothing is created.
std::string OutputFileProblem(const SettingsCopy& copy);
// Sets copy.outputFileReady (OutputFileProblem finds nothing); the "Output" alert when the file
// could not be made.
void TestOutputFile(Console& console, SettingsCopy& copy);

// Sets copy.outputFileReady and creates the output file anew, open for writing, in UTF-8 when
// copy.utf8OutputFile says so (an HTML document maps its own text to UTF-8). A failure, or a
// path that is one of the program's files, is the fatal RunTimeError naming the file. With
// copy.standardOutput, standard output itself (TextOutputFile::StandardOutput).
TextOutputFile OpenOutputFile(SettingsCopy& copy);

}  // namespace treeloom
