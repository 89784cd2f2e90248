#pragma once
// The PAF date encoding: year, month, day and qualifier packed into 24 bits (most significant
// byte first), then a byte holding the offset of a second year.

#include <cstdint>
#include <span>

namespace treeloom {

// A qualifier of 0 means "before", 1 "about", 2 none (an exact date), 3 "after".
inline constexpr int kQualifierBefore = 0;
inline constexpr int kQualifierAbout = 1;
inline constexpr int kQualifierExact = 2;
inline constexpr int kQualifierAfter = 3;

struct PackedDate {
  int year = 0;            // 0..4095, 0 when absent
  int month = 0;           // 0..31, 0 when absent; 13 is "NOTES", above 12 otherwise unknown
  int day = 0;             // 0..31, 0 when absent
  int qualifier = 0;       // 0..3
  int dualYearOffset = 0;  // 0..255; when not 0 the second year is year + dualYearOffset
};

// Decomposes 4 date bytes, or 3 (the fourth is then taken as 0). Fewer than 3 bytes give an
// empty date.
inline PackedDate DecomposeDate(std::span<const std::uint8_t> bytes) {
  PackedDate date;
  if (bytes.size() < 3) return date;
  const int b0 = bytes[0], b1 = bytes[1], b2 = bytes[2];
  date.year = b0 * 16 + b1 / 16;
  date.month = (b1 % 16) * 2 + b2 / 128;
  date.day = (b2 % 128) / 4;
  date.qualifier = b2 % 4;
  date.dualYearOffset = bytes.size() >= 4 ? bytes[3] : 0;
  return date;
}

}  // namespace treeloom
