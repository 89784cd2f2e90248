#pragma once
// Writes the four files of a PAF 2 database (NAME2.DAT, INDIV2.DAT, MARR2.DAT, NOTES2.DAT) from a
// plain description of persons and families. The reports never write these files; the writer
// serves the GEDCOM conversion (ged2paf, and the program's own copy of a GEDCOM file it opens),
// the tests and the sample family.
//
// Persons are numbered from 1 in the order of PafDescription::persons (that number is the RIN),
// families from 1 in the order of PafDescription::families (the MRIN). Record 0 of every file is
// a placeholder of zero bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace treeloom::pafwriter {

// The record sizes of the four files.
inline constexpr std::size_t kNameRecordSize = 21;
inline constexpr std::size_t kPersonRecordSize = 92;
inline constexpr std::size_t kMarriageRecordSize = 28;
inline constexpr std::size_t kNotesRecordSize = 256;
// Note text bytes per NOTES2.DAT record (after the 2-byte link to the next record).
inline constexpr std::size_t kNoteTextSize = 254;
// The longest NAME2.DAT text; a text of exactly this length has no NUL terminator.
inline constexpr std::size_t kNameTextSize = 17;
// References are 16-bit numbers, so no file may hold more records than this after record 0.
inline constexpr int kMaxRecordNumber = 65535;

enum class DateQualifier : std::uint8_t { Before = 0, About = 1, Exact = 2, After = 3 };

// A date as PAF stores it. 0 in year, month or day means that part is absent; month 13 and
// months above 13 are stored as given (the reports print "NOTES" and an unknown month).
struct PafDate {
  int year = 0;   // 0..4095
  int month = 0;  // 0..31
  int day = 0;    // 0..31
  DateQualifier qualifier = DateQualifier::Exact;
  int dualYearOffset = 0;  // 0..255: the second year of a dual date is year + dualYearOffset
};

// The 4 bytes of a packed date: year, month, day and qualifier as one 24-bit number, most
// significant byte first, then the dual year offset. A date with no year, month, day or dual
// year is four zero bytes, whatever its qualifier. Out-of-range parts throw PafWriteError.
std::array<std::uint8_t, 4> PackDate(const PafDate& date);

// Four place levels, from the smallest place (level 1) upward; an empty level is no reference.
struct PafPlace {
  std::array<std::string, 4> levels;
};

// Values written in place of the ones the writer derives, for deliberately odd test databases
// (references beyond the end of a file, chains that loop, names that share a text).
struct RawPersonFields {
  std::optional<std::uint16_t> surnameRef, given1Ref, given2Ref, given3Ref;
  std::optional<std::uint16_t> nextSiblingRin, firstMarriageMrin, parentsMrin, notesRef;
};

struct RawFamilyFields {
  std::optional<std::uint16_t> husbandRin, wifeRin, firstChildRin;
  std::optional<std::uint16_t> husbandNextMrin, wifeNextMrin;
};

struct PafPerson {
  std::array<std::string, 3> given;  // given names 1 to 3; empty when absent
  std::string surname;
  char sex = 'U';  // "M", "F", or any other byte for neither
  PafDate birthDate, christeningDate, deathDate, burialDate;
  PafPlace birthPlace, christeningPlace, deathPlace, burialPlace;
  // The note bytes exactly as stored, the separators 0 and 1 included. They fill NOTES2.DAT
  // records of 254 text bytes in a chain; the last record is padded with 0 bytes.
  std::string notes;
  // The person's marriages (MRINs) in chain order. Families that name the person but are not
  // listed follow in the order of PafDescription::families; when empty, all come in that order.
  std::vector<int> marriages;
  RawPersonFields raw;
};

struct PafFamily {
  int husband = 0;            // RIN, 0 when none is recorded
  int wife = 0;               // RIN, 0 when none is recorded
  std::vector<int> children;  // RINs, eldest first
  PafDate marriageDate;
  PafPlace marriagePlace;
  RawFamilyFields raw;
};

struct PafDescription {
  // Texts written to NAME2.DAT first, from record 1 on, each in a record of its own even when
  // two are equal; the names of the persons and places then reuse the first record of a text.
  std::vector<std::string> leadingNames;
  std::vector<PafPerson> persons;
  std::vector<PafFamily> families;
};

// The bytes of the four files.
struct PafFiles {
  std::string name2;
  std::string indiv2;
  std::string marr2;
  std::string notes2;
};

// A description that cannot be written: a name over 17 characters, a RIN that is not a person,
// a child in two families, a listed marriage that does not name its
// person, a date part out of range, more than 65,535 records in a file.
class PafWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the four files. Links follow from the description:
// - a family's children chain runs from the youngest to the eldest (firstChildRin is the last
//   child listed, each child's nextSiblingRin the one listed before it), because the reports
//   print the chain reversed, eldest first; each child's parentsMrin is the family;
// - a person's marriages are the families that name them as husband or wife, in the order of
//   PafPerson::marriages and then of PafDescription::families: firstMarriageMrin is the first,
//   and each family links to the person's next one through husbandNextMrin (when the person is
//   its husband) or wifeNextMrin;
// - equal name and place texts share one NAME2.DAT record.
// RawPersonFields and RawFamilyFields replace the derived values where they are set.
PafFiles BuildPafFiles(const PafDescription& description);

// Writes NAME2.DAT, INDIV2.DAT, MARR2.DAT and NOTES2.DAT into directory (which must exist),
// replacing files of those names. A file that cannot be written throws PafWriteError.
void WritePafFiles(const PafFiles& files, const std::string& directory);

}  // namespace treeloom::pafwriter
