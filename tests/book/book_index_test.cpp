// The BOOK's index layout: surnames on lines of their own, entries with their years and
// numbers ending in column 47, long given names cut, and lines that lack a "(" or a comma.
#include "book/book_index.h"

#include <gtest/gtest.h>

#include "support/index_lines.h"

namespace treeloom {
namespace {

using testing::SortedLines;

std::string Dots(int n) { return std::string(static_cast<std::size_t>(n), '.'); }

TEST(BookIndexTest, SurnamesOnceThenEntriesWithNumbersInColumn47) {
  const std::string given31 = " " + std::string(28, 'A') + "  ";  // cut to its first 29
  const std::string given30 = " " + std::string(27, 'B') + "  ";  // printed whole, no dots
  const std::string lines =
            "JONES, Mary  (1870-    ) 4\r\n"
            "_____, Jo  (1850-    ) 3\r\n"
            "SMITH, Ann  (   0-    ) 7\r\n"
            "SMITH, John Henry  (1850-1910) 23\r\n"
            "SMITH," +
                given31 +
                "(1850-1910) 5\r\n"
                "SMITH," +
                given30 +
                "(1851-    ) 12\r\n"
                "SMITH, Johannes  (1850-19\r\n"  // an entry cut by the memory sort's slot
                "SMITHSON, Jo  (1850-    ) 8\r\n"   // begins with the surname before
                "TAYLOR, Jo\r\n"
                "WILSON\r\n"
                "YOUNG,\r\n";  // nothing after the comma
  const SortedIndex sorted = SortedLines(lines);
  std::string text;
  MarkupSink out(text, OutputForm::Text);
  PrintBookIndex(sorted, out);
  std::vector<std::string> written;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    written.push_back(text.substr(at, end - at));
  }

  const std::vector<std::string> expected = {
      "***************",
      "INDEX",
      "***************",
      "JONES",
      "     Mary   (1870-    )" + Dots(23) + "4",
      "SMITH",
      "     Ann   (   0-    )" + Dots(24) + "7",
      "     John Henry   (1850-1910)" + Dots(16) + "23",
      "    " + given31.substr(0, 29) + " (1850-1910)" + Dots(1) + "5",
      "    " + given30 + " (1851-    )12",
      // No date block: the whole rest is the given part, and nothing follows the dots.
      "     Johannes   (1850-19" + Dots(20),
      "SMITHSON",
      "     Jo   (1850-    )" + Dots(25) + "8",
      "TAYLOR",
      "     Jo " + Dots(28),
      "WILSON",
      "     " + Dots(31),
      "YOUNG",
      "     " + Dots(31),
  };
  EXPECT_EQ(written, expected);
  for (int i : {4, 6, 7, 8}) EXPECT_EQ(written[static_cast<std::size_t>(i)].size(), 47u) << i;
}

TEST(BookIndexTest, SplitsAtTheLastOpeningBracket) {
  const BookIndexParts parts = SplitBookEntry("O'NEIL, Mary (Polly)  (1870-1930) 15");
  EXPECT_EQ(parts.surname, "O'NEIL");
  EXPECT_EQ(parts.given, " Mary (Polly)  ");
  EXPECT_EQ(parts.block, "(1870-1930)");
  EXPECT_EQ(parts.number, "15");
}

}  // namespace
}  // namespace treeloom
