#include "fuzz/program_directory.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_dir.h"

namespace treeloom::fuzz {

std::string DataDir() { return ScratchDir() + "data/"; }
std::string OutputPath() { return ScratchDir() + "out.txt"; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteProgramDirectory(const PackedRun& run) {
  // Files are removed before they are written again: truncating a file that was just written
  // makes some file systems write it out to the disk at once, which slows every input.
  std::filesystem::remove_all(DataDir());
  std::filesystem::create_directories(DataDir());
  pafwriter::WritePafFiles(run.files, DataDir());
  Settings settings;
  LoadDefaultSettings(settings);
  settings.dataFileLocation = DataDir();
  settings.outputFileLocation = OutputPath();
  ApplyRunOptions(run.options, settings);
  std::filesystem::remove(ScratchDir() + kConfigFileName);
  WriteScratchFile(kConfigFileName, ConfigFileText(settings));
}

void CheckUnchanged(const PackedRun& run) {
  const pafwriter::PafFiles& f = run.files;
  Check(ReadFile(DataDir() + "NAME2.DAT") == f.name2 &&
            ReadFile(DataDir() + "INDIV2.DAT") == f.indiv2 &&
            ReadFile(DataDir() + "MARR2.DAT") == f.marr2 &&
            ReadFile(DataDir() + "NOTES2.DAT") == f.notes2,
        "a PAF file changed");
}

void CheckNoTemporaryFile() {
  for (const char* temporary : {"index.$$$", "sorted.$$$", "perslist.$$$"}) {
    Check(!std::filesystem::exists(ScratchDir() + temporary), "a temporary file is left");
  }
}

}  // namespace treeloom::fuzz
