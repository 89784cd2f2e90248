#pragma once
// Expected report files under tests/data/, compared with a report's output line by line, so that
// a failure names the line that differs. Header only: the benchmarks share tests/support/ and do
// not link GoogleTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace treeloom::testing {

// The bytes of tests/data/<path>.
inline std::string ExpectedFile(const std::string& path) {
  std::ifstream file(std::string(TREELOOM_SOURCE_DIR) + "/tests/data/" + path, std::ios::binary);
  EXPECT_TRUE(file.good()) << "no expected file " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The text cut after each "\n" (the line ends kept); a last piece without one is a line too.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end + 1 - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// One expectation per line of either text.
inline void ExpectSameLines(const std::string& actual, const std::string& expected) {
  const std::vector<std::string> a = Lines(actual), e = Lines(expected);
  for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    EXPECT_EQ(i < a.size() ? a[i] : "<missing>", i < e.size() ? e[i] : "<missing>")
        << "line " << i + 1;
  }
}

}  // namespace treeloom::testing
