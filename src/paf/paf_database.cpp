#include "paf/paf_database.h"

#include <climits>
#include <cstring>
#include <optional>

#include "format/names.h"
#include "format/places.h"
#include "platform/os_files.h"
#include "platform/run_time_error.h"

namespace treeloom {

const char* PafFileName(PafFile file) {
  switch (file) {
    case PafFile::Name: return "NAME2.DAT";
    case PafFile::Indiv: return "INDIV2.DAT";
    case PafFile::Notes: return "NOTES2.DAT";
    case PafFile::Marr: return "MARR2.DAT";
  }
  return "";
}

std::size_t RecordSize(PafFile file) {
  switch (file) {
    case PafFile::Name: return kNameRecordSize;
    case PafFile::Indiv: return kPersonRecordSize;
    case PafFile::Notes: return kNotesRecordSize;
    case PafFile::Marr: return kMarriageRecordSize;
  }
  return 1;
}

namespace {

// How a file is read, and the blocks a run keeps of it. A report reads a person's notes once,
// where his entry is written, and the walks take persons in about the order of the file: the
// last 32 blocks (128 KB) of NOTES2.DAT serve them, where the whole file would be held for
// nothing. The other files are read again and again, all over (parents, spouses, children):
// they are mapped, and their records read where the system's file cache holds them.
std::size_t KeptBlocks(PafFile file) { return file == PafFile::Notes ? 32 : 0; }
RecordFile::Access AccessOf(PafFile file) {
  return file == PafFile::Notes ? RecordFile::Access::Blocks : RecordFile::Access::Mapped;
}

// Records reach one another, and the user reaches them, by 16-bit numbers (0 to 65535): a file
// claiming more records holds nothing more that can be read.
constexpr std::int64_t kReachableRecords = 65536;

}  // namespace

PafDatabase::~PafDatabase() { Close(); }

void PafDatabase::Assign(const std::string& dataDirectory) {
  for (PafFile file : kPafFiles) {
    files_[static_cast<int>(file)].name = dataDirectory + PafFileName(file);
  }
}

void PafDatabase::Open() {
  ForgetNames();
  for (PafFile file : kPafFiles) {
    AttachedFile& f = files_[static_cast<int>(file)];
    f.records = RecordFile();
    if (f.name.empty()) continue;
    // A file that is not found stays closed; a read names it by its attached name.
    std::optional<std::string> path = FindFileIgnoringCase(ToOsPath(f.name));
    if (path) {
      f.records = RecordFile::OpenForReading(*path, RecordSize(file), KeptBlocks(file),
                                             kReachableRecords, AccessOf(file));
    }
  }
}

void PafDatabase::Close() {
  for (AttachedFile& f : files_) f.records = RecordFile();
}

bool PafDatabase::IsOpen(PafFile file) const {
  return files_[static_cast<int>(file)].records.IsOpen();
}

const std::string& PafDatabase::AttachedName(PafFile file) const {
  return files_[static_cast<int>(file)].name;
}

std::int32_t PafDatabase::RecordCount(PafFile file) const {
  const RecordFile& f = files_[static_cast<int>(file)].records;
  if (!f.IsOpen()) {
    throw RunTimeError(io_error::kFileNotOpen, "reading",
                       ToOsPath(files_[static_cast<int>(file)].name));
  }
  const std::int64_t count = f.RecordCount();
  return count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
}

bool PafDatabase::ReadRecord(PafFile file, std::int32_t n, std::span<std::uint8_t> out) const {
  const std::span<const std::uint8_t> bytes = RecordBytes(file, n, out);
  if (bytes.empty()) return false;
  if (bytes.data() != out.data()) std::memcpy(out.data(), bytes.data(), bytes.size());
  return true;
}

std::uint64_t PafDatabase::BytesRead() const {
  std::uint64_t bytes = 0;
  for (const AttachedFile& f : files_) bytes += f.records.BytesRead();
  return bytes;
}

void PafDatabase::ForgetNames() { names_.clear(); }

const NameLookup& PafDatabase::ReadNameRecord(NameRef ref) const {
  std::uint8_t record[kNameRecordSize];
  // Only references inside the file are kept, so the table is never larger than the file.
  if (!ReadRecord(PafFile::Name, ref, record)) return kAbsentName;
  const char* text = reinterpret_cast<const char*>(record + 2);
  const void* nul = std::memchr(text, 0, kNameTextSize);
  // A field without a NUL byte holds a text of all 17 characters.
  const std::size_t length =
      nul == nullptr ? kNameTextSize : static_cast<std::size_t>(static_cast<const char*>(nul) - text);
  auto name = std::make_unique<NameLookup>();
  name->text.assign(text, length);
  name->length = static_cast<int>(length);
  if (length > 0) {
    name->givenText = name->text + ' ';
    name->surnameTexts = {SurnameText(name->text, false), SurnameText(name->text, true)};
  }
  name->placeText = name->text;
  MarkUncertainPlace(name->placeText);
  const std::size_t slot = static_cast<std::size_t>(ref);
  if (slot >= names_.size()) names_.resize(slot + 1);
  names_[slot] = std::move(name);
  return *names_[slot];
}

}  // namespace treeloom
