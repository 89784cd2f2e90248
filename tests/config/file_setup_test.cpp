/*
 * Checks how the data-file directory and the output-file path from the settings are tested and
 * opened. A test builds real files in a TempDir, puts a path into a SettingsCopy and runs the code
 * on it, often with a ConsoleFixture that records bells, delays and screen text. CheckPafFiles and
 * TestOutputFile answer through a flag in the copy and show a timed alert on failure, whereas
 * OpenOutputFile throws RunTimeError. The data files go through a fixed order: check, assign,
 * open, close.
 */
#include "config/file_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/run_time_error.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

// A directory as a user would type it in the settings, with backslashes.
std::string Typed(const std::string& path) {
  // The files really lie under paths with forward slashes, so a test that uses this text also
  // shows that the code under test accepts backslashes.
  std::string text = path;
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

void WriteDataFiles(const TempDir& dir) {
  // Each file holds exactly one record of zero bytes, so its size is a whole number of records.
  for (PafFile file : kPafFiles) dir.Write(PafFileName(file), std::string(RecordSize(file), '\0'));
}

TEST(FileSetupTest, DataDirectoryEndsInABackslash) {
  struct Case {
    const char* location;
    const char* directory;
  } cases[] = {{"C:\\PAF\\DATA", "C:\\PAF\\DATA\\"}, {"C:\\PAF\\DATA\\", "C:\\PAF\\DATA\\"},
               {"", "\\"}};
  // An empty location still gets its backslash and becomes "\", while a location that already ends
  // in one is left as it is.
  for (const Case& c : cases) {
    Settings s;
    s.dataFileLocation = c.location;
    EXPECT_EQ(DataDirectory(s), c.directory) << c.location;
  }
}

TEST(FileSetupTest, PafFilesFoundWithOrWithoutTheLastBackslash) {
  TempDir dir;
  WriteDataFiles(dir);
  std::string location = Typed(dir.path());
  // The temporary path ends in a separator, so cutting its last character names the same directory
  // without it.
  for (const std::string& typed : {location, location.substr(0, location.size() - 1)}) {
    ConsoleFixture f;
    SettingsCopy copy;
    copy.settings.dataFileLocation = typed;
    CheckPafFiles(f.console, copy);
    EXPECT_TRUE(copy.pafFilesFound) << typed;
    // Success is silent: a bell or a delay here would mean that an alert was shown although the
    // flag is right.
    EXPECT_EQ(f.screen.BellCount(), 0);
    EXPECT_TRUE(f.clock.delays.empty());
  }
}

TEST(FileSetupTest, OneMissingFileGivesOneAlert) {
  // Each file is taken away in turn, which proves that the check looks for every one of them and
  // not just the first.
  for (PafFile missing : kPafFiles) {
    TempDir dir;
    WriteDataFiles(dir);
    std::filesystem::remove(dir.File(PafFileName(missing)));
    ConsoleFixture f;
    std::string shown;
    // Row 21 is read during the delay, while the alert is on the screen, so the test does not
    // depend on what the row holds after the check returns.
    f.clock.onDelay = [&](int) { shown = f.screen.RowText(21); };
    SettingsCopy copy;
    // The flag starts as true so that the expectation below proves the check clears it; a false
    // one would pass even if nothing were written.
    copy.pafFilesFound = true;
    copy.settings.dataFileLocation = Typed(dir.path());
    CheckPafFiles(f.console, copy);
    EXPECT_FALSE(copy.pafFilesFound) << PafFileName(missing);
    EXPECT_EQ(f.screen.BellCount(), 1);
    // A single entry means one alert, held for one delay of 3000.
    EXPECT_EQ(f.clock.delays, std::vector<int>{3000});
    EXPECT_NE(shown.find("PAF DATAFILE PATH Not found:"), std::string::npos) << shown;
  }
}

TEST(FileSetupTest, LowerCaseDataFilesAreFoundAndOpened) {
  TempDir dir;
  for (PafFile file : kPafFiles) {
    std::string lower = PafFileName(file);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    // Two records per file give the person count expected below: 2 * RecordSize bytes divided by
    // RecordSize is 2.
    dir.Write(lower, std::string(2 * RecordSize(file), '\0'));
  }
  ConsoleFixture f;
  SettingsCopy copy;
  copy.settings.dataFileLocation = Typed(dir.path());
  CheckPafFiles(f.console, copy);
  // Stops the test here on failure, because opening files that were not found would only add
  // misleading errors.
  ASSERT_TRUE(copy.pafFilesFound);
  PafDatabase db;
  // The names must be assigned before the files are opened, since OpenPafFiles receives only the
  // database and not the settings.
  AssignPafFiles(copy.settings, db);
  OpenPafFiles(db);
  for (PafFile file : kPafFiles) EXPECT_TRUE(db.IsOpen(file)) << PafFileName(file);
  EXPECT_EQ(db.PersonCount(), 2);
  ClosePafFiles(db);
  for (PafFile file : kPafFiles) EXPECT_FALSE(db.IsOpen(file)) << PafFileName(file);
}

TEST(FileSetupTest, TestOutputFileCreatesItEmpty) {
  TempDir dir;
  dir.Write("book.txt", "an old report");
  ConsoleFixture f;
  SettingsCopy copy;
  copy.settings.outputFileLocation = Typed(dir.File("book.txt"));
  TestOutputFile(f.console, copy);
  EXPECT_TRUE(copy.outputFileReady);
  // The check itself empties an existing file, so "an old report" is gone before any report is
  // written.
  EXPECT_EQ(dir.Read("book.txt"), "");
  copy.settings.outputFileLocation = Typed(dir.File("new.txt"));
  // Same copy, second path: a file that does not exist yet is created, and its directory is
  // already there.
  TestOutputFile(f.console, copy);
  EXPECT_TRUE(copy.outputFileReady);
  EXPECT_TRUE(dir.Exists("new.txt"));
  EXPECT_EQ(f.screen.BellCount(), 0);
}

TEST(FileSetupTest, OutputFileThatCannotBeCreatedGivesTheOutputAlert) {
  TempDir dir;
  // Three ways to fail: the parent directory is absent, the path is itself a directory, and the
  // path is empty.
  for (const std::string& location : {dir.File("missing/book.txt"), dir.path(), std::string()}) {
    ConsoleFixture f;
    std::string shown;
    f.clock.onDelay = [&](int) { shown = f.screen.RowText(21); };
    SettingsCopy copy;
    copy.outputFileReady = true;
    copy.settings.outputFileLocation = location;
    TestOutputFile(f.console, copy);
    EXPECT_FALSE(copy.outputFileReady) << location;
    EXPECT_EQ(f.clock.delays, std::vector<int>{3000});
    EXPECT_NE(shown.find("OutputFILE PATH Not found:"), std::string::npos) << shown;
  }
  // The failed attempt must not create the absent parent directory either.
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST(FileSetupTest, TheProgramsOwnFilesAreNeverMadeTheOutputFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("data"));
  for (PafFile file : kPafFiles) {
    dir.Write("data/" + std::string(PafFileName(file)), std::string(RecordSize(file), '\0'));
  }
  // One data file now has a lower-case name, so the upper-case spelling in the table names no
  // existing file and must still be matched.
  std::filesystem::rename(dir.File("data/INDIV2.DAT"), dir.File("data/indiv2.dat"));
  dir.Write("TREELOOM.INI", "[SET PATHS]\r\n");
  std::filesystem::create_symlink(dir.File("data/indiv2.dat"), dir.File("link.txt"));
  // The target does not exist, yet writing through this link would create the work file, so the
  // link has to be followed by name.
  std::filesystem::create_symlink(dir.File("index.$$$"), dir.File("dangling.txt"));
  // A hard link has no target path to read; only the identity of the file shows that hard.txt is
  // the data file.
  std::filesystem::create_hard_link(dir.File("data/indiv2.dat"), dir.File("hard.txt"));
  // A work file in another case, reached by a hard link of another name.
  dir.Write("SORTED.$$$", "");
  std::filesystem::create_hard_link(dir.File("SORTED.$$$"), dir.File("hard-work.txt"));
  const struct {
    const char* name;
    ProgramFile file;
  } cases[] = {
      {"data/indiv2.dat", ProgramFile::PafData},
      {"data/INDIV2.DAT", ProgramFile::PafData},  // the spelling that is not there yet
      {"data/./MARR2.DAT", ProgramFile::PafData},
      {"link.txt", ProgramFile::PafData},
      {"hard.txt", ProgramFile::PafData},
      {"hard-work.txt", ProgramFile::WorkFile},
      {"TREELOOM.INI", ProgramFile::Settings},
      {"Treeloom.Ini", ProgramFile::Settings},
      {"perslist.$$$", ProgramFile::WorkFile},
      {"dangling.txt", ProgramFile::WorkFile},
      {"data/book.txt", ProgramFile::None},
  };
  // Taken before the loop, so that a refused path that was nevertheless emptied shows up as a
  // difference at the end.
  const std::string before = dir.Read("data/indiv2.dat") + dir.Read("TREELOOM.INI");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleFixture f;
    SettingsCopy copy;
    copy.programDirectory = Typed(dir.path());
    copy.settings.dataFileLocation = Typed(dir.File("data"));
    copy.settings.outputFileLocation = Typed(dir.File(c.name));
    EXPECT_EQ(OutputFileConflict(copy, dir.File(c.name)), c.file);
    // data/book.txt is an ordinary name that merely lies in the data directory; it is no conflict,
    // so the refusals below do not apply to it.
    if (c.file == ProgramFile::None) continue;
    TestOutputFile(f.console, copy);
    EXPECT_FALSE(copy.outputFileReady);
    EXPECT_EQ(f.clock.delays, std::vector<int>{3000});  // the "Output" alert
    // Opening makes its own refusal, so a caller that skips TestOutputFile is stopped too.
    EXPECT_THROW(OpenOutputFile(copy), RunTimeError);
  }
  EXPECT_EQ(dir.Read("data/indiv2.dat") + dir.Read("TREELOOM.INI"), before);
  // These names were refused or are targets of refused links; neither call may leave a new file
  // under them.
  for (const char* absent : {"data/INDIV2.DAT", "treeloom.ini", "index.$$$", "perslist.$$$"}) {
    EXPECT_FALSE(dir.Exists(absent)) << absent;
  }
}

TEST(FileSetupTest, OpenOutputFileKeepsTheNewFileOpen) {
  TempDir dir;
  dir.Write("book.txt", "old");
  SettingsCopy copy;
  copy.settings.outputFileLocation = dir.File("book.txt");
  {
    // The returned object holds the file open, and the old text is already gone before the first
    // line is written.
    TextOutputFile file = OpenOutputFile(copy);
    EXPECT_TRUE(copy.outputFileReady);
    EXPECT_EQ(dir.Read("book.txt"), "");
    file.WriteLine("BOOK");
    file.Close();
  }
  EXPECT_EQ(dir.Read("book.txt"), "BOOK\r\n");
  copy.settings.outputFileLocation = dir.File("missing/book.txt");
  // No console is passed, so a failure reaches the caller as an exception and not as an alert.
  EXPECT_THROW(OpenOutputFile(copy), RunTimeError);
}

}  // namespace
}  // namespace treeloom
