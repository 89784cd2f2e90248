#pragma once
// The real GEDCOM files of the shared data folder: the folder TREELOOM_GEDCOM_DIR names when it
// is set, else the shared data folder beside the repository (TREELOOM_SHARED_DATA_DIR). A test
// that needs one skips with a one-line reason when it is absent.

#include <string>

namespace treeloom::testing {

// The folder the files are looked for in.
std::string SharedDataFolder();
// The path of a file in the shared data folder.
std::string SharedDataPath(const std::string& name);
// Whether that file is there.
bool HasSharedData(const std::string& name);
// The skip reason for a missing file: its name and the folder it was looked for in.
std::string MissingSharedData(const std::string& name);
// The bytes of the file (empty when it cannot be read).
std::string ReadSharedData(const std::string& name);

}  // namespace treeloom::testing
