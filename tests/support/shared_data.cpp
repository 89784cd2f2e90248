#include "support/shared_data.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace treeloom::testing {

std::string SharedDataPath(const std::string& name) {
  return std::string(TREELOOM_SHARED_DATA_DIR) + "/" + name;
}

bool HasSharedData(const std::string& name) {
  return std::filesystem::exists(SharedDataPath(name));
}

std::string MissingSharedData(const std::string& name) {
  return name + " is not in the shared data folder " + TREELOOM_SHARED_DATA_DIR;
}

std::string ReadSharedData(const std::string& name) {
  std::ifstream file(SharedDataPath(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace treeloom::testing
