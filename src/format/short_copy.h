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

// Whether the bytes at at are those of part: a few are compared as one or two numbers, like
// CopyShort moves them, without a call to the C library.
inline bool SameShort(const char* at, std::string_view part) {
  const char* from = part.data();
  const std::size_t n = part.size();
  const auto same = [](const char* x, const char* y, auto word) {
    decltype(word) a, b;
    std::memcpy(&a, x, sizeof a);
    std::memcpy(&b, y, sizeof b);
    return a == b;
  };
  if (n >= 8 && n <= 16) {
    return same(at, from, std::uint64_t{}) && same(at + n - 8, from + n - 8, std::uint64_t{});
  }
  if (n >= 4 && n < 8) {
    return same(at, from, std::uint32_t{}) && same(at + n - 4, from + n - 4, std::uint32_t{});
  }
  if (n >= 2 && n < 4) {
    return same(at, from, std::uint16_t{}) && same(at + n - 2, from + n - 2, std::uint16_t{});
  }
  if (n == 1) return *at == *from;
  return n == 0 || std::memcmp(at, from, n) == 0;
}

// Whether a and b hold the same bytes, compared as SameShort compares a part.
inline bool SameShort(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameShort(a.data(), b);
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
