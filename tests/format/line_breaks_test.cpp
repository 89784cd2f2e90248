#include "format/line_breaks.h"

#include <gtest/gtest.h>

namespace treeloom {
namespace {

TEST(BreakLinesTest, LinesEndAtBlanksAndCutWordsMoveOn) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string text;
    std::size_t first;
    std::size_t next;
    Lines lines;
  } cases[] = {
      {"fits exactly", "abc def", 7, 7, {"abc def"}},
      {"empty text: one empty line", "", 10, 10, {""}},
      {"word across the end moves on, line filled with blanks", "abc defgh ij", 6, 6,
       {"abc   ", "defgh ", "ij"}},
      {"blank just after the line: blanks skipped", "abcdef  gh", 6, 6, {"abcdef", "gh"}},
      {"blank ends the line", "abcde fgh", 6, 6, {"abcde ", "fgh"}},
      {"blanks up to the end make no further line", "abcdef   ", 6, 6, {"abcdef"}},
      {"word longer than the line cut at the width", "abcdefghij kl", 4, 4,
       {"abcd", "efgh", "ij  ", "kl"}},
      {"a long word after a blank goes whole to its own lines", "a bcdefgh", 4, 4,
       {"a   ", "bcde", "fgh"}},
      {"first line narrower than the rest", "aa bb cc dd ee", 5, 8, {"aa bb", "cc dd ee"}},
      {"first line wider than the rest", "aaaa bbbb cc", 7, 3, {"aaaa   ", "bbb", "b  ", "cc"}},
      {"a width of 0 counts as 1", "ab", 0, 0, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.first, c.next), c.lines) << c.what;
}

TEST(BreakLinesTest, ChildrenListEntriesOf57) {
  const std::string word(10, 'w');
  std::string entry;
  while (entry.size() < 57) entry += word.substr(0, std::min<std::size_t>(10, 57 - entry.size())) + " ";
  entry.pop_back();  // 57 characters ending in a word
  ASSERT_EQ(entry.size(), 57u);
  EXPECT_EQ(BreakLines(entry, 57, 57), std::vector<std::string>{entry});
  // 114 characters whose 57th is followed by a blank: exactly two lines.
  const std::string two = entry + " " + entry.substr(0, 56);
  EXPECT_EQ(BreakLines(two, 57, 57), (std::vector<std::string>{entry, entry.substr(0, 56)}));
  // A run of 70 characters without a blank is cut at 57 and never read past its end.
  const std::string run(70, 'x');
  EXPECT_EQ(BreakLines(run, 57, 57), (std::vector<std::string>{run.substr(0, 57), run.substr(57)}));
}

TEST(BreakLineTest, OneLineFromAnyStart) {
  const LineBreak piece = BreakLine("abc defgh ij", 4, 6);
  EXPECT_EQ(LineText(piece), "defgh ");
  EXPECT_EQ(piece.next, 10u);
  EXPECT_FALSE(piece.last);
  // A cut word's part is left out of the words and counted as blanks.
  const LineBreak cut = BreakLine("abc defgh ij", 0, 6);
  EXPECT_EQ(cut.words, "abc ");
  EXPECT_EQ(cut.blanks, 2u);
  EXPECT_EQ(cut.next, 4u);
  const LineBreak end = BreakLine("abc", 3, 6);
  EXPECT_EQ(LineText(end), "");
  EXPECT_TRUE(end.last);
}

}  // namespace
}  // namespace treeloom
