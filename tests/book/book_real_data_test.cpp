// The BOOK of every root family (a family whose husband has no parents) of two large real
// databases, converted: every run ends, the paragraphs follow one another in number order, no
// person has two paragraphs, and the work files are gone afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "book/book_request.h"
#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "gedcom/converter.h"
#include "paf/paf_session.h"
#include "support/console_fixture.h"
#include "support/shared_data.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::HasSharedData;
using testing::MissingSharedData;
using testing::ReadSharedData;
using testing::TempDir;

// The numbers of the paragraphs, in the order they stand in the file.
std::vector<long> ParagraphNumbers(const std::string& text) {
  std::vector<long> numbers;
  const std::string head = "\r\n***** ";
  for (std::size_t at = 0; (at = text.find(head, at)) != std::string::npos; at += head.size()) {
    numbers.push_back(std::stol(text.substr(at + head.size(), 12)));
  }
  return numbers;
}

// Thirty generations of each: a descendant reached again through a cousins' marriage is
// referred to his first number, so no branch is written twice.
constexpr int kGenerations = 30;

class BookRealDataTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BookRealDataTest, EveryRootFamilyGivesAWholeBook) {
  const std::string name = GetParam();
  if (!HasSharedData(name)) GTEST_SKIP() << MissingSharedData(name);
  const gedcom::Conversion conversion = gedcom::ConvertGedcom(ReadSharedData(name));
  const auto& families = conversion.description.families;
  std::set<int> children;
  for (const auto& family : families)
    children.insert(family.children.begin(), family.children.end());

  TempDir dir;
  ConsoleFixture f;
  SettingsCopy config;
  LoadDefaultSettings(config.settings);
  config.settings.dataFileLocation = dir.File("data/");
  config.settings.outputFileLocation = dir.File("book.txt");
  config.settings.notesOneLine = "Y";
  config.settings.notesIndent = "Y";
  config.settings.notesBlankLine = "N";
  config.programDirectory = dir.path();
  std::filesystem::create_directory(dir.File("data"));
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(conversion.description), dir.File("data/"));
  DeriveSettings(f.screen, config);
  PafSession paf(DataDirectory(config.settings), ReaderTextsOf(config.derived), Variant::Book);
  PafReader& reader = paf.reader;

  int roots = 0;
  std::set<int> bases;
  for (const auto& family : families) {
    if (family.husband == 0 || children.count(family.husband) ||
        !bases.insert(family.husband).second) {
      continue;
    }
    ++roots;
    TextOutputFile out = OpenOutputFile(config);
    f.keys.Add(" ");
    BookRun(f.console, config, reader, out, family.husband, kGenerations);
    const std::string text = dir.Read("book.txt");
    std::filesystem::remove(dir.File("book.txt"));
    const std::vector<long> numbers = ParagraphNumbers(text);
    ASSERT_FALSE(numbers.empty()) << "RIN " << family.husband;
    EXPECT_EQ(numbers.front(), 1) << "RIN " << family.husband;
    ASSERT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<long>()) ==
                numbers.end())
        << "RIN " << family.husband;
    for (const char* work : {"perslist.$$$", "index.$$$", "sorted.$$$"}) {
      ASSERT_FALSE(dir.Exists(work)) << work << " after RIN " << family.husband;
    }
  }
  EXPECT_GT(roots, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BookRealDataTest, ::testing::Values("royal92.ged", "Queen.ged"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace treeloom
