/*
 * Turns a PafDescription into the byte images of the four database files and, in a separate step,
 * puts them on disk. BuildPafFiles first bounds the record counts, then has DeriveLinks check the
 * families and compute the links between records, and only then fills persons and marriages at
 * fixed offsets. The name table and the notes string grow while those records are filled, so the
 * order of the calls decides the record numbers in NAME2.DAT and NOTES2.DAT. The build itself
 * touches no file; a description it rejects ends in PafWriteError.
 */
#include "pafwriter/paf_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <unordered_map>

namespace treeloom::pafwriter {
namespace {

void CheckRange(int value, int low, int high, const char* what) {
  if (value < low || value > high) {
    throw PafWriteError(std::string(what) + " " + std::to_string(value) + " is outside " +
                        std::to_string(low) + ".." + std::to_string(high));
  }
}

// Low byte first: 0x1234 is stored as 34 12. The two bytes are overwritten, not appended, so the
// string must already reach offset + 1; the callers create each record at its full size first.
void PutU16(std::string& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

std::uint16_t RecordNumber(std::size_t number, const char* file) {
  // The limit itself passes: 65535 is returned and 65536 throws. Checking before the cast keeps a
  // number from wrapping round to a low one and pointing at another record.
  if (number > static_cast<std::size_t>(kMaxRecordNumber)) {
    throw PafWriteError(std::string(file) + " would need more than " +
                        std::to_string(kMaxRecordNumber) + " records");
  }
  return static_cast<std::uint16_t>(number);
}

// NAME2.DAT: a text is written once and every later use refers to its first record.
class NameTable {
 public:
  // Replaces whatever the string held with the zeroed record 0, so the first text gets number 1
  // and 0 stays free to mean no name. The table keeps a reference, so the string has to outlive
  // it.
  explicit NameTable(std::string& bytes) : bytes_(bytes) { bytes_.assign(kNameRecordSize, '\0'); }

  std::uint16_t Append(const std::string& text) {
    if (text.size() > kNameTextSize) {
      throw PafWriteError("name \"" + text + "\" is longer than 17 characters");
    }
    // The next number comes from the current length, before the record is added: with 42 bytes
    // present (records 0 and 1) the new one is 2.
    const std::uint16_t ref = RecordNumber(bytes_.size() / kNameRecordSize, "NAME2.DAT");
    std::string record(kNameRecordSize, '\0');
    // The text takes bytes 2 to 18 at most; the bytes around it keep their zeros, and the record
    // stays 21 bytes long because equal lengths are exchanged.
    record.replace(2, text.size(), text);
    bytes_ += record;
    // emplace leaves an existing entry alone, so when a text is appended twice Ref goes on giving
    // the number of its first record.
    first_.emplace(text, ref);
    return ref;
  }

  // 0 for an empty text.
  std::uint16_t Ref(const std::string& text) {
    if (text.empty()) return 0;
    auto found = first_.find(text);
    return found != first_.end() ? found->second : Append(text);
  }

 private:
  std::string& bytes_;
  std::unordered_map<std::string, std::uint16_t> first_;
};

void PutDate(std::string& record, std::size_t offset, const PafDate& date) {
  const std::array<std::uint8_t, 4> packed = PackDate(date);
  for (std::size_t i = 0; i < packed.size(); ++i) record[offset + i] = static_cast<char>(packed[i]);
}

void PutPlace(std::string& record, std::size_t offset, const PafPlace& place, NameTable& names) {
  // Four levels of two bytes each, so a place fills the eight bytes from offset.
  for (std::size_t level = 0; level < place.levels.size(); ++level) {
    PutU16(record, offset + 2 * level, names.Ref(place.levels[level]));
  }
}

// Appends the note's records to NOTES2.DAT and gives the first record's number (0: no note).
std::uint16_t AppendNotes(std::string& notes2, const std::string& text) {
  if (text.empty()) return 0;
  // Relies on record 0 being in place already; on an empty string the first note would get number
  // 0, which means no note.
  const std::size_t first = notes2.size() / kNotesRecordSize;
  // Rounds up: 254 bytes need (254 + 253) / 254 = 1 record, 255 bytes need 508 / 254 = 2.
  const std::size_t count = (text.size() + kNoteTextSize - 1) / kNoteTextSize;
  // Checks the last number the note will use before anything is appended, which also covers the
  // narrowing casts below.
  RecordNumber(first + count - 1, "NOTES2.DAT");
  for (std::size_t i = 0; i < count; ++i) {
    std::string record(kNotesRecordSize, '\0');
    // Every record but the last links to the one right after it; the last keeps 0, which ends the
    // chain.
    if (i + 1 < count) PutU16(record, 0, static_cast<std::uint16_t>(first + i + 1));
    const std::string_view piece = std::string_view(text).substr(i * kNoteTextSize, kNoteTextSize);
    record.replace(2, piece.size(), piece);
    notes2 += record;
  }
  return static_cast<std::uint16_t>(first);
}

// The links that follow from the families: each person's parents and next elder sibling, and
// the chain of each person's marriages.
struct Links {
  // These are indexed by RIN and those on the next line by MRIN, with slot 0 unused, so numbers
  // from the description serve as indexes directly. A value of 0 means no link.
  std::vector<std::uint16_t> parentsMrin, nextSiblingRin, firstMarriageMrin;
  std::vector<std::uint16_t> firstChildRin, husbandNextMrin, wifeNextMrin;
};

void CheckPerson(int rin, std::size_t personCount, std::size_t mrin, const char* role) {
  // 0 passes because it stands for no husband or wife; the caller rejects it for children.
  if (rin < 0 || static_cast<std::size_t>(rin) > personCount) {
    throw PafWriteError("family " + std::to_string(mrin) + ": " + role + " " + std::to_string(rin) +
                        " is not a person");
  }
}

// The person's marriages in chain order: those the person lists, then the rest of `inOrder`.
std::vector<std::uint16_t> MarriageChain(const PafDescription& d, std::size_t rin,
                                         const std::vector<std::uint16_t>& inOrder) {
  std::vector<std::uint16_t> chain;
  for (int mrin : d.persons[rin - 1].marriages) {
    // The range test has to come first, since it guards the two lookups in families that follow
    // it.
    const bool names = mrin >= 1 && static_cast<std::size_t>(mrin) <= d.families.size() &&
                       (d.families[mrin - 1].husband == static_cast<int>(rin) ||
                        d.families[mrin - 1].wife == static_cast<int>(rin));
    if (!names) {
      throw PafWriteError("person " + std::to_string(rin) + ": marriage " + std::to_string(mrin) +
                          " does not name the person");
    }
    if (std::find(chain.begin(), chain.end(), mrin) != chain.end()) {
      throw PafWriteError("person " + std::to_string(rin) + ": marriage " + std::to_string(mrin) +
                          " listed twice");
    }
    chain.push_back(static_cast<std::uint16_t>(mrin));
  }
  for (std::uint16_t mrin : inOrder) {
    // Adds only what the person did not list: with listed marriages {4} and inOrder {2, 4, 7} the
    // chain is 4, 2, 7.
    if (std::find(chain.begin(), chain.end(), mrin) == chain.end()) chain.push_back(mrin);
  }
  return chain;
}

Links DeriveLinks(const PafDescription& d) {
  const std::size_t persons = d.persons.size();
  const std::size_t families = d.families.size();
  Links links;
  links.parentsMrin.assign(persons + 1, 0);
  links.nextSiblingRin.assign(persons + 1, 0);
  links.firstMarriageMrin.assign(persons + 1, 0);
  links.firstChildRin.assign(families + 1, 0);
  links.husbandNextMrin.assign(families + 1, 0);
  links.wifeNextMrin.assign(families + 1, 0);
  // Each person's marriages, first in the order of the families.
  std::vector<std::vector<std::uint16_t>> marriages(persons + 1);

  for (std::size_t mrin = 1; mrin <= families; ++mrin) {
    const PafFamily& family = d.families[mrin - 1];
    CheckPerson(family.husband, persons, mrin, "husband");
    CheckPerson(family.wife, persons, mrin, "wife");
    // A family has one next-marriage link per role, and the chain step below picks the role by
    // testing the husband alone, so a person may hold only one of the two.
    if (family.husband != 0 && family.husband == family.wife) {
      throw PafWriteError("family " + std::to_string(mrin) + ": husband and wife are one person");
    }
    const auto m = static_cast<std::uint16_t>(mrin);
    if (family.husband != 0) marriages[family.husband].push_back(m);
    if (family.wife != 0) marriages[family.wife].push_back(m);

    std::uint16_t elder = 0;
    for (int child : family.children) {
      CheckPerson(child, persons, mrin, "child");
      if (child == 0) throw PafWriteError("family " + std::to_string(mrin) + ": child 0");
      // Each person has a single parents link and a single sibling link, so a second appearance
      // would overwrite the first chain. A child listed twice in one family is caught here too.
      if (links.parentsMrin[child] != 0) {
        throw PafWriteError("person " + std::to_string(child) + " is a child of families " +
                            std::to_string(links.parentsMrin[child]) + " and " +
                            std::to_string(mrin));
      }
      links.parentsMrin[child] = m;
      // Each child points back to the one listed before it. For children 3, 5, 8 the links are 8
      // to 5, 5 to 3 and 3 to 0, and the family's first child becomes 8; without children it stays
      // 0.
      links.nextSiblingRin[child] = elder;
      elder = static_cast<std::uint16_t>(child);
    }
    links.firstChildRin[mrin] = elder;
  }

  // Needs the finished family loop, because a chain can take in marriages from anywhere in the
  // list.
  for (std::size_t rin = 1; rin <= persons; ++rin) {
    const std::vector<std::uint16_t> chain = MarriageChain(d, rin, marriages[rin]);
    if (chain.empty()) continue;
    links.firstMarriageMrin[rin] = chain.front();
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      // The link is stored in the family being left, on the side this person holds there, so the
      // chains of husband and wife run through the same records independently.
      const bool husband = d.families[chain[i] - 1].husband == static_cast<int>(rin);
      (husband ? links.husbandNextMrin : links.wifeNextMrin)[chain[i]] = chain[i + 1];
    }
  }
  return links;
}

std::string PersonRecord(const PafPerson& p, std::uint16_t rin, const Links& links,
                         NameTable& names, std::string& notes2) {
  std::string r(kPersonRecordSize, '\0');
  const RawPersonFields& raw = p.raw;
  // The argument of value_or is evaluated even when the raw value is set, so the surname still
  // gets its NAME2.DAT record and later numbers do not shift. The same holds for the other names.
  PutU16(r, 0, raw.surnameRef.value_or(names.Ref(p.surname)));
  PutU16(r, 2, raw.given1Ref.value_or(names.Ref(p.given[0])));
  PutU16(r, 4, raw.given2Ref.value_or(names.Ref(p.given[1])));
  PutU16(r, 6, raw.given3Ref.value_or(names.Ref(p.given[2])));
  r[10] = p.sex;
  PutDate(r, 11, p.birthDate);
  PutPlace(r, 15, p.birthPlace, names);
  PutDate(r, 23, p.christeningDate);
  PutPlace(r, 27, p.christeningPlace, names);
  PutDate(r, 35, p.deathDate);
  PutPlace(r, 39, p.deathPlace, names);
  PutDate(r, 47, p.burialDate);
  PutPlace(r, 51, p.burialPlace, names);
  PutU16(r, 74, raw.nextSiblingRin.value_or(links.nextSiblingRin[rin]));
  PutU16(r, 76, raw.firstMarriageMrin.value_or(links.firstMarriageMrin[rin]));
  PutU16(r, 78, raw.parentsMrin.value_or(links.parentsMrin[rin]));
  // Runs before the raw override is considered, so the note text is stored even if the person's
  // reference points elsewhere.
  const std::uint16_t notesRef = AppendNotes(notes2, p.notes);
  PutU16(r, 90, raw.notesRef.value_or(notesRef));
  return r;
}

std::string MarriageRecord(const PafFamily& f, std::uint16_t mrin, const Links& links,
                           NameTable& names) {
  std::string r(kMarriageRecordSize, '\0');
  const RawFamilyFields& raw = f.raw;
  // The cast keeps the value because DeriveLinks has already held both RINs to the range 0 to the
  // number of persons.
  PutU16(r, 0, raw.husbandRin.value_or(static_cast<std::uint16_t>(f.husband)));
  PutU16(r, 2, raw.wifeRin.value_or(static_cast<std::uint16_t>(f.wife)));
  PutU16(r, 4, raw.firstChildRin.value_or(links.firstChildRin[mrin]));
  PutDate(r, 6, f.marriageDate);
  PutPlace(r, 10, f.marriagePlace, names);
  PutU16(r, 23, raw.husbandNextMrin.value_or(links.husbandNextMrin[mrin]));
  PutU16(r, 25, raw.wifeNextMrin.value_or(links.wifeNextMrin[mrin]));
  return r;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing here flushes the buffer while the result can still be tested; left to the destructor,
  // a failed last write would go unnoticed.
  if (file) file.close();
  if (!file) throw PafWriteError("cannot write " + path + ": " + std::strerror(errno));
}

}  // namespace

std::array<std::uint8_t, 4> PackDate(const PafDate& date) {
  // The limits are the widths of the bit fields below (12 bits for the year, 5 each for month and
  // day) and of the offset byte; a larger value would spill into its neighbour.
  CheckRange(date.year, 0, 4095, "year");
  CheckRange(date.month, 0, 31, "month");
  CheckRange(date.day, 0, 31, "day");
  CheckRange(date.dualYearOffset, 0, 255, "dual year offset");
  // Needed because the default qualifier Exact is 2 and would otherwise leave a nonzero third byte
  // in an absent date.
  if (date.year == 0 && date.month == 0 && date.day == 0 && date.dualYearOffset == 0) {
    return {0, 0, 0, 0};
  }
  // Year 1850, month 3, day 12, Exact gives 0x73A000 + 0x180 + 0x30 + 2 = 0x73A1B2, stored as 73
  // A1 B2 and then the offset byte.
  const std::uint32_t bits =
      static_cast<std::uint32_t>(date.year) << 12 | static_cast<std::uint32_t>(date.month) << 7 |
      static_cast<std::uint32_t>(date.day) << 2 | static_cast<std::uint32_t>(date.qualifier);
  return {static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(date.dualYearOffset)};
}

PafFiles BuildPafFiles(const PafDescription& description) {
  // Both counts are bounded before DeriveLinks, which narrows RINs and MRINs to 16 bits without
  // further checks.
  RecordNumber(description.persons.size(), "INDIV2.DAT");
  RecordNumber(description.families.size(), "MARR2.DAT");
  const Links links = DeriveLinks(description);

  PafFiles files;
  NameTable names(files.name2);
  // Must precede the persons, so that these texts get the numbers from 1 on and later uses find
  // them through Ref.
  for (const std::string& text : description.leadingNames) names.Append(text);
  files.notes2.assign(kNotesRecordSize, '\0');

  files.indiv2.assign(kPersonRecordSize, '\0');
  files.indiv2.reserve(kPersonRecordSize * (description.persons.size() + 1));
  for (std::size_t i = 0; i < description.persons.size(); ++i) {
    // Appending in list order puts person i + 1 at byte 92 * (i + 1), the position its RIN
    // implies.
    files.indiv2 += PersonRecord(description.persons[i], static_cast<std::uint16_t>(i + 1), links,
                                 names, files.notes2);
  }
  files.marr2.assign(kMarriageRecordSize, '\0');
  for (std::size_t i = 0; i < description.families.size(); ++i) {
    files.marr2 +=
        MarriageRecord(description.families[i], static_cast<std::uint16_t>(i + 1), links, names);
  }
  return files;
}

void WritePafFiles(const PafFiles& files, const std::string& directory) {
  std::string dir = directory;
  // An empty directory stays empty, giving paths relative to the current directory; adding the
  // slash would point at the root.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  WriteFile(dir + "NAME2.DAT", files.name2);
  WriteFile(dir + "INDIV2.DAT", files.indiv2);
  WriteFile(dir + "MARR2.DAT", files.marr2);
  WriteFile(dir + "NOTES2.DAT", files.notes2);
}

}  // namespace treeloom::pafwriter
