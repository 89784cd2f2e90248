#include "paf/chains.h"

#include <array>
#include <cstring>
#include <unordered_set>

#include "paf/byte_order.h"

namespace treeloom {
namespace {

// Remembers the records a walk has seen; Visit is false for 0, for a record the file does not
// hold, and for a record seen before.
// A chain that starts at 0 reads nothing, not even the file's size. The first few records seen
// are kept in a small array searched in turn, as most chains are one to a few records long;
// those after them in a hash set, so a long chain is walked in linear time.
class ChainGuard {
 public:
  ChainGuard(const PafDatabase& db, PafFile file) : db_(db), file_(file) {}
  bool Visit(std::int32_t n) {
    if (n < 1) return false;
    if (count_ < 0) count_ = db_.RecordCount(file_);
    if (n >= count_) return false;
    for (std::size_t i = 0; i < firstCount_; ++i) {
      if (first_[i] == n) return false;
    }
    if (firstCount_ < first_.size()) {
      first_[firstCount_++] = n;
      return true;
    }
    return rest_.insert(n).second;
  }

 private:
  const PafDatabase& db_;
  PafFile file_;
  std::int32_t count_ = -1;
  std::array<std::int32_t, 8> first_{};
  std::size_t firstCount_ = 0;
  std::unordered_set<std::int32_t> rest_;
};

// Walks person rin's marriages in chain order, handing each MRIN and its record to each.
template <typename Each>
void WalkPersonMarriages(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin, char sex,
                         Each&& each) {
  ChainGuard guard(db, PafFile::Marr);
  std::array<std::uint8_t, kMarriageRecordSize> scratch;
  for (Mrin mrin = firstMarriageMrin; guard.Visit(mrin);) {
    const std::span<const std::uint8_t> bytes = db.RecordBytes(PafFile::Marr, mrin, scratch);
    if (bytes.empty()) break;
    const MarriageRecord marriage = DecodeMarriage(bytes);
    each(mrin, marriage);
    mrin = IsHusbandIn(marriage, rin, sex) ? marriage.husbandNextMrin : marriage.wifeNextMrin;
  }
}

}  // namespace

bool IsHusbandIn(const MarriageRecord& marriage, Rin rin, char sex) {
  if (sex == 'M') return true;
  if (sex == 'F') return false;
  return marriage.husbandRin == rin;
}

Rin SpouseIn(const MarriageRecord& marriage, Rin rin, char sex) {
  return IsHusbandIn(marriage, rin, sex) ? marriage.wifeRin : marriage.husbandRin;
}

std::vector<Mrin> PersonMarriageChain(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin,
                                      char sex) {
  std::vector<Mrin> chain;
  if (firstMarriageMrin > 0) chain.reserve(4);  // one allocation for nearly every person
  WalkPersonMarriages(db, rin, firstMarriageMrin, sex,
                      [&](Mrin mrin, const MarriageRecord&) { chain.push_back(mrin); });
  return chain;
}

void PersonMarriageChain(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin, char sex,
                         std::vector<ChainMarriage>& chain) {
  chain.clear();
  WalkPersonMarriages(db, rin, firstMarriageMrin, sex,
                      [&](Mrin mrin, const MarriageRecord& marriage) {
                        chain.push_back({mrin, marriage});
                      });
}

std::vector<Rin> ChildChain(PafReader& reader, Rin firstChildRin, bool readLastChild) {
  std::vector<Rin> chain;
  if (firstChildRin > 0) chain.reserve(8);  // one allocation for nearly every family
  ChainGuard guard(reader.db, PafFile::Indiv);
  std::array<std::uint8_t, kPersonRecordSize> scratch;
  for (Rin rin = firstChildRin; guard.Visit(rin);) {
    chain.push_back(rin);
    // A record that cannot be read has no bytes: no next sibling.
    rin = NextSiblingRin(reader.db.RecordBytes(PafFile::Indiv, rin, scratch));
  }
  // Each ReadPerson writes the same values anew, so reading the last child alone leaves them
  // as reading every child in turn would.
  if (readLastChild && !chain.empty()) ReadPerson(reader, chain.back());
  return chain;
}

std::vector<NotesRecord> NotesChain(const PafDatabase& db, NotesRef notesRef) {
  std::vector<NotesRecord> chain;
  ChainGuard guard(db, PafFile::Notes);
  std::array<std::uint8_t, kNotesRecordSize> scratch;
  for (NotesRef ref = notesRef; guard.Visit(ref);) {
    const std::span<const std::uint8_t> bytes = db.RecordBytes(PafFile::Notes, ref, scratch);
    if (bytes.empty()) break;
    NotesRecord record;
    record.ref = ref;
    record.nextNotesRef = ReadU16(bytes, 0);
    record.noteText.assign(reinterpret_cast<const char*>(bytes.data() + 2), kNoteTextSize);
    ref = record.nextNotesRef;
    chain.push_back(std::move(record));
  }
  return chain;
}

std::size_t NextNoteSeparator(std::string_view text, std::size_t from) {
  if (from >= text.size()) return text.size();
  const char* begin = text.data() + from;
  const std::size_t length = text.size() - from;
  // Lines end at a 0 far more often than at a 1: the 1 is looked for only before the first 0.
  const void* zero = std::memchr(begin, 0, length);
  const std::size_t beforeZero =
      zero == nullptr ? length : static_cast<std::size_t>(static_cast<const char*>(zero) - begin);
  const void* one = std::memchr(begin, 1, beforeZero);
  return from + (one == nullptr ? beforeZero
                                : static_cast<std::size_t>(static_cast<const char*>(one) - begin));
}

}  // namespace treeloom
