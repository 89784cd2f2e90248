#pragma once
// The real GEDCOM files of the shared data folder, found through TREELOOM_SHARED_DATA_DIR. A test
// that needs one skips with a one-line reason when it is absent.

#include <string>

namespace treeloom::testing {

// The path of a file in the shared data folder.
std::string SharedDataPath(const std::string& name);
// Whether that file is there.
bool HasSharedData(const std::string& name);
// The skip reason for a missing file: its name and the folder it was looked for in.
std::string MissingSharedData(const std::string& name);
// The bytes of the file (empty when it cannot be read).
std::string ReadSharedData(const std::string& name);

}  // namespace treeloom::testing
