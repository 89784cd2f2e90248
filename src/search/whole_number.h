#pragma once
// Whole numbers typed at the search prompts.

#include <optional>
#include <string_view>

namespace treeloom {

// The value of text read as a whole number: leading blanks, an optional sign, then decimal
// digits and nothing else. Nothing for any other text, and for a value of more than nine digits,
// so a long run of digits can never overflow.
std::optional<long> WholeNumber(std::string_view text);

}  // namespace treeloom
