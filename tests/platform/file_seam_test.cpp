// The files of the program: record files, text files, temporary files and the one mapping of a
// system error to the fatal run-time error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/file_descriptor.h"
#include "platform/interrupt.h"
#include "platform/record_file.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::TempDir;

// The error a call throws, or a failure when it throws none.
template <typename Call>
RunTimeError ErrorOf(Call call) {
  try {
    call();
  } catch (const RunTimeError& error) {
    return error;
  }
  ADD_FAILURE() << "no run-time error";
  return RunTimeError(0, "", "");
}

TEST(FileErrorTest, OneNumberForEachSystemErrorAndAction) {
  struct Case {
    int systemError;
    FileAction action;
    int number;
  } cases[] = {
      {ENOENT, FileAction::Reading, io_error::kFileNotFound},
      {ENOENT, FileAction::Removing, io_error::kFileNotFound},
      {ENOENT, FileAction::Creating, io_error::kPathNotFound},  // the directory is missing
      {ENOTDIR, FileAction::Creating, io_error::kPathNotFound},
      {ENAMETOOLONG, FileAction::Reading, io_error::kPathNotFound},
      {EACCES, FileAction::Creating, io_error::kAccessDenied},
      {EPERM, FileAction::Removing, io_error::kAccessDenied},
      {EROFS, FileAction::Creating, io_error::kAccessDenied},
      {EISDIR, FileAction::Creating, io_error::kAccessDenied},
      {EIO, FileAction::Reading, io_error::kDiskRead},
      {EIO, FileAction::Writing, io_error::kDiskWrite},
      {ENOSPC, FileAction::Writing, io_error::kDiskWrite},
      {ENOSPC, FileAction::Closing, io_error::kDiskWrite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorNumber(c.systemError, c.action), c.number) << c.systemError;
  }
  EXPECT_EQ(FileError(ENOSPC, FileAction::Writing, "/home/ann/book.txt").Report(),
            "run-time error 101 (disk write error) writing /home/ann/book.txt");
}

TEST(RecordFileTest, WholeRecordsAreReadByPositionOnlyWhereNeeded) {
  TempDir dir;
  // Three blocks and a little: a record of 7 bytes crosses the first border at record 585.
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * RecordFile::kBlockSize + 20; ++i) {
    bytes += std::string(7, static_cast<char>('A' + i % 26));
  }
  bytes += "cut";  // a last record cut short is not one
  dir.Write("r.dat", bytes);
  RecordFile file = RecordFile::OpenForReading(dir.File("r.dat"), 7);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.RecordCount(), static_cast<std::int64_t>((bytes.size() - 3) / 7));
  EXPECT_EQ(file.BytesRead(), 0u);
  std::array<std::uint8_t, 7> out{};
  std::array<std::uint8_t, 7> scratch{};
  for (std::int64_t n : {585, 2, 585, 1}) {
    const std::string expected = bytes.substr(static_cast<std::size_t>(n) * 7, 7);
    ASSERT_TRUE(file.Read(n, out)) << n;
    EXPECT_EQ(std::string(out.begin(), out.end()), expected) << n;
    // Record shows the same bytes where they lie, and copies only the one that crosses.
    const std::span<const std::uint8_t> shown = file.Record(n, scratch);
    EXPECT_EQ(std::string(shown.begin(), shown.end()), expected) << n;
    EXPECT_EQ(shown.data() == scratch.data(), n == 585) << n;
  }
  EXPECT_EQ(file.BytesRead(), 2 * RecordFile::kBlockSize);  // two blocks, each read once
  EXPECT_FALSE(file.Read(file.RecordCount(), out));
  EXPECT_TRUE(file.Record(file.RecordCount(), scratch).empty());
  EXPECT_FALSE(file.Read(-1, out));
  EXPECT_FALSE(file.Read(0, std::span<std::uint8_t>(out).first(2)));  // too small to hold one
  // Shortened by another program meanwhile: the disk read error naming the file, no crash.
  std::filesystem::resize_file(dir.File("r.dat"), 100);
  RunTimeError error = ErrorOf([&] { file.Read(file.RecordCount() - 1, out); });
  EXPECT_EQ(error.Report(), "run-time error 100 (disk read error) reading " + dir.File("r.dat"));
  RecordFile empty = RecordFile::OpenForReading((dir.Write("e.dat", ""), dir.File("e.dat")), 3);
  EXPECT_EQ(empty.RecordCount(), 0);
}

// A file that keeps only its last two blocks reads a block again once it was given up, and
// still hands out the right bytes, also after a read that failed.
TEST(RecordFileTest, AFileKeepingFewBlocksReadsAGivenUpBlockAgain) {
  TempDir dir;
  constexpr std::size_t kRecord = RecordFile::kBlockSize / 4;  // four records in each block
  std::string bytes;
  for (int block = 0; block < 4; ++block) bytes += std::string(RecordFile::kBlockSize, 'a' + block);
  dir.Write("k.dat", bytes);
  RecordFile file = RecordFile::OpenForReading(dir.File("k.dat"), kRecord, 2);
  struct Step {
    std::int64_t block;
    std::uint64_t blocksRead;  // in all, after the step
  } steps[] = {
      {0, 1}, {1, 2}, {0, 2},  // both kept
      {2, 3},                  // gives up block 0
      {0, 4},                  // read again; gives up block 1
      {2, 4}, {1, 5}, {3, 6}, {3, 6},
  };
  std::vector<std::uint8_t> out(kRecord);
  for (const Step& step : steps) {
    ASSERT_TRUE(file.Read(step.block * 4 + 1, out)) << step.block;
    EXPECT_EQ(out.front(), 'a' + step.block) << step.block;
    EXPECT_EQ(file.BytesRead(), step.blocksRead * RecordFile::kBlockSize) << step.block;
  }
  // Block 0 cannot be read while the file is shortened; once it is whole again it can.
  std::filesystem::resize_file(dir.File("k.dat"), RecordFile::kBlockSize / 2);
  EXPECT_EQ(ErrorOf([&] { file.Read(1, out); }).number(), io_error::kDiskRead);
  dir.Write("k.dat", bytes);
  for (const std::int64_t block : {0, 1, 2, 0}) {
    ASSERT_TRUE(file.Read(block * 4, out)) << block;
    EXPECT_EQ(out.back(), 'a' + block) << block;
  }
}

// Once a file has given several blocks, a read takes the blocks after the one asked for that
// are not held, in a run that grows with the blocks read; a file keeping few blocks reads ahead
// only where the block before is held. Blocks that come short because the file was shortened
// meanwhile are not kept: the block asked for is the disk read error, the others are read when
// asked for, once the file is whole again.
TEST(RecordFileTest, AReadTakesTheBlocksAfterItOnceSeveralWereRead) {
  TempDir dir;
  constexpr std::size_t kRecord = RecordFile::kBlockSize / 4;
  constexpr std::size_t kBlocks = 20;
  std::string bytes;
  for (std::size_t block = 0; block < kBlocks; ++block) {
    bytes += std::string(RecordFile::kBlockSize, static_cast<char>('A' + block));
  }
  dir.Write("r.dat", bytes);
  constexpr std::int64_t kError = -1;
  struct Step {
    std::size_t keptBlocks;
    std::int64_t block;
    std::int64_t blocksRead;  // in all, after the step; kError: the disk read error
    std::size_t shortenedTo = 0;  // bytes of the file before the step; 0: whole
  };
  const Step steps[] = {
      {0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 7}, {0, 7, 8},
      {0, 8, 10},  // eight read: a run of two
      {0, 9, 10}, {0, 12, 12},
      {0, 10, 14},                                        // the run ends at a block held
      {0, 14, 16, 16 * RecordFile::kBlockSize + 100},     // 16 comes short: not kept
      {0, 16, kError, 16 * RecordFile::kBlockSize + 100}, // asked for: the error
      {0, 16, 20},                                        // whole again: 16 to 19
      {0, 19, 20},
      // Keeping 16 blocks: runs of two at most, only going on from a block held.
      {16, 0, 1}, {16, 1, 2}, {16, 2, 3}, {16, 3, 4}, {16, 4, 5}, {16, 5, 6}, {16, 6, 7},
      {16, 7, 8}, {16, 8, 10}, {16, 12, 11},  // 11 is not held: no run
      {16, 13, 13},                // 13 and 14
      {16, 10, 15},                // 10 and 11, no further, at 12 held
      {16, 15, 17}, {16, 16, 17},  // 15 and 16: sixteen are kept, so 16 gives up 0
      {16, 0, 18},                 // read again, alone at the file's start; gives up 1
      {16, 1, 19}, {16, 16, 19},
  };
  std::vector<std::uint8_t> out(kRecord);
  RecordFile file;
  std::size_t keptBlocks = 1;
  for (const Step& step : steps) {
    if (step.keptBlocks != keptBlocks) {
      keptBlocks = step.keptBlocks;
      file = RecordFile::OpenForReading(dir.File("r.dat"), kRecord, keptBlocks);
    }
    dir.Write("r.dat", step.shortenedTo == 0 ? bytes : bytes.substr(0, step.shortenedTo));
    const std::string where = std::to_string(keptBlocks) + "/" + std::to_string(step.block);
    if (step.blocksRead == kError) {
      EXPECT_EQ(ErrorOf([&] { file.Read(step.block * 4 + 3, out); }).number(), io_error::kDiskRead)
          << where;
      continue;
    }
    ASSERT_TRUE(file.Read(step.block * 4 + 3, out)) << where;
    EXPECT_EQ(out.front(), 'A' + step.block) << where;
    EXPECT_EQ(out.back(), 'A' + step.block) << where;
    EXPECT_EQ(file.BytesRead(), RecordFile::kBlockSize * static_cast<std::size_t>(step.blocksRead))
        << where;
  }
}

// A mapped file gives the records a file read by blocks gives, reading nothing; one that
// another program shortens meanwhile is the disk read error for what it no longer has, and no
// bus error; the records it still has read as before. An empty file is read by blocks.
TEST(RecordFileTest, AMappedFileGivesTheSameRecordsAndTheDiskReadErrorWhenCut) {
  TempDir dir;
  constexpr std::size_t kRecord = 91;  // records cross the borders of pages
  std::string bytes;
  for (int i = 0; bytes.size() < 5 * RecordFile::kBlockSize; ++i) {
    bytes += std::string(kRecord, static_cast<char>('A' + i % 26));
  }
  dir.Write("m.dat", bytes);
  RecordFile mapped = RecordFile::OpenForReading(dir.File("m.dat"), kRecord, 0, INT64_MAX,
                                                 RecordFile::Access::Mapped);
  RecordFile blocks = RecordFile::OpenForReading(dir.File("m.dat"), kRecord);
  ASSERT_TRUE(mapped.IsMapped());
  EXPECT_FALSE(blocks.IsMapped());
  EXPECT_EQ(mapped.RecordCount(), blocks.RecordCount());
  std::vector<std::uint8_t> scratch(kRecord), out(kRecord);
  for (std::int64_t n = 0; n < mapped.RecordCount(); ++n) {
    const std::span<const std::uint8_t> shown = mapped.Record(n, scratch);
    ASSERT_TRUE(blocks.Read(n, out));
    ASSERT_TRUE(std::equal(shown.begin(), shown.end(), out.begin(), out.end())) << n;
  }
  EXPECT_TRUE(mapped.Record(mapped.RecordCount(), scratch).empty());
  EXPECT_EQ(mapped.BytesRead(), 0u);

  std::filesystem::resize_file(dir.File("m.dat"), 2 * RecordFile::kBlockSize + 10);
  ASSERT_TRUE(mapped.Read(3, out));
  EXPECT_EQ(out.front(), 'D');
  EXPECT_EQ(ErrorOf([&] { mapped.Read(mapped.RecordCount() - 1, out); }).Report(),
            "run-time error 100 (disk read error) reading " + dir.File("m.dat"));

  dir.Write("e.dat", "");
  RecordFile empty = RecordFile::OpenForReading(dir.File("e.dat"), 3, 0, INT64_MAX,
                                                RecordFile::Access::Mapped);
  EXPECT_FALSE(empty.IsMapped());
  EXPECT_EQ(empty.RecordCount(), 0);
}

// The guard of mapped files leaves every other bus error to what handled it before: the
// process ends by it (a sanitizer's handler reports it and exits with a failure).
TEST(RecordFileDeathTest, ABusErrorOutsideTheMappedFilesStillEndsTheProcess) {
  const auto endedByIt = [](int status) {
    return WIFSIGNALED(status) ? WTERMSIG(status) == SIGBUS : WEXITSTATUS(status) != 0;
  };
  TempDir dir;
  dir.Write("m.dat", std::string(3 * RecordFile::kBlockSize, 'x'));
  RecordFile mapped = RecordFile::OpenForReading(dir.File("m.dat"), 10, 0, INT64_MAX,
                                                 RecordFile::Access::Mapped);
  ASSERT_TRUE(mapped.IsMapped());
  EXPECT_EXIT(std::raise(SIGBUS), endedByIt, "");
  EXPECT_EXIT(
      {
        // A mapping of the program's own, not guarded, cut short and touched.
        dir.Write("own.dat", std::string(2 * RecordFile::kBlockSize, 'y'));
        FileDescriptor fd(::open(dir.File("own.dat").c_str(), O_RDONLY));
        void* own = ::mmap(nullptr, 2 * RecordFile::kBlockSize, PROT_READ, MAP_SHARED, fd.get(), 0);
        std::filesystem::resize_file(dir.File("own.dat"), 0);
        static_cast<void>(static_cast<const volatile char*>(own)[RecordFile::kBlockSize]);
        std::_Exit(0);
      },
      endedByIt, "");
}

TEST(RecordFileTest, AFileThatCouldNotBeOpenedIsTheErrorFileNotOpenWhenRead) {
  TempDir dir;
  RecordFile missing = RecordFile::OpenForReading(dir.File("none.dat"), 3);
  EXPECT_FALSE(missing.IsOpen());
  std::array<std::uint8_t, 3> out{};
  RunTimeError error = ErrorOf([&] { missing.Read(1, out); });
  EXPECT_EQ(error.number(), io_error::kFileNotOpen);
  EXPECT_NE(error.Report().find(dir.File("none.dat")), std::string::npos) << error.Report();
  EXPECT_EQ(ErrorOf([&] { missing.RecordCount(); }).number(), io_error::kFileNotOpen);
  // A directory opens but cannot be read: the error comes with the first access.
  RecordFile folder = RecordFile::OpenForReading(dir.path(), 3);
  EXPECT_EQ(ErrorOf([&] { folder.RecordCount(); }).number(), io_error::kAccessDenied);
}

TEST(TextOutputFileTest, EveryByteArrivesWhenClosedAndWhenDroppedWithoutClosing) {
  TempDir dir;
  std::string big;
  for (int i = 0; big.size() < 200 * 1024; ++i) big += "line " + std::to_string(i) + "\r\n";
  {
    TextOutputFile file = TextOutputFile::Create(dir.File("out.txt"));
    file.Write(big);
    file.WriteLine("last");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ErrorOf([&] { file.Write("x"); }).number(), io_error::kFileNotOpen);
  }
  EXPECT_EQ(dir.Read("out.txt"), big + "last\r\n");
  {
    TextOutputFile file = TextOutputFile::Create(dir.File("out.txt"));  // emptied anew
    file.Write("kept");
    TextOutputFile moved = std::move(file);
  }  // as when a fatal error unwinds the report
  EXPECT_EQ(dir.Read("out.txt"), "kept");
}

// Creating a file that is there empties it and marks it changed now, whether it held something
// or was empty already (an empty one is left as it is, but for its times).
TEST(TextOutputFileTest, CreatingAFileThatIsThereEmptiesItAndMarksItChanged) {
  TempDir dir;
  for (const std::string old : {"an old report", ""}) {
    dir.Write("out.txt", old);
    const struct timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};  // 1 January 2000
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("out.txt").c_str(), longAgo, 0), 0);
    TextOutputFile::Create(dir.File("out.txt")).Close();
    struct stat st;
    ASSERT_EQ(::stat(dir.File("out.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0) << old;
    EXPECT_GT(st.st_mtim.tv_sec, longAgo[1].tv_sec) << old;
  }
}

// Pieces, runs of one character and padded lines that end just before, at and after the end of
// the file's 64 KB buffer, or are longer than it, arrive whole and in order, mapped or as given.
TEST(TextOutputFileTest, PiecesAndRunsArriveWholeAcrossTheBuffersEnd) {
  TempDir dir;
  for (const ByteMapping mapping : {ByteMapping::AsGiven, ByteMapping::Cp437ToUtf8}) {
    for (const std::size_t run : {65535u, 65536u, 65537u, 65534u, 200000u}) {
      TextOutputFile file = TextOutputFile::Create(dir.File("out.txt"), mapping);
      file.WriteRepeated(run, 'a');
      file.WritePaddedLine(3, '.', "words", 2);
      file.Write("xy");
      file.WriteRepeated(run, '\x82');  // two bytes each when mapped
      file.Write(std::string(run, 'z'));
      file.WriteRepeated(0, 'q');
      file.WriteLine("end");
      file.Close();
      const std::string e = mapping == ByteMapping::AsGiven ? "\x82" : "\xC3\xA9";
      std::string expected = std::string(run, 'a') + "...words  \r\nxy";
      for (std::size_t i = 0; i < run; ++i) expected += e;
      expected += std::string(run, 'z') + "end\r\n";
      EXPECT_EQ(dir.Read("out.txt"), expected) << run;
    }
  }
  TextOutputFile closed;
  EXPECT_EQ(ErrorOf([&] { closed.WriteRepeated(3, ' '); }).number(), io_error::kFileNotOpen);
  EXPECT_EQ(ErrorOf([&] { closed.WritePaddedLine(0, '.', "", 0); }).number(),
            io_error::kFileNotOpen);
}

// A padded line's runs of fill characters and blanks, of any length beside words of any
// length, leave nothing of their own past the line: each line and the piece after it are
// exactly as written, whether the runs are stored whole or in part.
TEST(TextOutputFileTest, PaddedLinesOfAnyRunsLeaveNothingPastThem) {
  TempDir dir;
  TextOutputFile file = TextOutputFile::Create(dir.File("out.txt"));
  std::string expected;
  const std::string words[] = {"", "a", "abcdefg", std::string(40, 'w')};
  for (const std::size_t lead : {0u, 1u, 7u, 8u, 9u, 30u}) {
    for (const std::string& text : words) {
      for (const std::size_t trail : {0u, 1u, 8u, 13u}) {
        file.WritePaddedLine(lead, '.', text, trail);
        file.Write("|");
        expected += std::string(lead, '.') + text + std::string(trail, ' ') + "\r\n|";
      }
    }
  }
  file.Close();
  EXPECT_EQ(dir.Read("out.txt"), expected);
}

TEST(TextOutputFileTest, FailuresNameTheFile) {
  TempDir dir;
  EXPECT_FALSE(TextOutputFile::TryCreate(dir.File("no/out.txt")));
  EXPECT_EQ(ErrorOf([&] { TextOutputFile::Create(dir.File("no/out.txt")); }).number(),
            io_error::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { TextOutputFile::Create(dir.path()); }).number(), io_error::kAccessDenied);
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  TextOutputFile full = TextOutputFile::Create("/dev/full");
  full.Write("a page");
  EXPECT_EQ(ErrorOf([&] { full.Close(); }).Report(),
            "run-time error 101 (disk write error) writing /dev/full");
}

TEST(TextInputFileTest, LinesEndInLfOrCrLfAndTheLastNeedsNoEnd) {
  TempDir dir;
  const std::string longLine(70 * 1024, 'x');  // longer than one piece read
  dir.Write("in.txt", "one\r\ntwo\n\n" + longLine + "\r\nlast");
  TextInputFile file = TextInputFile::Open(dir.File("in.txt"));
  std::vector<std::string> lines;
  for (std::string line; file.ReadLine(line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", longLine, "last"}));
  dir.Write("end.txt", "a\r\n");
  TextInputFile ended = TextInputFile::Open(dir.File("end.txt"));
  std::string line;
  EXPECT_TRUE(ended.ReadLine(line));
  EXPECT_FALSE(ended.ReadLine(line));
  EXPECT_EQ(ReadWholeFile(dir.File("in.txt")).size(), 10 + longLine.size() + 6);
  RunTimeError error = ErrorOf([&] { TextInputFile::Open(dir.File("none.txt")); });
  EXPECT_EQ(error.Report(), "run-time error 2 (file not found) reading " + dir.File("none.txt"));
}

// The entries of a directory, sorted: no stray file is left beside a replaced one.
std::vector<std::string> Entries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFileTest, TheNewContentsReplaceTheOldWholeKeepingPermissionsAndLinks) {
  TempDir dir;
  ReplaceFile(dir.File("new.ini"), "first");
  EXPECT_EQ(dir.Read("new.ini"), "first");
  dir.Write("settings.ini", "old settings that are longer");
  ::chmod(dir.File("settings.ini").c_str(), 0640);
  std::filesystem::create_symlink(dir.File("settings.ini"), dir.File("link.ini"));
  ReplaceFile(dir.File("link.ini"), "new");
  EXPECT_EQ(dir.Read("settings.ini"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
  struct stat st;
  ASSERT_EQ(::stat(dir.File("settings.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"link.ini", "new.ini", "settings.ini"}));
}

TEST(ReplaceFileTest, AFailedWriteLeavesTheOldFileAndNoNewOne) {
  TempDir dir;
  dir.Write("settings.ini", "old");
  // A file size limit makes the write fail as on a full disk.
  struct rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct sigaction savedAction;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &savedAction);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  RunTimeError error = ErrorOf([&] { ReplaceFile(dir.File("settings.ini"), std::string(4096, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &savedAction, nullptr);
  EXPECT_EQ(error.Report(), "run-time error 101 (disk write error) writing " + dir.File("settings.ini"));
  EXPECT_EQ(dir.Read("settings.ini"), "old");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"settings.ini"});
}

// A FIFO, a device or a directory is never read or replaced as a settings file, and never waited
// on: the error comes at once and the thing stays as it was.
TEST(ReplaceFileTest, OnlyARegularFileIsReadOrReplaced) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("dir.ini"));
  std::filesystem::create_symlink("/dev/null", dir.File("device.ini"));
  for (const char* name : {"fifo.ini", "dir.ini", "device.ini"}) {
    const std::string path = dir.File(name);
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(path, FileKind::RegularOnly); }).Report(),
              "run-time error 5 (file access denied) reading " + path);
    EXPECT_EQ(ErrorOf([&] { ReplaceFile(path, "settings"); }).Report(),
              "run-time error 5 (file access denied) writing " + path);
  }
  EXPECT_EQ(std::filesystem::status(dir.File("fifo.ini")).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("dir.ini")));
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"device.ini", "dir.ini", "fifo.ini"}));
  EXPECT_EQ(ReadWholeFile("/dev/null"), "");  // other files may still be devices
}

// A write that waits (a FIFO whose reader reads nothing) ends when a signal asks the program to
// end, instead of waiting on.
TEST(TextOutputFileTest, ASignalEndsAWaitingWrite) {
  TempDir dir;
  const std::string fifo = dir.File("out.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FileDescriptor reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader.IsOpen());
  std::array<struct sigaction, 1> saved{};
  ::sigaction(SIGTERM, nullptr, &saved[0]);
  InstallInterruptHandlers();
  std::atomic<bool> done{false};
  const pthread_t writer = ::pthread_self();
  std::thread signaller([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!done) ::pthread_kill(writer, SIGTERM);
    }
  });
  bool interrupted = false;
  try {
    TextOutputFile file = TextOutputFile::Create(fifo);
    file.Write(std::string(4 * 1024 * 1024, 'x'));
    file.Close();
  } catch (const ProgramInterrupted& interruption) {
    interrupted = interruption.signal == SIGTERM;
  }
  done = true;
  signaller.join();
  ::sigaction(SIGTERM, &saved[0], nullptr);
  RecordInterrupt(0);
  EXPECT_TRUE(interrupted);
}

}  // namespace
}  // namespace treeloom
