// Writes the seed inputs of every fuzz target, made by the project's own tools: the sample
// family converted by ged2paf and small odd databases written by the PAF writer, packed as runs
// of the reports; their names, dates and places; settings files; GEDCOM texts; terminal keys.
//
// Usage: make_fuzz_seeds SAMPLE.GED OUTDIR  (writes OUTDIR/<target>/seed-N)
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "fuzz/packed_run.h"
#include "gedcom/converter.h"
#include "pafwriter/paf_writer.h"

namespace treeloom::fuzz {
namespace {

using pafwriter::DateQualifier;
using pafwriter::PafDate;
using pafwriter::PafDescription;
using pafwriter::PafFamily;
using pafwriter::PafPerson;

class SeedWriter {
 public:
  SeedWriter(std::filesystem::path dir, const std::string& target) : dir_(dir / target) {
    std::filesystem::create_directories(dir_);
  }
  void Add(const std::string& bytes) {
    std::ofstream file(dir_ / ("seed-" + std::to_string(++count_)), std::ios::binary);
    file << bytes;
  }

 private:
  std::filesystem::path dir_;
  int count_ = 0;
};

PafPerson Person(const std::string& given, const std::string& surname, char sex) {
  PafPerson person;
  person.given[0] = given;
  person.surname = surname;
  person.sex = sex;
  return person;
}

// A small family that holds what the sample lacks: a name of the full 17 characters, a notes
// chain over two records, every date qualifier, a dual year, month 13, a place "of" somewhere,
// a person of neither sex married twice, and links that loop or lead past the end.
PafDescription OddFamily() {
  PafDescription d;
  PafPerson father = Person("Bartholomewsonnnn", "MacDONALD", 'M');
  father.given[1] = "De";
  father.birthDate = PafDate{1820, 13, 0, DateQualifier::About, 1};
  father.birthPlace.levels = {"Parish of Leeds", "York", "England", ""};
  father.deathDate = PafDate{1890, 2, 29, DateQualifier::Before, 0};
  father.notes = "\1" + std::string(300, 'n') + '\0' + "\1second paragraph" + '\0';
  PafPerson mother = Person("", "de witt", 'F');
  mother.birthDate = PafDate{0, 5, 3, DateQualifier::After, 0};
  mother.burialPlace.levels = {"Lyon", "", "France", "Europe"};
  PafPerson other = Person("Sam", "Neither", '?');
  other.deathDate = PafDate{4095, 31, 31, DateQualifier::Exact, 255};
  PafPerson child = Person("", "MacDONALD", 'M');
  child.raw.nextSiblingRin = 4;  // a children chain that loops on itself
  child.raw.notesRef = 999;      // a note past the end of NOTES2.DAT
  PafPerson daughter = Person("Ann", "McKay", 'F');
  daughter.raw.firstMarriageMrin = 60000;
  d.persons = {father, mother, other, child, daughter};
  PafFamily first;
  first.husband = 1;
  first.wife = 2;
  first.children = {4, 5};
  first.marriageDate = PafDate{1845, 6, 1, DateQualifier::Exact, 0};
  first.marriagePlace.levels = {"", "Essex", "", "USA"};
  PafFamily second;
  second.husband = 3;
  second.wife = 2;
  PafFamily third;
  third.husband = 1;
  third.wife = 3;
  third.raw.husbandNextMrin = 1;  // the husband's marriages loop back to the first
  d.families = {first, second, third};
  return d;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string Key(int code) { return std::string(1, static_cast<char>(code)); }

// Whole sessions from the title screen: each report by RIN, the configuration menu with a new
// output file and destination, and the way out.
void WriteSessionSeeds(const std::filesystem::path& out, const std::vector<PafDescription>& dbs) {
  SeedWriter sessions(out, "session");
  const std::string enter = Key(13), esc = Key(27), pageDown = Key(0) + Key(81);
  for (const PafDescription& db : dbs) {
    PackedRun run;
    run.files = pafwriter::BuildPafFiles(db);
    const std::string rin = std::to_string(db.families.front().husband);
    const std::string search = "1" + rin + enter + "Y1";
    run.keys = "x1" + search + pageDown + Key(0) + Key(59) + "x" + "2" + search + esc + "0";
    sessions.Add(PackRun(run));
    run.keys = "x3" + std::string("2") + enter + search + "x4" + "3" + enter + search + "x" + esc;
    sessions.Add(PackRun(run));
    run.keys = "xC2book.txt" + enter + "3F" + esc + "1" + search + "xC" + esc + "0";
    sessions.Add(PackRun(run));
  }
}

void WriteRunSeeds(const std::filesystem::path& out, const std::vector<PafDescription>& dbs) {
  SeedWriter decoders(out, "record_decoders"), reports(out, "reports");
  using namespace option;
  const std::string pageDown = Key(0) + Key(81), scroll = Key(0) + Key(59);
  const std::vector<std::pair<std::uint16_t, std::string>> sessions = {
      {0, "1"},
      {kScreen, "1" + pageDown + pageDown + scroll + Key(13)},
      {kPrinter, "2"},
      {kIncludeRin | kSurnameFirst | kAbbreviateEvent | kTitle | (1 << kCountyShift) |
           (2 << kPrepositionShift) | (2 << kPrintSizeShift),
       "1"},
      {kNoCapitals | kNoNotes | kNoFootnote | (2 << kCountyShift) | (1 << kPrepositionShift) |
           (3 << kPrintSizeShift),
       "3" + Key(13)},
  };
  for (const PafDescription& db : dbs) {
    PackedRun run;
    run.files = pafwriter::BuildPafFiles(db);
    decoders.Add(PackRun(run));
    // The husband and the wife of the first families, each in one of the sessions in turn.
    std::size_t session = 0;
    for (std::size_t f = 0; f < std::min<std::size_t>(db.families.size(), 4); ++f) {
      for (const int rin : {db.families[f].husband, db.families[f].wife}) {
        if (rin == 0) continue;
        run.rin = static_cast<std::uint16_t>(rin);
        run.options = sessions[session % sessions.size()].first;
        run.keys = sessions[session % sessions.size()].second;
        run.generations = static_cast<std::uint8_t>(1 + session % 4);
        ++session;
        reports.Add(PackRun(run));
      }
    }
    // A search by the name and birth year of the first person.
    const PafPerson& first = db.persons.front();
    run.rin = 0;
    run.options = kScreen;
    run.keys = "2" + first.surname + Key(13) + first.given[0] + Key(13) +
               std::to_string(first.birthDate.year) + Key(13) + "Y1" + pageDown + scroll;
    reports.Add(PackRun(run));
  }
  WriteSessionSeeds(out, dbs);
}

std::string PlaceFields(const pafwriter::PafPlace& place) {
  std::string out;
  for (const std::string& level : place.levels) out += level + '\0';
  return out;
}

void WriteFormattingSeeds(const std::filesystem::path& out,
                          const std::vector<PafDescription>& dbs) {
  SeedWriter seeds(out, "formatting");
  int flags = 0;
  for (const PafDescription& db : dbs) {
    for (std::size_t p = 0; p < std::min<std::size_t>(db.persons.size(), 12); ++p) {
      const PafPerson& person = db.persons[p];
      const auto date = pafwriter::PackDate(person.birthDate);
      std::string input = Key(flags++ & 0xFF);
      input.append(date.begin(), date.end());
      for (const std::string& given : person.given) {
        input += given + '\0';
      }
      input += person.surname + '\0' + person.surname + '\0';
      input += PlaceFields(p % 2 ? person.deathPlace : person.birthPlace);
      input += " County";
      seeds.Add(input);
    }
  }
}

void WriteConfigSeeds(const std::filesystem::path& out) {
  SeedWriter seeds(out, "config_file");
  Settings settings;
  LoadDefaultSettings(settings);
  seeds.Add(ConfigFileText(settings));
  settings.dataFileLocation = "/home/ann/paf/";
  settings.printingOption = "F";
  settings.titleName = std::string(80, 'T');
  settings.capatilizeSurname = "N";
  settings.abbreviateEvent = "Y";
  settings.printCounty = "A";
  std::string text = ConfigFileText(settings);
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  seeds.Add(text);
  seeds.Add("ScreenCharacterColor= $1F\nBackGroundColor=-3\nPrint Size=C\nDataFileLocation=\n");
}

void WriteGedcomSeeds(const std::filesystem::path& out, const std::string& sample) {
  SeedWriter seeds(out, "gedcom");
  seeds.Add(sample);
  seeds.Add(
      "0 HEAD\r\n1 CHAR ANSEL\r\n0 @I1@ INDI\r\n1 NAME J\xE2"
      "ean /Dupr\xE2"
      "e/\r\n1 SEX F\r\n"
      "1 BIRT\r\n2 DATE BET 1 JAN 1700 AND 1710\r\n2 PLAC a, b, c, d, e\r\n1 NOTE @N1@\r\n"
      "1 FAMS @F1@\r\n0 @N1@ NOTE first\r\n1 CONC  half\r\n1 CONT\r\n1 CONT second\r\n"
      "0 @F1@ FAM\r\n1 WIFE @I1@\r\n1 CHIL @I2@\r\n1 MARR\r\n2 DATE INT 1720 (said)\r\n"
      "0 @I2@ INDI\r\n1 NAME Averyveryverylonggivenname /X/\r\n1 FAMC @F1@\r\n0 TRLR\r\n");
  seeds.Add(
      "\xEF\xBB\xBF"
      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zo\xC3\xAB /\xC5\x90rs/\n"
      "1 DEAT\n2 DATE ABT 30 FEB 1850/51\n0 TRLR\n");
}

void WriteKeySeeds(const std::filesystem::path& out) {
  SeedWriter seeds(out, "key_translation");
  seeds.Add("\x1B[A\x1B[1;5C\x1BOH\x1B[4~\x1B[15~x\x1B\xFF\x01\x1B[[A\x1BOP");
  seeds.Add("M\xC3\xBCller\r\x1B[200~paste\x1B[201~\x1B[6~\x1B[5;2~\x1B[Z\x7F");
}

}  // namespace
}  // namespace treeloom::fuzz

int main(int argc, char** argv) {
  using namespace treeloom;
  if (argc != 3) {
    std::cerr << "usage: make_fuzz_seeds SAMPLE.GED OUTDIR\n";
    return 2;
  }
  try {
    const std::string sample = fuzz::ReadFile(argv[1]);
    const std::vector<pafwriter::PafDescription> dbs = {gedcom::ConvertGedcom(sample).description,
                                                        fuzz::OddFamily()};
    fuzz::WriteRunSeeds(argv[2], dbs);
    fuzz::WriteFormattingSeeds(argv[2], dbs);
    fuzz::WriteConfigSeeds(argv[2]);
    fuzz::WriteGedcomSeeds(argv[2], sample);
    fuzz::WriteKeySeeds(argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "make_fuzz_seeds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
