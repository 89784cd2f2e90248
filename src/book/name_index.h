#pragma once
// The name index of the descendency chart and the BOOK. While a report runs, each name it
// enters is kept as one line in the report's own NameIndex; at the end BuildIndex sorts the
// lines (in the 800-slot table up to 800 entries, otherwise by the scan's rule) and hands them
// to the report's printer. The index lives in the memory of its run only: no file is made, so
// two runs at once never meet, nothing can be planted in its place, the reports run where no
// file may be written, and nothing is left behind at any ending.
//
// How a report uses it (only when Print Index is "Y"; the chart only off the screen):
//   NameIndex index(IndexReport::Chart);       // for the whole run, empty
//   AppendIndexEntry(index, person, number);   // each name entered; the number is a text
//   BuildIndex(index, console.screen,          // once after the body: sort, print
//              [&](const SortedIndex& sorted) { PrintChartIndex(out, sorted); });
// The BOOK writes its form feed first and prints with PrintBookIndex(sorted, writeLine).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "format/current_texts.h"
#include "format/short_copy.h"
#include "platform/text_screen.h"

namespace treeloom {

// Which report the index serves: it decides the entry's form, the scan's sort key and the row
// of the closing count.
enum class IndexReport { Book, Chart };

// MemorySort's table: 800 slots, each holding its entry whole.
inline constexpr int kMemorySortSlots = 800;

// The entry of person, with the number text last. Book: "SMITH, John Henry  (1850-1910) 23"
// (birth year "   0" and death year four blanks when unknown); Chart: "SMITH, John Henry 12".
// A missing surname is "_____", a missing given name 1 "_____ ".
std::string IndexEntry(IndexReport report, const CurrentPerson& person, std::string_view number);

// Whether a line is an index entry: a line that starts with "_" is none, and is neither
// counted, sorted nor printed.
inline bool IsIndexEntry(std::string_view line) { return line.empty() || line.front() != '_'; }

// Values of a plain type one after another in one block of malloc's memory, grown with realloc:
// a large block grows by having its pages mapped further on, with no copy and no new pages for
// the values it holds, where a vector would copy them into new pages and give the old ones
// back. The index's text grows so to a few megabytes while a report runs.
template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GrowingArray() = default;
  GrowingArray(GrowingArray&& other) noexcept
      : values_(std::exchange(other.values_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  GrowingArray& operator=(GrowingArray&& other) noexcept {
    if (this != &other) {
      std::free(values_);
      values_ = std::exchange(other.values_, nullptr);
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  ~GrowingArray() { std::free(values_); }

  std::size_t size() const { return size_; }
  T* data() { return values_; }
  const T* data() const { return values_; }
  T& operator[](std::size_t i) { return values_[i]; }
  const T& operator[](std::size_t i) const { return values_[i]; }
  const T* begin() const { return values_; }
  const T* end() const { return values_ + size_; }

  // Makes the array n values longer and returns the first of them, not set. The first block
  // is large enough to be mapped pages of its own, which take no memory until they are written
  // and grow with no copy: a block grown within the heap is copied into new pages each time.
  T* Extend(std::size_t n) {
    if (n > capacity_ - size_) {
      Reserve(std::max({size_ + n, 2 * capacity_, kFirstBlockBytes / sizeof(T)}));
    }
    T* added = values_ + size_;
    size_ += n;
    return added;
  }
  void push_back(const T& value) { *Extend(1) = value; }
  // Room for capacity values in all. An empty array whose block is too small takes a new one:
  // there is nothing to keep.
  void Reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    if (capacity > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    if (size_ == 0) {
      std::free(std::exchange(values_, nullptr));
      capacity_ = 0;
    }
    void* grown = std::realloc(values_, capacity * sizeof(T));
    if (grown == nullptr) throw std::bad_alloc();
    values_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }
  // This array's block, emptied, as the room of an array of U: memory a step of work has just
  // finished with serves the next, whose values then take no new pages.
  template <typename U>
  GrowingArray<U> Reused() && {
    GrowingArray<U> room;
    room.values_ = reinterpret_cast<U*>(std::exchange(values_, nullptr));
    room.capacity_ = capacity_ * sizeof(T) / sizeof(U);
    size_ = capacity_ = 0;
    return room;
  }

 private:
  template <typename>
  friend class GrowingArray;

  static constexpr std::size_t kFirstBlockBytes = std::size_t{256} << 10;

  T* values_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The entries of one report's index in the order they were entered, held one after another in
// one text (an index of tens of thousands of names costs little more than its characters).
class NameIndex {
 public:
  explicit NameIndex(IndexReport report) : report_(report) {}

  IndexReport report() const { return report_; }
  std::size_t size() const { return ends_.size(); }
  std::size_t TextSize() const { return text_.size(); }  // of all the lines together
  std::string_view Line(std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_.data() + start, ends_[i] - start);
  }
  // anchor, when not empty, is the link name of the paragraph the entry names (HTML form).
  void Append(std::string_view line, std::string_view anchor = {}) { AppendJoined({line}, anchor); }
  // Appends one line made of parts, one after another.
  void AppendJoined(std::initializer_list<std::string_view> parts, std::string_view anchor = {}) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    char* at = AppendLine(size, anchor);
    for (const std::string_view part : parts) at = CopyShort(at, part);
  }
  // Appends a line of size bytes, not yet set, and returns where they go: the caller writes
  // them all there, before the index is used again.
  char* AppendLine(std::size_t size, std::string_view anchor = {}) {
    if (size > UINT32_MAX - text_.size()) throw std::length_error("name index");
    char* at = text_.Extend(size);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    if (!anchor.empty()) {
      anchors_.resize(ends_.size() - 1);
      anchors_.emplace_back(anchor);
    }
    return at;
  }
  // Counts line earlier as entered once more, without a line of its own: the sorts take a text
  // once however often it is entered, and the count of the entries (CountIndexEntries) is all
  // that changes.
  void CountRepeatOf(std::size_t earlier) {
    if (IsIndexEntry(Line(earlier))) ++repeats_;
  }
  // The number of index entries (IsIndexEntry) counted again by CountRepeatOf.
  long Repeats() const { return repeats_; }
  // The anchor line entry was entered with, or "".
  std::string_view AnchorAt(std::size_t entry) const {
    return entry < anchors_.size() ? std::string_view(anchors_[entry]) : std::string_view();
  }
  // The anchor of the entry that line (a view of one of this index's lines, as the sorts hand
  // them on) is, or "".
  std::string_view AnchorOf(std::string_view line) const {
    const std::less<const char*> before;
    const char* start = text_.data();
    if (line.empty() || before(line.data(), start) || !before(line.data(), start + text_.size()))
      return {};
    const auto offset = static_cast<std::size_t>(line.data() - start);
    const auto entry = static_cast<std::size_t>(
        std::upper_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
    return AnchorAt(entry);
  }
  // Keeps only the entries numbered in order, each at most once, in that order, with their
  // anchors. A sort leaves its result so, for the lines to be read front to back. The kept text
  // is written into room, memory the caller has finished with (it grows where it is too small),
  // and the order, read front to back, is overwritten with the entries' ends: the rewriting
  // takes no new pages. The room of the text given up is handed back, for the same use.
  GrowingArray<char> KeepInOrder(GrowingArray<std::uint32_t> order, GrowingArray<char> room) {
    constexpr std::size_t kReadAhead = 16;  // entries asked of the memory before they are read
    std::size_t keptSize = 0;
    for (const std::uint32_t entry : order) keptSize += Line(entry).size();
    GrowingArray<char> text = std::move(room).Reused<char>();
    text.Reserve(keptSize);
    std::vector<std::string> anchors;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i + kReadAhead < order.size()) __builtin_prefetch(Line(order[i + kReadAhead]).data());
      const std::uint32_t entry = order[i];
      const std::string_view line = Line(entry);
      CopyLine(text.Extend(line.size()), line);
      order[i] = static_cast<std::uint32_t>(text.size());
      if (entry < anchors_.size() && !anchors_[entry].empty()) {
        anchors.resize(i);
        anchors.push_back(std::move(anchors_[entry]));
      }
    }
    std::swap(text_, text);
    ends_ = std::move(order);
    anchors_ = std::move(anchors);
    return std::move(text).Reused<char>();
  }
  // Forgets every entry and gives back their room (BuildIndex does it when the index is printed).
  void Clear() {
    text_ = GrowingArray<char>();
    ends_ = GrowingArray<std::uint32_t>();
    anchors_ = std::vector<std::string>();
    repeats_ = 0;
  }

 private:
  // Copies a line: one of up to 64 bytes (nearly every entry) in four moves at most, with no
  // call to the C library.
  static void CopyLine(char* to, std::string_view line) {
    const std::size_t n = line.size();
    if (n <= 32 || n > 64) {
      if (n <= 32) {
        CopyShort(to, line);
      } else {
        std::memcpy(to, line.data(), n);
      }
      return;
    }
    CopyShort(to, line.substr(0, 32));
    CopyShort(to + n - 32, line.substr(n - 32));
  }

  IndexReport report_;
  GrowingArray<char> text_;
  GrowingArray<std::uint32_t> ends_;  // where each entry ends in text_
  std::vector<std::string> anchors_;  // by entry; shorter when the last entries have none
  long repeats_ = 0;  // entries counted again by CountRepeatOf
};

// The sorted entries as the printers read them; they point into the NameIndex they came from.
using SortedIndex = GrowingArray<std::string_view>;

// The link target of a sorted entry, or nothing ("").
using IndexTarget = std::function<std::string(std::string_view line)>;

// Appends person's IndexEntry as the next line, unless given name 1 begins with "[" (the
// "[Son] " and "[Daughter] " of an unnamed child). anchor, when not empty, names the paragraph
// the entry leads to (IndexAnchor).
void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                      std::string_view anchor = {});
// When person's entry with number (as AppendIndexEntry would append it, without an anchor)
// repeats line earlier of index word for word, counts it there (NameIndex::CountRepeatOf) and
// returns true; else changes nothing. The entry need not be made to be told apart.
bool CountRepeatEntry(NameIndex& index, std::size_t earlier, const CurrentPerson& person,
                      std::string_view number);
// The anchor the sorted entry was entered with, or "".
std::string IndexAnchor(const NameIndex& index, std::string_view line);

// The number of lines that are index entries (IsIndexEntry), the repeats taken back among them,
// however many there are (a 16-bit count would wrap and send a long index to the 800-slot table).
long CountIndexEntries(const NameIndex& index);
// What a sort reports while it works: its start, each line as it is taken and, at the end, the
// number of lines taken. Each does nothing unless the caller sets it.
struct SortProgress {
  std::function<void()> begin = [] {};
  std::function<void(std::string_view line)> line = [](std::string_view) {};
  std::function<void(long written)> end = [](long) {};
};
// The progress on the screen: "Indexing Individuals" on row 20, each line on row 22, then
// "#Persons Indexed = " and the count on countRow.
SortProgress ScreenSortProgress(TextScreen& screen, int countRow);

// The entries in byte order through the 800-slot table, each kept whole, identical
// neighbours kept once.
SortedIndex MemorySort(const NameIndex& index, const SortProgress& progress);
// The scan's result: each key strictly between "A" and "z" once, in byte order, with the first
// entry that has it, whole. The key is the entry itself, for the Book with its second character
// in capitals (so "McDONALD" goes among the "MC" names). The index is left holding just those
// entries, in that order (KeepInOrder), and the sorted views are its lines.
SortedIndex ScanSort(NameIndex& index, const SortProgress& progress);

// The report's index layout, reading the sorted entries.
using IndexPrinter = std::function<void(const SortedIndex& sorted)>;
// Counts, sorts (ScanSort after "NOT ENOUGH MEMORY FOR QUICK SORT" above 800 entries) with its
// progress on the screen (the count on row 20, on row 16 for the chart's scan), prints through
// print, then forgets the entries.
void BuildIndex(NameIndex& index, TextScreen& screen, const IndexPrinter& print);

// A sorted entry split at its first ",": the surname before it and the rest after it (starting
// with the blank that follows the comma). A line without a comma is all surname.
struct SurnameAndRest {
  std::string_view surname;
  std::string_view rest;
  bool follows = false;  // split after the surname before (SplitAfterSurname)
};
// Inline: the printers split every line they print.
inline SurnameAndRest SplitAtComma(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return {line, {}};
  return {line.substr(0, comma), line.substr(comma + 1)};
}
// The same for a line of the sorted index, whose entries of one surname follow each other: a
// line that begins with surnameBefore (a surname split before, so without a comma) and its
// comma is split there, with no look for the comma, and its surname is surnameBefore itself.
inline SurnameAndRest SplitAfterSurname(std::string_view line, std::string_view surnameBefore) {
  if (line.size() > surnameBefore.size() && line[surnameBefore.size()] == ',' &&
      SameShort(line.data(), surnameBefore)) {
    return {surnameBefore, line.substr(surnameBefore.size() + 1), true};
  }
  return SplitAtComma(line);
}

}  // namespace treeloom
