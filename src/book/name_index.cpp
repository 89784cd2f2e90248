#include "book/name_index.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/interrupt.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr std::size_t kYearWidth = 4;

// Progress rows of the sorts.
constexpr int kIndexingRow = 20;
constexpr int kIndexingColumn = 30;
constexpr int kEntryRow = 22;
constexpr int kEntryColumn = 30;
constexpr int kCountColumn = 29;
constexpr int kCountValueColumn = 48;
constexpr int kChartScanCountRow = 16;

// Collects the sorted entries, reporting each one as it is taken; an interruption ends the
// sort at any entry.
class SortedCollector {
 public:
  explicit SortedCollector(const SortProgress& progress) : progress_(progress) {
    progress_.begin();
  }
  void Take(std::string_view line) {
    CheckInterrupt();
    sorted_.push_back(line);
    progress_.line(line);
  }
  SortedIndex Finish() {
    progress_.end(static_cast<long>(sorted_.size()));
    return std::move(sorted_);
  }

 private:
  const SortProgress& progress_;
  SortedIndex sorted_;
};

// The scan's comparison key of a line differs from the line in its second character at most:
// the Book raises it, so that "Mc" followed by capitals sorts among the "MC" surnames.
unsigned char KeyChar(IndexReport report, std::string_view line, std::size_t i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (report == IndexReport::Book && i == 1 && c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c;
}

// The byte order of two lines' keys: below 0, 0 or above 0.
int CompareKeys(IndexReport report, std::string_view a, std::string_view b) {
  const std::size_t head = std::min({a.size(), b.size(), std::size_t{2}});
  for (std::size_t i = 0; i < head; ++i) {
    const unsigned char x = KeyChar(report, a, i), y = KeyChar(report, b, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.substr(head).compare(b.substr(head));
}

// The key lies strictly between "A" and "z"; its first character is the line's own.
bool WithinScanBounds(std::string_view line) {
  if (line.empty()) return false;
  const auto first = static_cast<unsigned char>(line.front());
  return (first > 'A' || (first == 'A' && line.size() > 1)) && first < 'z';
}

// The year right-aligned in its 4 columns.
std::string YearColumns(const std::string& yearText) {
  if (yearText.size() >= kYearWidth) return yearText;
  return std::string(kYearWidth - yearText.size(), ' ') + yearText;
}

}  // namespace

std::string IndexEntry(IndexReport report, const CurrentPerson& person, std::string_view number) {
  std::string entry = person.surnameText.empty() ? "_____" : person.surnameText;
  entry += ", ";
  entry += person.given1Text.empty() ? "_____ " : person.given1Text;
  entry += person.given2Text;
  if (report == IndexReport::Book) {
    const std::string birth =
        YearColumns(person.birthYearText.empty() ? "0" : person.birthYearText);
    std::string death = YearColumns(person.deathYearText.empty() ? "0" : person.deathYearText);
    if (death == "   0") death = "    ";
    entry += " (" + birth + "-" + death + ") ";
  }
  entry += number;
  return entry;
}

void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                      std::string_view anchor) {
  if (!person.given1Text.empty() && person.given1Text.front() == '[') return;
  index.Append(IndexEntry(index.report(), person, number), anchor);
}

std::string IndexAnchor(const NameIndex& index, std::string_view line) {
  return std::string(index.AnchorOf(line));
}

long CountIndexEntries(const NameIndex& index) {
  long count = 0;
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
  SortedCollector sorted(progress);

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

  std::string_view previous;
  for (int i = 0; i < n; ++i) {
    if (slots[i] == previous) continue;
    sorted.Take(slots[i]);
    previous = slots[i];
  }
  return sorted.Finish();
}

SortedIndex ScanSort(const NameIndex& index, const SortProgress& progress) {
  SortedCollector sorted(progress);

  // Each pass of the scan takes the smallest key above the last one taken, with the first line
  // that has it. Sorting the lines once by key, in entry order among equal keys, gives the same.
  // The entries are sorted by their numbers, which take a quarter of the room of their views.
  std::vector<std::uint32_t> entries;
  for (std::size_t i = 0; i < index.size(); ++i) {
    const std::string_view line = index.Line(i);
    if (IsIndexEntry(line) && WithinScanBounds(line)) entries.push_back(static_cast<std::uint32_t>(i));
  }
  const IndexReport report = index.report();
  std::stable_sort(entries.begin(), entries.end(), [&](std::uint32_t a, std::uint32_t b) {
    return CompareKeys(report, index.Line(a), index.Line(b)) < 0;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view line = index.Line(entries[i]);
    if (i == 0 || CompareKeys(report, index.Line(entries[i - 1]), line) != 0) sorted.Take(line);
  }
  return sorted.Finish();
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

bool IsIndexEntry(std::string_view line) { return line.empty() || line.front() != '_'; }

SurnameAndRest SplitAtComma(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return {line, {}};
  return {line.substr(0, comma), line.substr(comma + 1)};
}

}  // namespace treeloom
