#pragma once
// The four files of a PAF 2 database, read record by record: each record by position when it
// is first needed, in a block of its file that is then kept (RecordFile), so a report reads only
// what it prints and the rest of the database never; no file is ever written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace treeloom {

// Record numbers and references. The files store them as 16-bit numbers; they are read unsigned
// (0 to 65535), because large databases hold NAME2.DAT records above 32767, and held in a type
// wide enough for any count of records. 0 always means "none".
using Rin = std::int32_t;
using Mrin = std::int32_t;
using NameRef = std::int32_t;
using NotesRef = std::int32_t;

// The four files, in the order in which they are named, checked, opened and closed.
enum class PafFile { Name = 0, Indiv = 1, Notes = 2, Marr = 3 };
inline constexpr std::array<PafFile, 4> kPafFiles = {PafFile::Name, PafFile::Indiv,
                                                     PafFile::Notes, PafFile::Marr};

inline constexpr std::size_t kNameRecordSize = 21;
inline constexpr std::size_t kPersonRecordSize = 92;
inline constexpr std::size_t kNotesRecordSize = 256;
inline constexpr std::size_t kMarriageRecordSize = 28;
// The text bytes of a NAME2.DAT record (offset 2) and of a NOTES2.DAT record (offset 2).
inline constexpr std::size_t kNameTextSize = 17;
inline constexpr std::size_t kNoteTextSize = 254;

// "NAME2.DAT", "INDIV2.DAT", "NOTES2.DAT", "MARR2.DAT".
const char* PafFileName(PafFile file);
std::size_t RecordSize(PafFile file);

// A NAME2.DAT text: the characters before the first NUL byte of nameText, or all 17 when the
// field holds no NUL. length is -1 for an absent reference (0 or less, or past the end of the
// file), which every caller treats like an empty name. With it, made once when the record is
// first read, the forms the current person's and marriage's texts show of it (they are views
// of these).
struct NameLookup {
  std::string text;
  int length = -1;
  std::string givenText;  // a given name: text followed by one blank, empty when text is
  std::string placeText;  // a place level: text with MarkUncertainPlace applied
  // A surname: SurnameText without (0) and with (1) capitals, empty when text is.
  std::array<std::string, 2> surnameTexts;
};
// What ReadName gives for an absent reference.
inline const NameLookup kAbsentName;

class PafDatabase {
 public:
  PafDatabase() = default;
  ~PafDatabase();
  PafDatabase(const PafDatabase&) = delete;
  PafDatabase& operator=(const PafDatabase&) = delete;

  // Attaches the four full names (the data directory text followed by the file names); opens
  // nothing. The names keep the user's backslashes.
  void Assign(const std::string& dataDirectory);
  // Opens the attached files read-only, closing any that is open first. The exact upper-case
  // name is used when it exists, otherwise a name differing only in case, as FileExists finds
  // it. A file that cannot be opened stays closed; reading it later is the fatal error 103.
  void Open();
  void Close();
  bool IsOpen(PafFile file) const;
  // The attached full name of a file, as the user's settings spell it.
  const std::string& AttachedName(PafFile file) const;

  // The number of whole records in the file: a file whose size is not a multiple of its record
  // size is used up to its last whole record.
  std::int32_t RecordCount(PafFile file) const;
  // The end-of-file test of the scans: true when record n lies past the last whole record.
  bool AtEnd(PafFile file, std::int32_t n) const { return n >= RecordCount(file); }
  // Records in INDIV2.DAT; the valid RINs are 1 to PersonCount() - 1.
  std::int32_t PersonCount() const { return RecordCount(PafFile::Indiv); }

  // Reads record n into out (which must hold RecordSize(file) bytes) and returns true. Record 0
  // and a record past the last whole record are absent: false, and out is not to be used.
  // A file that could not be read at opening is the fatal RunTimeError (disk read error) naming
  // the file.
  bool ReadRecord(PafFile file, std::int32_t n, std::span<std::uint8_t> out) const;
  // The bytes of record n, on the terms of ReadRecord but without a copy where they lie in one
  // block (RecordFile::Record): valid until the next read of the file; scratch holds
  // RecordSize(file) bytes for a record that crosses blocks. Empty for an absent record.
  // Inline where it is called, as RecordFile::Record is: the read of a mapped record is a few
  // moves, which a call would double.
  [[gnu::always_inline]] std::span<const std::uint8_t> RecordBytes(
      PafFile file, std::int32_t n, std::span<std::uint8_t> scratch) const {
    if (n < 1) return {};
    const RecordFile& records = files_[static_cast<int>(file)].records;
    // A file not found has no name of its own: RecordCount's error names the attached one.
    if (!records.IsOpen()) RecordCount(file);
    return records.Record(n, scratch);
  }
  // The NAME2.DAT text of a reference; no read for a reference of 0 or less. The record is read
  // once a run: the texts stay where they are until the files are opened again or the database
  // goes (closing keeps them, for the current person's texts that show them).
  const NameLookup& ReadName(NameRef ref) const {
    if (ref <= 0) return kAbsentName;  // most place levels are absent
    const std::size_t slot = static_cast<std::size_t>(ref);
    if (slot < names_.size() && names_[slot]) return *names_[slot];
    return ReadNameRecord(ref);
  }
  // The bytes read from the four files since they were opened.
  std::uint64_t BytesRead() const;

 private:
  struct AttachedFile {
    std::string name;  // attached name, as the settings spell it
    RecordFile records;
  };

  void ForgetNames();
  // ReadName of a reference not read yet.
  const NameLookup& ReadNameRecord(NameRef ref) const;

  std::array<AttachedFile, 4> files_;
  // The names read so far, by reference (none for a record not read yet): a report reads the
  // same few given names, surnames and places for person after person, so each NAME2.DAT
  // record is read and its texts made once. Each is held on its own, so the texts handed out
  // stay in place while the table grows.
  mutable std::vector<std::unique_ptr<NameLookup>> names_;
};

}  // namespace treeloom
