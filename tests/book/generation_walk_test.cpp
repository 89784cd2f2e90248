// The walk's pieces: headings for every generation, the numbered margin and the breaking of
// children-list entries, and which number a formatted name is indexed under.
#include "book/generation_walk.h"

#include <gtest/gtest.h>

#include "config/file_setup.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

TEST(GenerationHeadingTest, TableWordsThenOrdinalsInCapitalWords) {
  const std::pair<int, const char*> cases[] = {
      {1, "      FIRST GENERATION"},         {2, "      SECOND GENERATION"},
      {11, "      ELEVENETH GENERATION"},    {12, "      TWELFTH GENERATION"},
      {13, "      THIRTEENTH GENERATION"},   {19, "      NINETEENTH GENERATION"},
      {20, "      TWENTIETH GENERATION"},    {21, "      TWENTY-FIRST GENERATION"},
      {42, "      FORTY-SECOND GENERATION"}, {70, "      SEVENTIETH GENERATION"},
      {99, "      NINETY-NINTH GENERATION"},
  };
  for (const auto& [generation, heading] : cases) {
    EXPECT_EQ(GenerationHeading(generation), heading) << generation;
  }
}

// A state for the line writer alone: output into a file of the temporary directory.
struct LineWriterFixture {
  std::string Written() {
    out.Close();
    return dir.Read("out.txt");
  }
  static SettingsCopy Config(const TempDir& dir) {
    SettingsCopy config;
    config.programDirectory = dir.path();
    config.settings.outputFileLocation = dir.File("out.txt");
    return config;
  }
  TempDir dir;
  ConsoleFixture f;
  SettingsCopy config = Config(dir);
  PafDatabase db;
  CurrentPerson person;
  CurrentMarriage marriage;
  PafReader reader{db, {}, Variant::Book, person, marriage};
  TextOutputFile out = OpenOutputFile(config);
  PersonQueue queue;
  BookState state{f.console, config, reader, out, queue, nullptr, 3};
};

TEST(NumberMarginTest, SevenCharactersWithTheMarkAndTheNumber) {
  LineWriterFixture w;
  BookState& s = w.state;
  s.firstLineFlag = true;
  const std::tuple<long, bool, const char*> cases[] = {{5, true, "+    5 "},
                                                       {7, false, "     7 "},
                                                       {123, false, "   123 "},
                                                       {1000, true, "+ 1000 "}};
  for (const auto& [number, continued, margin] : cases) {
    s.personNumber = number;
    s.continuedMark = continued;
    EXPECT_EQ(NumberMargin(s), margin);
  }
  s.firstLineFlag = false;
  EXPECT_EQ(NumberMargin(s), "       ");
}

TEST(WrapLineTest, EntriesBreakAtBlanksWithinFiftySevenCharacters) {
  const std::string a57(57, 'a');
  const std::string word = "Massachusetts";
  struct Case {
    std::string entry;
    std::vector<std::string> lines;  // without the margin
  };
  const std::string first44 = std::string(44, 'x') + " ";  // 45 characters, then a word of 13
  const Case cases[] = {
      {a57, {a57}},                                                     // exactly 57: one line
      {a57 + " " + std::string(56, 'b'), {a57, std::string(56, 'b')}},  // 114, a blank after 57
      {a57 + "   " + "end.", {a57, "end."}},  // blanks after 57 are skipped
      {first44 + word + ".", {first44 + std::string(12, ' '), word + "."}},  // word across 57
      {std::string(60, 'c') + " d.", {std::string(57, 'c'), "ccc d."}},      // no blank: cut at 57
      {"", {}},
  };
  for (const Case& c : cases) {
    LineWriterFixture w;
    w.state.personNumber = 12;
    w.state.continuedMark = true;
    w.state.lineBuffer = c.entry;
    WrapLine(w.state);
    EXPECT_TRUE(w.state.lineBuffer.empty());
    std::string expected;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      expected += (i == 0 ? "+   12 " : "       ") + c.lines[i] + "\r\n";
    }
    EXPECT_EQ(w.Written(), expected) << c.entry;
  }
}

TEST(WrapLineTest, AnEntryLongerThanAnyBufferIsWrittenWhole) {
  LineWriterFixture w;
  std::string entry;
  for (int i = 0; i < 100; ++i) entry += "Name" + std::to_string(i) + " ";
  entry += "end.";
  w.state.lineBuffer = entry;
  WrapLine(w.state);
  std::string joined;
  const std::string text = w.Written();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    EXPECT_LE(line.size(), 64u);
    joined += line.substr(7);
    at = end + 2;
  }
  EXPECT_NE(joined.find("Name99 end."), std::string::npos);
}

TEST(IndexNumberTest, TheStateDecidesTheNumber) {
  LineWriterFixture w;
  BookState& s = w.state;
  s.paragraphNumber = 4;
  s.personNumber = 9;
  struct Case {
    bool paragraphPart, spouseLine;
    long personNumber;
    std::optional<long> number;
  };
  const Case cases[] = {
      {false, false, 9, 9},            // a child being listed
      {false, true, 9, 9},             // a spouse on a child's entry
      {true, true, 9, 4},              // a spouse in the paragraph, or that spouse's parents
      {true, false, 1, 4},             // the base person's paragraph before any child
      {true, false, 9, std::nullopt},  // a later paragraph's person and parents
  };
  for (const Case& c : cases) {
    s.paragraphPart = c.paragraphPart;
    s.spouseLine = c.spouseLine;
    s.personNumber = c.personNumber;
    EXPECT_EQ(IndexNumber(s), c.number) << c.paragraphPart << c.spouseLine << c.personNumber;
  }
}

}  // namespace
}  // namespace treeloom
