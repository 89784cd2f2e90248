#pragma once
// Copies of a few bytes: the parts of an index entry (", ", a given name, a year), the text of
// a date. Two overlapping moves of a fixed size copy them without a call to the C library,
// which for so few bytes costs more than the copy.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace treeloom {

// Copies bytes to to and returns the end of the copy.
inline char* CopyShort(char* to, std::string_view bytes) {
  const char* from = bytes.data();
  const std::size_t n = bytes.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n >= 2 && n < 4) {
    std::memcpy(to, from, 2);
    std::memcpy(to + n - 2, from + n - 2, 2);
  } else if (n == 1) {
    *to = *from;
  } else if (n > 16 && n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n > 32) {
    std::memcpy(to, from, n);
  }
  return to + n;
}

}  // namespace treeloom
