#pragma once
// SHA-256 of a byte string, as 64 lower-case hexadecimal digits: the name a converted GEDCOM file
// is kept under, so that a changed file is never taken for the one converted before.

#include <string>
#include <string_view>

namespace treeloom::gedcom {

std::string Sha256Hex(std::string_view bytes);

}  // namespace treeloom::gedcom
