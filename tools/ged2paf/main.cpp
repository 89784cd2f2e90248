// ged2paf input.ged outdir: converts a GEDCOM file into the four PAF 2 files NAME2.DAT,
// INDIV2.DAT, MARR2.DAT and NOTES2.DAT in outdir (created when missing).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ged2paf/converter.h"
#include "ged2paf/gedcom_reader.h"
#include "pafwriter/paf_writer.h"

int main(int argc, char** argv) {
  using namespace treeloom;
  if (argc != 3) {
    std::cerr << "usage: ged2paf input.ged outdir\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string outDir = argv[2];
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
    std::filesystem::create_directories(outDir);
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
