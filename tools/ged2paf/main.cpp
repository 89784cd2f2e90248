// ged2paf [--replace] [--quiet] [--list] input.ged [outdir]: converts a GEDCOM file into the
// four PAF 2 files NAME2.DAT, INDIV2.DAT, MARR2.DAT and NOTES2.DAT in outdir (created when
// missing). PAF files already in outdir are replaced only with --replace, so a database is never
// overwritten by mistake. --list writes one line per person (RIN, cross-reference, name, birth
// year) to standard output; with --list the outdir may be left out. Warnings go to standard
// error, then one line that sums up the conversion.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "gedcom/conversion_report.h"
#include "gedcom/converter.h"
#include "gedcom/gedcom_reader.h"
#include "pafwriter/paf_writer.h"

namespace {

// Printed on standard output by --help, and on standard error by Usage after its message.
constexpr const char* kUsage =
    "usage: ged2paf [--replace] [--quiet] [--list] input.ged outdir\n"
    "       ged2paf --list input.ged\n"
    "       ged2paf --help | --version\n"
    "\n"
    "Converts a GEDCOM 5.5 file (ANSEL, UTF-8, UTF-16, ASCII or IBM PC) into the four PAF 2\n"
    "files NAME2.DAT, INDIV2.DAT, MARR2.DAT and NOTES2.DAT in outdir. When every person's\n"
    "cross-reference is one letter and a number (@I105@), that number is the RIN; otherwise\n"
    "the persons are numbered in the order of the file. Families and MRINs the same.\n"
    "\n"
    "  --replace  replace PAF files that outdir already holds\n"
    "  --quiet    print only the summary line, not each warning\n"
    "  --list     write each person's RIN, cross-reference, name and birth year to standard\n"
    "             output (without outdir nothing else is written)\n";

// The first of the four PAF files that directory already holds, in any case, or "".
std::string ExistingPafFile(const std::filesystem::path& directory) {
  // With the error_code, a directory that can't be opened gives an empty loop, and so "", instead
  // of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::string name = entry.path().filename().string();
    // Only this copy is put in capitals, so that "name2.dat" matches too; the name returned keeps
    // its spelling. The cast is needed because toupper is not defined for most negative values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "NAME2.DAT" || name == "INDIV2.DAT" || name == "MARR2.DAT" ||
        name == "NOTES2.DAT") {
      return entry.path().filename().string();
    }
  }
  return "";
}

// The result is the exit status for a wrong command line, 2, while a failed conversion gives 1.
int Usage(const std::string& error) {
  std::cerr << "ged2paf: " << error << "\n" << kUsage;
  return 2;
}

}  // namespace

// Reads the options, then converts the whole input in memory. The output directory is touched only
// once the PAF files are built, so input that can't be converted leaves it as it was.
int main(int argc, char** argv) {
  using namespace treeloom;
  bool replace = false;
  bool quiet = false;
  bool list = false;
  std::vector<std::string> operands;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Answered at once, in the order of the arguments: an unknown option before --help still ends
    // in the usage error.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "ged2paf " << TREELOOM_VERSION << "\n";
      return 0;
    }
    if (arg == "--replace") {
      replace = true;
    } else if (arg == "--quiet" || arg == "-q") {
      quiet = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--") {
      // What follows is taken as operands, even with a leading "-"; the inner loop uses up i,
      // which ends the outer one.
      for (++i; i < argc; ++i) operands.emplace_back(argv[i]);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else {
      operands.push_back(arg);
    }
  }
  // One operand is enough only with --list; outDir then stays empty, which marks a run that writes
  // no PAF files.
  if (operands.size() != 2 && !(list && operands.size() == 1)) {
    return Usage("needs an input file and an output directory");
  }
  const std::string input = operands[0];
  const std::string outDir = operands.size() == 2 ? operands[1] : "";
  try {
    // Tested first because on some systems a directory can be opened like a file and fails only
    // when read.
    if (std::filesystem::is_directory(input)) {
      std::cerr << "ged2paf: " << input << " is a directory; give the GEDCOM file to convert\n";
      return 1;
    }
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::cerr << "ged2paf: cannot open " << input << "\n";
      return 1;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) {
      std::cerr << "ged2paf: cannot read " << input << "\n";
      return 1;
    }
    const gedcom::Conversion conversion = gedcom::ConvertGedcom(bytes.str());
    // A lambda, so that both ways out can print the warnings after the list and before the
    // summary; --quiet stops the warnings only.
    const auto warnings = [&] {
      if (quiet) return;
      for (const std::string& warning : conversion.warnings) {
        std::cerr << "ged2paf: warning: " << warning << "\n";
      }
    };
    if (outDir.empty()) {
      // Flushed so that the list comes out ahead of the lines on standard error and a failed write
      // shows in std::cout for the exit status below.
      std::cout << gedcom::PersonList(conversion) << std::flush;
      warnings();
      std::cerr << "ged2paf: " << gedcom::ConversionSummary(conversion, "") << "\n";
      return std::cout ? 0 : 1;
    }
    const pafwriter::PafFiles files = pafwriter::BuildPafFiles(conversion.description);
    std::error_code error;
    // A directory that is already there is no error here.
    std::filesystem::create_directories(outDir, error);
    if (error) {
      std::cerr << "ged2paf: cannot create " << outDir << ": " << error.message() << "\n";
      return 1;
    }
    const std::string existing = ExistingPafFile(outDir);
    // Must come before WritePafFiles, or the old database would be replaced before the check.
    if (!existing.empty() && !replace) {
      std::cerr << "ged2paf: " << outDir << " already holds " << existing
                << "; give --replace to replace the PAF files there\n";
      return 1;
    }
    pafwriter::WritePafFiles(files, outDir);
    if (list) std::cout << gedcom::PersonList(conversion) << std::flush;
    warnings();
    std::cerr << "ged2paf: " << gedcom::ConversionSummary(conversion, outDir) << "\n";
    return 0;
  } catch (const gedcom::GedcomError& e) {
    // A GedcomError is printed with the name of the input, other exceptions with their own text
    // alone; both go on to the return of 1.
    std::cerr << "ged2paf: " << input << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "ged2paf: " << e.what() << "\n";
  }
  return 1;
}
