// A GEDCOM file opened directly: converted once into the cache, found again while unchanged,
// and the cache kept safe from links, other files and a second run at the same time.
#include "gedcom/gedcom_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "gedcom/content_hash.h"
#include "support/temp_dir.h"

namespace treeloom::gedcom {
namespace {

using testing::TempDir;

// Two persons, no FAM and no NOTE record, and one OCCU fact: the counts in the summary and the
// single warning checked below rest on this text.
constexpr const char* kFamily =
    "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 OCCU Weaver\n"
    "0 @I2@ INDI\n1 NAME Bob /Lee/\n0 TRLR\n";

TEST(ContentHashTest, KnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the padding takes a second block.
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // 1000 bytes make fifteen full 64-byte blocks (960) and a tail of 40. With the marker byte and
  // the 8-byte length the tail takes 49 bytes, so it still fits one block, unlike the 56-byte
  // case.
  EXPECT_EQ(Sha256Hex(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

class GedcomCacheTest : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so no test sees another's cache entries.
  GedcomCacheTest() { dir.Write("family.ged", kFamily); }
  CachedConversion Open() { return ConvertIntoCache(dir.File("family.ged"), Cache()); }
  // The closing slash lets the prefix check on an entry's directory match whole path components.
  std::string Cache() const { return dir.File("cache/treeloom/"); }
  TempDir dir;
};

TEST_F(GedcomCacheTest, ConvertedOnceAndFoundAgainWhileUnchanged) {
  const CachedConversion first = Open();
  EXPECT_TRUE(first.converted);
  // With position 0, rfind can match only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(first.directory.rfind(Cache(), 0), 0u);
  for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(first.directory + name)) << name;
  }
  ASSERT_EQ(first.warnings.size(), 1u);
  EXPECT_NE(first.summary.find("2 persons, 0 families, 0 notes; RINs from the cross-references; "
                               "1 warning: 1 other facts"),
            std::string::npos)
      << first.summary;
  struct stat info {};
  ASSERT_EQ(::stat(Cache().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  const CachedConversion again = Open();
  EXPECT_FALSE(again.converted);
  EXPECT_EQ(again.directory, first.directory);
  // Warnings come with the conversion itself; a run that finds the entry reports none.
  EXPECT_TRUE(again.warnings.empty());

  // The same words written anew are found by their content; other words are another database.
  dir.Write("family.ged", kFamily);
  EXPECT_FALSE(Open().converted);
  // One added newline changes the bytes, which is enough for a separate entry.
  dir.Write("family.ged", std::string(kFamily) + "\n");
  const CachedConversion changed = Open();
  EXPECT_TRUE(changed.converted);
  EXPECT_NE(changed.directory, first.directory);
}

TEST_F(GedcomCacheTest, ALinkPlantedInTheCacheIsNeverFollowed) {
  const std::string entry = Open().directory;
  const std::string victim = dir.File("victim/");
  std::filesystem::create_directory(victim);
  dir.Write("victim/NAME2.DAT", "mine");
  std::filesystem::remove_all(entry);
  // The slash is cut off because a path ending in one names the link's target, not the link
  // itself.
  ASSERT_EQ(::symlink(victim.c_str(), entry.substr(0, entry.size() - 1).c_str()), 0);
  const CachedConversion reconverted = Open();
  EXPECT_TRUE(reconverted.converted);
  EXPECT_FALSE(std::filesystem::is_symlink(entry.substr(0, entry.size() - 1)));
  EXPECT_EQ(dir.Read("victim/NAME2.DAT"), "mine");

  // The cache directory itself a link: refused.
  std::filesystem::rename(Cache(), dir.File("elsewhere"));
  // The link leads to the real cache with its good entry, so only the link can be the reason for
  // the refusal.
  ASSERT_EQ(::symlink(dir.File("elsewhere").c_str(), dir.File("cache/treeloom").c_str()), 0);
  EXPECT_THROW(Open(), GedcomCacheError);
}

TEST_F(GedcomCacheTest, WhatCannotBeConvertedIsNamed) {
  // Gives the message of a GedcomCacheError; any other exception escapes and fails the test.
  const auto error = [&](const std::string& path) {
    try {
      ConvertIntoCache(path, Cache());
    } catch (const GedcomCacheError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(error(dir.path()), dir.path() + " is not a regular file; give the GEDCOM file to open");
  EXPECT_EQ(error(dir.File("missing.ged")),
            "cannot open " + dir.File("missing.ged") + ": No such file or directory");
  // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
  // here.
  ASSERT_EQ(::mkfifo(dir.File("fifo.ged").c_str(), 0600), 0);
  EXPECT_EQ(error(dir.File("fifo.ged")),
            dir.File("fifo.ged") + " is not a regular file; give the GEDCOM file to open");
  dir.Write("bad.ged", "0 HEAD\n2 CHAR UTF-8\n");
  // A level may rise by only one at a time; 0 to 2 skips level 1.
  EXPECT_EQ(error(dir.File("bad.ged")), dir.File("bad.ged") + ": line 2: level 2 follows level 0");
  // Nothing half converted is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(Cache())) {
    EXPECT_EQ(entry.path().filename().string().rfind(".new-", 0), std::string::npos)
        << entry.path();
  }
}

TEST_F(GedcomCacheTest, TwoRunsAtOnceEndWithTheSameWholeFiles) {
  CachedConversion a, b;
  // Each thread writes its own result, and a is read only after the join. Which run converts
  // depends on timing, so neither flag is checked.
  std::thread other([&] { a = Open(); });
  b = Open();
  other.join();
  EXPECT_EQ(a.directory, b.directory);
  EXPECT_FALSE(Open().converted);
}

}  // namespace
}  // namespace treeloom::gedcom
