/*
 * Reads a typed number strictly, dropping leading zeros before it counts the digits.
 */
#include "search/whole_number.h"

namespace treeloom {

std::optional<long> WholeNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  std::string_view digits = text.substr(pos);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // "0000000012" passes as 12, and a lone sign or empty rest gives nothing; "12 " fails below at
  // its trailing blank.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace treeloom
