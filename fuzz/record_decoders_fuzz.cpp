// The record decoders on any bytes: every INDIV2.DAT and MARR2.DAT record of a packed run (the
// last one cut short too), the packed dates at every offset of its start, and, on the database
// written from the run, the reads and the walks along the links (notes, marriages, children), which
// must end and visit no record twice.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "format/dates.h"
#include "format/packed_date.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/packed_run.h"
#include "fuzz/scratch_dir.h"
#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "paf/records.h"

namespace treeloom::fuzz {
namespace {

// The walks are linear in the records, but a large file times that many walks is not.
constexpr std::int32_t kMaxWalks = 128;
// The packed dates are tried at every offset of the start of the input.
constexpr std::size_t kDateBytes = 512;

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <typename T>
void CheckDistinct(const std::vector<T>& chain, const char* what) {
  Check(std::set<T>(chain.begin(), chain.end()).size() == chain.size(), what);
}

void DecodeDates(std::span<const std::uint8_t> bytes) {
  bytes = bytes.first(std::min(bytes.size(), kDateBytes));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto window = bytes.subspan(at, std::min<std::size_t>(4, bytes.size() - at));
    const PackedDate date = DecomposeDate(window);
    Check(date.year >= 0 && date.year <= 4095 && date.month >= 0 && date.month <= 31 &&
              date.day >= 0 && date.day <= 31 && date.qualifier >= 0 && date.qualifier <= 3 &&
              date.dualYearOffset >= 0 && date.dualYearOffset <= 255,
          "a packed date part lies outside its range");
    std::string dateText, yearText;
    for (const Variant variant : {Variant::Book, Variant::Reports}) {
      DecodeDate(window, variant, "about ", dateText);
      DecodeYearText(window, variant, yearText);
      Check(dateText.size() <= DateTextWidth(variant), "a date text is too wide");
      Check(variant != Variant::Book || yearText.size() == 4,
            "a year text of the BOOK is not 4 columns");
    }
  }
}

void DecodeRecords(const PackedRun& run) {
  CurrentPerson person;
  const auto indiv = Bytes(run.files.indiv2);
  for (std::size_t at = 0; at < indiv.size(); at += kPersonRecordSize) {
    const auto record = indiv.subspan(at, std::min(kPersonRecordSize, indiv.size() - at));
    DecodePerson(record, Variant::Reports, person);
    DecodePerson(record, Variant::Book, person);
  }
  const auto marr = Bytes(run.files.marr2);
  for (std::size_t at = 0; at < marr.size(); at += kMarriageRecordSize) {
    DecodeMarriage(marr.subspan(at, std::min(kMarriageRecordSize, marr.size() - at)));
  }
}

void WalkDatabase(const PackedRun& run) {
  const std::string dir = ScratchDir() + "data/";
  std::filesystem::create_directories(dir);
  pafwriter::WritePafFiles(run.files, dir);
  PafDatabase db;
  db.Assign(dir);
  db.Open();
  CurrentPerson person;
  CurrentMarriage marriage;
  ReaderTexts texts;
  texts.capitalizeSurnames = (run.options & option::kNoCapitals) == 0;
  texts.surnameFirstOn = (run.options & option::kSurnameFirst) != 0;
  PafReader reader{db, texts, Variant::Reports, person, marriage};

  for (Rin rin = 1; rin < std::min(db.PersonCount(), kMaxWalks); ++rin) {
    const PersonRecord record = LoadPerson(reader, rin);
    const std::vector<NotesRecord> notes = NotesChain(db, record.notesRef);
    std::vector<NotesRef> refs;
    for (const NotesRecord& note : notes) {
      Check(note.noteText.size() == kNoteTextSize, "a note record is not 254 text bytes");
      refs.push_back(note.ref);
    }
    CheckDistinct(refs, "a notes chain visits a record twice");
    const char sex = person.sexLetter.empty() ? 0 : person.sexLetter[0];
    CheckDistinct(PersonMarriageChain(db, rin, record.firstMarriageMrin, sex),
                  "a marriage chain visits a record twice");
  }
  for (Mrin mrin = 1; mrin < std::min(db.RecordCount(PafFile::Marr), kMaxWalks); ++mrin) {
    const MarriageRecord marriageRecord = ReadMarriage(reader, mrin);
    LoadMarriageTexts(reader, marriageRecord);
    CheckDistinct(ChildChain(reader, marriageRecord.firstChildRin),
                  "a children chain visits a record twice");
  }
  db.Close();
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom::fuzz;
  const std::span<const std::uint8_t> bytes(data, size);
  DecodeDates(bytes);
  const PackedRun run = UnpackRun(bytes);
  DecodeRecords(run);
  WalkDatabase(run);
  return 0;
}
