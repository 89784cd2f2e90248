/*
 * Checks how a path as typed becomes one for the system, and how a file is found whatever the case
 * of its name.
 */
#include "platform/os_files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace treeloom {
namespace {

// The a in the third row is written \x61 because \x82a would be read as one escape.
TEST(OsFilesTest, ToOsPathReadsBackslashesAsSlashesAndAccentsAsUtf8) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"C:\\PAF\\DATA\\", "C:/PAF/DATA/"},
      {"/home/ann/paf/", "/home/ann/paf/"},
      {"/home/ann/G\x82n\x82\x61logie\\", "/home/ann/G\xC3\xA9n\xC3\xA9\x61logie/"},  // typed: 130 is é
      {"/home/ann/G\xC3\xA9n/", "/home/ann/G\xC3\xA9n/"},  // already UTF-8, as the system gave it
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToOsPath(c.text), c.expected) << c.text;
}

TEST(OsFilesTest, FindFileIgnoringCasePrefersTheExactName) {
  testing::TempDir dir;
  dir.Write("name2.dat", "");
  EXPECT_EQ(FindFileIgnoringCase(dir.File("NAME2.DAT")), dir.File("name2.dat"));
  // Where the file system tells case apart, two files now match.
  dir.Write("NAME2.DAT", "");
  EXPECT_EQ(FindFileIgnoringCase(dir.File("NAME2.DAT")), dir.File("NAME2.DAT"));
  EXPECT_FALSE(FindFileIgnoringCase(dir.File("MARR2.DAT")));
  // A directory is no match.
  EXPECT_FALSE(FindFileIgnoringCase(dir.path()));
}

}  // namespace
}  // namespace treeloom
