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
  std::string text = path;
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

void WriteDataFiles(const TempDir& dir) {
  for (PafFile file : kPafFiles) dir.Write(PafFileName(file), std::string(RecordSize(file), '\0'));
}

TEST(FileSetupTest, DataDirectoryEndsInABackslash) {
  struct Case {
    const char* location;
    const char* directory;
  } cases[] = {{"C:\\PAF\\DATA", "C:\\PAF\\DATA\\"}, {"C:\\PAF\\DATA\\", "C:\\PAF\\DATA\\"},
               {"", "\\"}};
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
  for (const std::string& typed : {location, location.substr(0, location.size() - 1)}) {
    ConsoleFixture f;
    SettingsCopy copy;
    copy.settings.dataFileLocation = typed;
    CheckPafFiles(f.console, copy);
    EXPECT_TRUE(copy.pafFilesFound) << typed;
    EXPECT_EQ(f.screen.BellCount(), 0);
    EXPECT_TRUE(f.clock.delays.empty());
  }
}

TEST(FileSetupTest, OneMissingFileGivesOneAlert) {
  for (PafFile missing : kPafFiles) {
    TempDir dir;
    WriteDataFiles(dir);
    std::filesystem::remove(dir.File(PafFileName(missing)));
    ConsoleFixture f;
    std::string shown;
    f.clock.onDelay = [&](int) { shown = f.screen.RowText(21); };
    SettingsCopy copy;
    copy.pafFilesFound = true;
    copy.settings.dataFileLocation = Typed(dir.path());
    CheckPafFiles(f.console, copy);
    EXPECT_FALSE(copy.pafFilesFound) << PafFileName(missing);
    EXPECT_EQ(f.screen.BellCount(), 1);
    EXPECT_EQ(f.clock.delays, std::vector<int>{3000});
    EXPECT_NE(shown.find("PAF DATAFILE PATH Not found:"), std::string::npos) << shown;
  }
}

TEST(FileSetupTest, LowerCaseDataFilesAreFoundAndOpened) {
  TempDir dir;
  for (PafFile file : kPafFiles) {
    std::string lower = PafFileName(file);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    dir.Write(lower, std::string(2 * RecordSize(file), '\0'));
  }
  ConsoleFixture f;
  SettingsCopy copy;
  copy.settings.dataFileLocation = Typed(dir.path());
  CheckPafFiles(f.console, copy);
  ASSERT_TRUE(copy.pafFilesFound);
  PafDatabase db;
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
  EXPECT_EQ(dir.Read("book.txt"), "");
  copy.settings.outputFileLocation = Typed(dir.File("new.txt"));
  TestOutputFile(f.console, copy);
  EXPECT_TRUE(copy.outputFileReady);
  EXPECT_TRUE(dir.Exists("new.txt"));
  EXPECT_EQ(f.screen.BellCount(), 0);
}

TEST(FileSetupTest, OutputFileThatCannotBeCreatedGivesTheOutputAlert) {
  TempDir dir;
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
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST(FileSetupTest, APafFileIsNeverMadeTheOutputFile) {
  TempDir dir;
  WriteDataFiles(dir);
  std::filesystem::create_symlink(dir.File("INDIV2.DAT"), dir.File("link.txt"));
  const std::string before = dir.Read("INDIV2.DAT") + dir.Read("MARR2.DAT");
  for (const char* name : {"INDIV2.DAT", "./MARR2.DAT", "link.txt"}) {
    ConsoleFixture f;
    SettingsCopy copy;
    copy.settings.dataFileLocation = Typed(dir.path());
    copy.settings.outputFileLocation = Typed(dir.File(name));
    TestOutputFile(f.console, copy);
    EXPECT_FALSE(copy.outputFileReady) << name;
    EXPECT_EQ(f.clock.delays, std::vector<int>{3000}) << name;
    EXPECT_THROW(OpenOutputFile(copy), RunTimeError) << name;
    EXPECT_EQ(dir.Read("INDIV2.DAT") + dir.Read("MARR2.DAT"), before) << name;
  }
}

TEST(FileSetupTest, OpenOutputFileKeepsTheNewFileOpen) {
  TempDir dir;
  dir.Write("book.txt", "old");
  SettingsCopy copy;
  copy.settings.outputFileLocation = dir.File("book.txt");
  {
    TextOutputFile file = OpenOutputFile(copy);
    EXPECT_TRUE(copy.outputFileReady);
    EXPECT_EQ(dir.Read("book.txt"), "");
    file.WriteLine("BOOK");
    file.Close();
  }
  EXPECT_EQ(dir.Read("book.txt"), "BOOK\r\n");
  copy.settings.outputFileLocation = dir.File("missing/book.txt");
  EXPECT_THROW(OpenOutputFile(copy), RunTimeError);
}

}  // namespace
}  // namespace treeloom
