/*
 * Finds and reads the shared GEDCOM files; the other functions get their folder through
 * SharedDataFolder, which asks the environment anew at each call.
 */
#include "support/shared_data.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace treeloom::testing {

std::string SharedDataFolder() {
  const char* folder = std::getenv("TREELOOM_GEDCOM_DIR");
  // A variable set to an empty text counts as not set; otherwise SharedDataPath would look for "/"
  // + name, in the root directory.
  return folder != nullptr && folder[0] != '\0' ? folder : TREELOOM_SHARED_DATA_DIR;
}

std::string SharedDataPath(const std::string& name) { return SharedDataFolder() + "/" + name; }

bool HasSharedData(const std::string& name) {
  return std::filesystem::exists(SharedDataPath(name));
}

std::string MissingSharedData(const std::string& name) {
  return name + " is not in the shared data folder " + SharedDataFolder() +
         " (set TREELOOM_GEDCOM_DIR to the folder of the GEDCOM files)";
}

std::string ReadSharedData(const std::string& name) {
  std::ifstream file(SharedDataPath(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace treeloom::testing
