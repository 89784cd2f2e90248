#include "paf/chains.h"

#include <array>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "paf/byte_order.h"

namespace treeloom {
namespace {

// Remembers the records a walk has seen; Visit is false for 0 and for a record seen before.
// A record the file does not hold is left to the read that follows each visit, which gives no
// bytes for it (PafDatabase::RecordBytes): the walk ends there, with no look at the file's size.
// The first few records seen are kept in a small array searched in turn, as most chains are one
// to a few records long; those after them in a hash set, so a long chain is walked in linear
// time. The set is made only for a chain that needs it: a walk of one to a few records (tens of
// thousands of them in a report) makes and clears none.
class ChainGuard {
 public:
  bool Visit(std::int32_t n) {
    if (n < 1) return false;
    for (std::size_t i = 0; i < firstCount_; ++i) {
      if (first_[i] == n) return false;
    }
    if (firstCount_ < first_.size()) {
      first_[firstCount_++] = n;
      return true;
    }
    if (!rest_) rest_ = std::make_unique<std::unordered_set<std::int32_t>>();
    return rest_->insert(n).second;
  }

 private:
  std::array<std::int32_t, 8> first_;
  std::size_t firstCount_ = 0;
  std::unique_ptr<std::unordered_set<std::int32_t>> rest_;
};

// Walks person rin's marriages in chain order, handing each MRIN and its record to each.
template <typename Each>
void WalkPersonMarriages(const PafDatabase& db, Rin rin, Mrin firstMarriageMrin, char sex,
                         Each&& each) {
  ChainGuard guard;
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

void ChildChain(PafReader& reader, Rin firstChildRin, bool readLastChild,
                std::vector<Rin>& chain) {
  chain.clear();
  ChainGuard guard;
  std::array<std::uint8_t, kPersonRecordSize> scratch;
  for (Rin rin = firstChildRin; guard.Visit(rin);) {
    // A record the file does not hold has no bytes: it is no child, and has no next sibling.
    const std::span<const std::uint8_t> bytes = reader.db.RecordBytes(PafFile::Indiv, rin, scratch);
    if (bytes.empty()) break;
    chain.push_back(rin);
    rin = NextSiblingRin(bytes);
  }
  // Each ReadPerson writes the same values anew, so reading the last child alone leaves them
  // as reading every child in turn would.
  if (readLastChild && !chain.empty()) ReadPerson(reader, chain.back());
}

std::vector<Rin> ChildChain(PafReader& reader, Rin firstChildRin, bool readLastChild) {
  std::vector<Rin> chain;
  if (firstChildRin > 0) chain.reserve(8);  // one allocation for nearly every family
  ChildChain(reader, firstChildRin, readLastChild, chain);
  return chain;
}

namespace {

// Walks a note's records in chain order, handing each one's reference, next reference and text
// bytes to each.
template <typename Each>
void WalkNotes(const PafDatabase& db, NotesRef notesRef, Each&& each) {
  ChainGuard guard;
  std::array<std::uint8_t, kNotesRecordSize> scratch;
  for (NotesRef ref = notesRef; guard.Visit(ref);) {
    const std::span<const std::uint8_t> bytes = db.RecordBytes(PafFile::Notes, ref, scratch);
    if (bytes.empty()) break;
    const NotesRef next = ReadU16(bytes, 0);
    each(ref, next,
         std::string_view(reinterpret_cast<const char*>(bytes.data() + 2), kNoteTextSize));
    ref = next;
  }
}

}  // namespace

std::vector<NotesRecord> NotesChain(const PafDatabase& db, NotesRef notesRef) {
  std::vector<NotesRecord> chain;
  WalkNotes(db, notesRef, [&](NotesRef ref, NotesRef next, std::string_view text) {
    chain.push_back({ref, next, std::string(text)});
  });
  return chain;
}

void NotesChainTexts(const PafDatabase& db, NotesRef notesRef, std::vector<std::string>& texts) {
  std::size_t count = 0;
  WalkNotes(db, notesRef, [&](NotesRef, NotesRef, std::string_view text) {
    if (count == texts.size()) texts.emplace_back();
    texts[count++].assign(text);
  });
  texts.resize(count);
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
