#pragma once
// The temporary directory of one fuzz process, where the targets write the files of each input;
// it is made at the first use and removed, with everything in it, when the process ends.

#include <string>

namespace treeloom::fuzz {

// The directory, ending in "/".
const std::string& ScratchDir();
// Writes bytes as the file name in the scratch directory, replacing it; returns its path.
std::string WriteScratchFile(const std::string& name, const std::string& bytes);

}  // namespace treeloom::fuzz
