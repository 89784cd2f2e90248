/*
 * Unpacks a date by division and remainder: bytes 115, 162, 178 give year 1840 + 10, month 4 + 1,
 * day 12, qualifier 2.
 */
#include "format/packed_date.h"

namespace treeloom {

PackedDate DecomposeDate(std::span<const std::uint8_t> bytes) {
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
