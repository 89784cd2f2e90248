// ged2paf [--replace] input.ged outdir: converts a GEDCOM file into the four PAF 2 files
// NAME2.DAT, INDIV2.DAT, MARR2.DAT and NOTES2.DAT in outdir (created when missing). PAF files
// already in outdir are replaced only with --replace, so a database is never overwritten by
// mistake.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ged2paf/converter.h"
#include "ged2paf/gedcom_reader.h"
#include "pafwriter/paf_writer.h"

namespace {

// The first of the four PAF files that directory already holds, in any case, or "".
std::string ExistingPafFile(const std::filesystem::path& directory) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "NAME2.DAT" || name == "INDIV2.DAT" || name == "MARR2.DAT" ||
        name == "NOTES2.DAT") {
      return entry.path().filename().string();
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace treeloom;
  const bool replace = argc == 4 && std::string(argv[1]) == "--replace";
  if (argc != 3 && !replace) {
    std::cerr << "usage: ged2paf [--replace] input.ged outdir\n";
    return 2;
  }
  const std::string input = argv[argc - 2];
  const std::string outDir = argv[argc - 1];
  try {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::cerr << "ged2paf: cannot open " << input << "\n";
      return 1;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    const ged2paf::Conversion conversion = ged2paf::ConvertGedcom(bytes.str());
    const pafwriter::PafFiles files = pafwriter::BuildPafFiles(conversion.description);
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
      std::cerr << "ged2paf: cannot create " << outDir << ": " << error.message() << "\n";
      return 1;
    }
    const std::string existing = ExistingPafFile(outDir);
    if (!existing.empty() && !replace) {
      std::cerr << "ged2paf: " << outDir << " already holds " << existing
                << "; give --replace to replace the PAF files there\n";
      return 1;
    }
    pafwriter::WritePafFiles(files, outDir);
    for (const std::string& warning : conversion.warnings) {
      std::cerr << "ged2paf: warning: " << warning << "\n";
    }
    std::cout << "ged2paf: " << conversion.description.persons.size() << " persons and "
              << conversion.description.families.size() << " families written to " << outDir
              << "\n";
    return 0;
  } catch (const ged2paf::GedcomError& e) {
    std::cerr << "ged2paf: " << input << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "ged2paf: " << e.what() << "\n";
  }
  return 1;
}
