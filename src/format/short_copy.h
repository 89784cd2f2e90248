#pragma once
// Copies and comparisons of a few bytes: the parts of an index entry (", ", a given name, a
// year), the text of a date, the county word, the pieces of a phrase. Two overlapping moves of
// a fixed size copy them without a call to the C library, which for so few bytes costs more
// than the copy.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// Whether a and b hold the same bytes; for up to 8 bytes compared in two overlapping loads of
// a fixed size, without a call to the C library.
inline bool SameShort(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 4 && n <= 8) {
    std::uint32_t x0, x1, y0, y1;
    std::memcpy(&x0, x, 4);
    std::memcpy(&x1, x + n - 4, 4);
    std::memcpy(&y0, y, 4);
    std::memcpy(&y1, y + n - 4, 4);
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
  }
  // The first, middle and last byte are every byte of 1 to 3.
  if (n < 4) return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
  return a == b;
}

// Appends the pieces to text one after another. A phrase's pieces are short (event words,
// a date, a comma): CopyShort joins them in a few bytes of room first, so that they take one
// append, with its one call to the C library, in place of one each.
template <typename... Pieces>
[[gnu::always_inline]] inline void AppendPieces(std::string& text, const Pieces&... pieces) {
  constexpr std::size_t kRoom = 64;
  const std::size_t size = (std::string_view(pieces).size() + ...);
  if (size > kRoom) {
    (text.append(std::string_view(pieces)), ...);
    return;
  }
  std::array<char, kRoom> room;
  char* at = room.data();
  ((at = CopyShort(at, std::string_view(pieces))), ...);
  text.append(room.data(), size);
}

}  // namespace treeloom
