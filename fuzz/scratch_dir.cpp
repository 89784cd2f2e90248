/*
 * Keeps one directory path per process, made by the first caller; file writes ask for it the same
 * way, so no set-up call is needed.
 */
#include "fuzz/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace treeloom::fuzz {
namespace {

std::string MakeScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "treeloom-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern + "/";
}

}  // namespace

const std::string& ScratchDir() {
  // Never destroyed, so that the exit handler that removes it can still read it.
  static const std::string* const dir = [] {
    const std::string* made = new std::string(MakeScratchDir());
    std::atexit([] { std::filesystem::remove_all(ScratchDir()); });
    return made;
  }();
  return *dir;
}

std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = ScratchDir() + name;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out buffered write errors, and a file that failed to open is caught too.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace treeloom::fuzz
