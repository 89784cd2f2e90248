#include "book/name_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/interrupt.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr std::size_t kYearWidth = 4;
constexpr std::string_view kNoYear = "   0";

// Progress rows of the sorts.
constexpr int kIndexingRow = 20;
constexpr int kIndexingColumn = 30;
constexpr int kEntryRow = 22;
constexpr int kEntryColumn = 30;
constexpr int kCountColumn = 29;
constexpr int kCountValueColumn = 48;
constexpr int kChartScanCountRow = 16;

// Reports each sorted line as it is taken and then their number; an interruption ends the sort
// at any line.
SortedIndex Taken(SortedIndex sorted, const SortProgress& progress) {
  for (const std::string_view line : sorted) {
    CheckInterrupt();
    progress.line(line);
  }
  progress.end(static_cast<long>(sorted.size()));
  return sorted;
}

// A line's place in the scan's order. Its key differs from the line in the second character at
// most: the Book raises it, so that "Mc" followed by capitals sorts among the "MC" surnames.
// The key's first 24 bytes are held as three numbers, the first byte highest and zeros past the
// line's end: they hold the surname and most given names, so that nearly every comparison
// compares numbers only and reads no line. With the line's length beside them, two keys whose
// heads agree are ordered without reading the lines when either line ends within the head.
constexpr std::size_t kHeadWords = 3;
constexpr std::size_t kHeadBytes = kHeadWords * 8;

struct ScanKey {
  std::array<std::uint64_t, kHeadWords> head;
  std::uint32_t entry;
  std::uint32_t length;  // the line's
};

// Eight bytes as one number, the first byte highest.
std::uint64_t BigEndianWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

ScanKey MakeScanKey(IndexReport report, std::string_view line, std::uint32_t entry) {
  ScanKey key{{}, entry, static_cast<std::uint32_t>(line.size())};
  // A line as long as the head is read in place; a shorter one goes on with zeros.
  std::array<char, kHeadBytes> bytes{};
  const char* head = line.data();
  if (line.size() < kHeadBytes) {
    CopyShort(bytes.data(), line);
    head = bytes.data();
  }
  for (std::size_t w = 0; w < kHeadWords; ++w) key.head[w] = BigEndianWord(head + 8 * w);
  // The Book's key has the second character in capitals (in the first word's second byte).
  constexpr std::uint64_t kSecondByte = std::uint64_t{0xFF} << 48;
  const auto second = static_cast<char>(key.head[0] >> 48);
  if (report == IndexReport::Book && second >= 'a' && second <= 'z') {
    key.head[0] = (key.head[0] & ~kSecondByte) |
                  (static_cast<std::uint64_t>(second - ('a' - 'A')) << 48);
  }
  return key;
}

// The byte order of the tails of two lines whose heads agree and which both go on past the head.
[[gnu::noinline]] int CompareTails(const NameIndex& index, const ScanKey& a, const ScanKey& b) {
  const std::string_view x = index.Line(a.entry), y = index.Line(b.entry);
  std::size_t same = kHeadBytes;
  for (; same + 8 <= x.size() && same + 8 <= y.size(); same += 8) {
    const std::uint64_t wordX = BigEndianWord(x.data() + same),
                        wordY = BigEndianWord(y.data() + same);
    if (wordX != wordY) return wordX < wordY ? -1 : 1;
  }
  return x.substr(same).compare(y.substr(same));
}

// The byte order of two lines' keys: below 0, 0 or above 0. Where the heads agree, the keys agree
// on the bytes both lines have of the first kHeadBytes, and the rest are the lines' own bytes.
// A line that ends within the head has nothing past what its head holds, so then the heads
// agreeing leaves the shorter line first (the other goes on with zeros) or the two the same.
// The sort calls this for every comparison: it is inline, and only the rare reading of the lines
// is a call. Keys known to agree on their first words are compared from word from.
template <std::size_t from = 0>
inline int CompareKeys(const NameIndex& index, const ScanKey& a, const ScanKey& b) {
  for (std::size_t w = from; w < kHeadWords; ++w) {
    if (a.head[w] != b.head[w]) return a.head[w] < b.head[w] ? -1 : 1;
  }
  if (std::min(a.length, b.length) <= kHeadBytes) {
    return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
  }
  return CompareTails(index, a, b);
}

// The scan's order of keys: by key, and keys alike in entry order. From<w>() is the same order
// for keys that agree on their first w head words, which are not compared.
struct ScanBefore {
  const NameIndex& index;
  template <std::size_t from = 0>
  auto From() const {
    return [this](const ScanKey& a, const ScanKey& b) {
      const int order = CompareKeys<from>(index, a, b);
      return order != 0 ? order < 0 : a.entry < b.entry;
    };
  }
};

// Groups smaller than this are sorted by comparison alone.
constexpr std::size_t kSmallGroup = 256;

// Sorts keys by before, whose order is that of the heads first. The keys are first put in order
// of their heads' byte at depth (0 is the first byte) in place, in one pass of counting and one
// of exchanges; each group of one such byte is then put in order of the next byte that tells its
// keys apart, through the whole head; what is left alike is sorted by comparison. Fewer
// comparisons are made than by comparison alone, and their outcomes are easier for the
// processor to foresee, since the keys compared share their start. Entries of one surname and
// given name share most of the head, so the bytes past the first word count as much as those
// of it.
// before(a, b) for keys that agree on their first from words (ScanBefore).
template <typename Before>
void SortAlike(std::span<ScanKey> keys, std::size_t from, const Before& before) {
  switch (from) {
    case 0:
      std::sort(keys.begin(), keys.end(), before.template From<0>());
      break;
    case 1:
      std::sort(keys.begin(), keys.end(), before.template From<1>());
      break;
    case 2:
      std::sort(keys.begin(), keys.end(), before.template From<2>());
      break;
    default:
      std::sort(keys.begin(), keys.end(), before.template From<kHeadWords>());
      break;
  }
}

template <typename Before>
void SortKeys(std::span<ScanKey> keys, std::size_t depth, const Before& before) {
  if (keys.size() < kSmallGroup) {
    SortAlike(keys, depth / 8, before);
    return;
  }
  // The bytes all the keys share are passed over.
  for (; depth < kHeadBytes; depth = (depth / 8 + 1) * 8) {
    const std::size_t w = depth / 8;
    std::uint64_t differ = 0;
    for (const ScanKey& key : keys) differ |= key.head[w] ^ keys.front().head[w];
    if (differ != 0) {
      depth = std::max(depth, 8 * w + static_cast<std::size_t>(std::countl_zero(differ)) / 8);
      break;
    }
  }
  if (depth >= kHeadBytes) {
    SortAlike(keys, kHeadWords, before);
    return;
  }
  const std::size_t w = depth / 8;
  const std::size_t shift = 56 - 8 * (depth % 8);
  const auto byteOf = [w, shift](const ScanKey& key) {
    return static_cast<std::size_t>(key.head[w] >> shift) & 0xFF;
  };
  std::array<std::size_t, 256> count{};
  for (const ScanKey& key : keys) ++count[byteOf(key)];
  std::array<std::size_t, 256> start, next;
  std::size_t at = 0;
  for (std::size_t b = 0; b < 256; ++b) {
    start[b] = next[b] = at;
    at += count[b];
  }
  // Each place of a group's part is filled with a key of that group, exchanged from where it lay.
  for (std::size_t b = 0; b < 256; ++b) {
    const std::size_t end = start[b] + count[b];
    while (next[b] < end) {
      const std::size_t group = byteOf(keys[next[b]]);
      if (group == b) {
        ++next[b];
      } else {
        std::swap(keys[next[b]], keys[next[group]++]);
      }
    }
  }
  for (std::size_t b = 0; b < 256; ++b) {
    if (count[b] > 1) SortKeys(keys.subspan(start[b], count[b]), depth + 1, before);
  }
}

// The key lies strictly between "A" and "z"; its first character is the line's own.
bool WithinScanBounds(std::string_view line) {
  if (line.empty()) return false;
  const auto first = static_cast<unsigned char>(line.front());
  return (first > 'A' || (first == 'A' && line.size() > 1)) && first < 'z';
}

// The text, or in its place instead when it is empty.
std::string_view OrInstead(std::string_view text, std::string_view instead) {
  return text.empty() ? instead : text;
}

// Whether year is "   0" or the end of it: the last character first, which tells nearly every
// year apart.
bool IsNoYear(std::string_view year) {
  if (year.empty() || year.size() > kNoYear.size() || year.back() != '0') return false;
  return kNoYear.ends_with(year);
}

// The texts person's IndexEntry is made of, and its length.
struct EntryTexts {
  std::string_view surname, given1, given2, birth, death, number;  // death "" when not shown
  std::size_t size;
};

[[gnu::always_inline]] inline EntryTexts TextsOf(IndexReport report, const CurrentPerson& person,
                                                std::string_view number) {
  EntryTexts texts{OrInstead(person.surnameText, "_____"),
                   OrInstead(person.given1Text, "_____ "),
                   person.given2Text,
                   {},
                   {},
                   number,
                   0};
  texts.size = texts.surname.size() + 2 + texts.given1.size() + texts.given2.size() + number.size();
  if (report == IndexReport::Chart) return texts;
  texts.birth = OrInstead(person.birthYearText, "0");
  const std::string_view death = OrInstead(person.deathYearText, "0");
  // "   0" (or the end of it) is shown as blanks.
  if (!IsNoYear(death)) texts.death = death;
  texts.size += 2 + std::max(texts.birth.size(), kYearWidth) + 1 +
                std::max(death.size(), kYearWidth) + 2;
  return texts;
}

// Hands the parts of the entry of texts to put, in order. The BOOK's years stand right-aligned
// in their four columns (a longer year whole), their blanks a part of their own.
template <typename Put>
void PutEntry(IndexReport report, const EntryTexts& texts, const Put& put) {
  constexpr std::string_view kBlanks = "    ";
  const auto putYear = [&](std::string_view year) {
    if (year.size() < kYearWidth) put(kBlanks.substr(year.size()));
    put(year);
  };
  put(texts.surname);
  put(", ");
  put(texts.given1);
  put(texts.given2);
  if (report == IndexReport::Book) {
    put(" (");
    putYear(texts.birth);
    put("-");
    putYear(texts.death);
    put(") ");
  }
  put(texts.number);
}

// Appends person's IndexEntry to index as one line, its parts written in place.
void AppendEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                 std::string_view anchor) {
  const EntryTexts texts = TextsOf(index.report(), person, number);
  char* at = index.AppendLine(texts.size, anchor);
  PutEntry(index.report(), texts, [&at](std::string_view part) { at = CopyShort(at, part); });
}

// Whether line is the entry of texts, word for word.
bool IsEntryOf(IndexReport report, std::string_view line, const EntryTexts& texts) {
  if (line.size() != texts.size) return false;
  const char* at = line.data();
  bool same = true;
  PutEntry(report, texts, [&](std::string_view part) {
    same = same && SameShort(at, part);
    at += part.size();
  });
  return same;
}
}  // namespace

std::string IndexEntry(IndexReport report, const CurrentPerson& person, std::string_view number) {
  NameIndex index(report);
  AppendEntry(index, person, number, {});
  return std::string(index.Line(0));
}

void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                      std::string_view anchor) {
  if (!person.given1Text.empty() && person.given1Text.front() == '[') return;
  AppendEntry(index, person, number, anchor);
}

bool CountRepeatEntry(NameIndex& index, std::size_t earlier, const CurrentPerson& person,
                      std::string_view number) {
  if (earlier >= index.size() || !index.AnchorAt(earlier).empty()) return false;
  if (!person.given1Text.empty() && person.given1Text.front() == '[') return false;
  if (!IsEntryOf(index.report(), index.Line(earlier), TextsOf(index.report(), person, number))) {
    return false;
  }
  index.CountRepeatOf(earlier);
  return true;
}

std::string IndexAnchor(const NameIndex& index, std::string_view line) {
  return std::string(index.AnchorOf(line));
}

long CountIndexEntries(const NameIndex& index) {
  long count = index.Repeats();
  for (std::size_t i = 0; i < index.size(); ++i) {
    if (IsIndexEntry(index.Line(i))) ++count;
  }
  return count;
}

SortProgress ScreenSortProgress(TextScreen& screen, int countRow) {
  SortProgress progress;
  progress.begin = [&screen] {
    WriteAt(screen, kIndexingRow, kIndexingColumn, "Indexing Individuals");
    screen.LineEnd();
  };
  // Each line is shown in place of the one before; the row is written out only when the screen
  // is next read or changed, so lines sorted faster than anyone looks cost their copy alone.
  progress.line = [&screen](std::string_view line) {
    ShowWithinRow(screen, kEntryRow, kEntryColumn, line);
  };
  progress.end = [&screen, countRow](long written) {
    ClearFrom(screen, kIndexingRow, 1);
    ClearFrom(screen, kEntryRow, 1);
    WriteAt(screen, countRow, kCountColumn, "#Persons Indexed = ");
    WriteAt(screen, countRow, kCountValueColumn, std::to_string(written));
  };
  return progress;
}

SortedIndex MemorySort(const NameIndex& index, const SortProgress& progress) {
  progress.begin();

  std::array<std::string_view, kMemorySortSlots> slots;
  int n = 0;
  for (std::size_t i = 0; n < kMemorySortSlots && i < index.size(); ++i) {
    const std::string_view line = index.Line(i);
    if (IsIndexEntry(line)) slots[n++] = line;
  }

  // Shell's method with exchange passes: at each gap, passes until one exchanges nothing.
  int gap = n >= 2 ? std::max((n - 1) / 2, 1) : 0;
  while (gap > 0) {
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      for (int i = 0; i + gap < n; ++i) {
        if (slots[i] > slots[i + gap]) {
          std::swap(slots[i], slots[i + gap]);
          exchanged = true;
        }
      }
    }
    gap /= 2;
  }

  // Identical neighbours are taken once; empty lines sort first and are never taken.
  const auto first = std::find_if(slots.begin(), slots.begin() + n,
                                  [](std::string_view line) { return !line.empty(); });
  const auto last = std::unique(first, slots.begin() + n);
  SortedIndex sorted;
  for (auto line = first; line != last; ++line) sorted.push_back(*line);
  return Taken(std::move(sorted), progress);
}

SortedIndex ScanSort(NameIndex& index, const SortProgress& progress) {
  progress.begin();

  // Each pass of the scan takes the smallest key above the last one taken, with the first line
  // that has it. Sorting the lines once by key, in entry order among equal keys, gives the same.
  const IndexReport report = index.report();
  GrowingArray<ScanKey> keys;
  // The keys' room takes the kept text after them (KeepInOrder): it is made large enough for
  // the whole text, so that the text takes no block of fresh pages of its own.
  keys.Reserve(std::max(index.size(), (index.TextSize() + sizeof(ScanKey) - 1) / sizeof(ScanKey)));
  for (std::size_t i = 0; i < index.size(); ++i) {
    const std::string_view line = index.Line(i);
    if (IsIndexEntry(line) && WithinScanBounds(line)) {
      keys.push_back(MakeScanKey(report, line, static_cast<std::uint32_t>(i)));
    }
  }
  SortKeys(std::span<ScanKey>(keys.data(), keys.size()), 0, ScanBefore{index});

  // The first entry of each key, by number. The index is then rewritten in this order, into the
  // keys' room, and the sorted views take the room of the text given up: the progress and the
  // printer read the lines front to back, not all over the index's text.
  GrowingArray<std::uint32_t> firsts;
  firsts.Reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i == 0 || CompareKeys(index, keys[i - 1], keys[i]) != 0) firsts.push_back(keys[i].entry);
  }
  SortedIndex sorted =
      index.KeepInOrder(std::move(firsts), std::move(keys).Reused<char>()).Reused<std::string_view>();
  sorted.Reserve(index.size());
  for (std::size_t i = 0; i < index.size(); ++i) sorted.push_back(index.Line(i));
  return Taken(std::move(sorted), progress);
}

void BuildIndex(NameIndex& index, TextScreen& screen, const IndexPrinter& print) {
  SortedIndex sorted;
  if (CountIndexEntries(index) > kMemorySortSlots) {
    screen.ClearScreen();
    screen.WriteLine("NOT ENOUGH MEMORY FOR QUICK SORT");
    sorted = ScanSort(index, ScreenSortProgress(screen, index.report() == IndexReport::Book
                                                            ? kIndexingRow
                                                            : kChartScanCountRow));
  } else {
    sorted = MemorySort(index, ScreenSortProgress(screen, kIndexingRow));
  }
  print(sorted);
  index.Clear();
}

}  // namespace treeloom
