#include "book/name_index.h"

#include <algorithm>
#include <array>

#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr std::string_view kLowerBound = "A";
constexpr std::string_view kUpperBound = "z";
constexpr std::size_t kYearWidth = 4;

// Progress rows of the sorts.
constexpr int kIndexingRow = 20;
constexpr int kIndexingColumn = 30;
constexpr int kEntryRow = 22;
constexpr int kEntryColumn = 30;
constexpr int kCountColumn = 29;
constexpr int kCountValueColumn = 48;
constexpr int kChartScanCountRow = 16;

// Writes sorted.$$$ anew line by line, reporting each line as it goes.
class SortedWriter {
 public:
  SortedWriter(const std::string& path, const SortProgress& progress)
      : file_(TextOutputFile::Create(path)), progress_(progress) {}
  void Write(std::string_view line) {
    file_.WriteLine(line);
    progress_.line(line);
    ++written_;
  }
  void Finish() {
    file_.Close();
    progress_.end(written_);
  }

 private:
  TextOutputFile file_;
  const SortProgress& progress_;
  long written_ = 0;
};

// The scan's comparison key: the Book raises the second character, so that "Mc" followed by
// capitals sorts among the "MC" surnames.
std::string ScanKey(IndexReport report, std::string line) {
  if (report == IndexReport::Book && line.size() >= 2 && line[1] >= 'a' && line[1] <= 'z') {
    line[1] = static_cast<char>(line[1] - 'a' + 'A');
  }
  return line;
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

void OpenIndexFiles(NameIndex& index, Console& console) {
  index.indexFile.emplace(index.indexPath);
  index.appending = TextOutputFile::Create(index.indexPath);
  index.sortedFile.emplace(index.sortedPath);
  std::optional<TextOutputFile> sorted = TextOutputFile::TryCreate(index.sortedPath);
  if (sorted) {
    sorted->Close();
  } else {
    PathNotFoundAlert(console, "Index");
  }
}

void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                      std::string_view anchor) {
  if (!person.given1Text.empty() && person.given1Text.front() == '[') return;
  std::string entry = IndexEntry(index.report, person, number);
  AppendIndexLine(index, entry);
  if (anchor.empty()) return;
  index.anchors.emplace(std::move(entry), anchor);
}

std::string IndexAnchor(const NameIndex& index, std::string_view line) {
  const auto found = index.anchors.find(std::string(line));
  return found == index.anchors.end() ? std::string() : found->second;
}

void AppendIndexLine(NameIndex& index, std::string_view line) { index.appending.WriteLine(line); }

void EndAppending(NameIndex& index) { index.appending.Close(); }

long CountIndexEntries(NameIndex& index) {
  EndAppending(index);
  TextInputFile reader = TextInputFile::Open(index.indexPath);
  long count = 0;
  for (std::string line; reader.ReadLine(line);) {
    if (IsIndexEntry(line)) ++count;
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
    ClearFrom(screen, kEntryRow, kEntryColumn);
    screen.Write(line);
  };
  progress.end = [&screen, countRow](long written) {
    ClearFrom(screen, kIndexingRow, 1);
    ClearFrom(screen, kEntryRow, 1);
    WriteAt(screen, countRow, kCountColumn, "#Persons Indexed = ");
    WriteAt(screen, countRow, kCountValueColumn, std::to_string(written));
  };
  return progress;
}

void MemorySort(NameIndex& index, const SortProgress& progress) {
  EndAppending(index);
  SortedWriter sorted(index.sortedPath, progress);
  TextInputFile reader = TextInputFile::Open(index.indexPath);
  progress.begin();

  std::array<std::string, kMemorySortSlots> slots;
  int n = 0;
  for (std::string line; n < kMemorySortSlots && reader.ReadLine(line);) {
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
    sorted.Write(slots[i]);
    previous = slots[i];
  }
  sorted.Finish();
}

void ScanSort(NameIndex& index, const SortProgress& progress) {
  EndAppending(index);
  SortedWriter sorted(index.sortedPath, progress);
  progress.begin();

  // Each pass of the scan writes the smallest key above the last one written, taking the first
  // line that has it. Sorting the keys once, in file order among equal keys, gives the same.
  // A key differs from its line in the second character at most, which is kept beside it.
  struct Keyed {
    std::string key;
    char second;
    bool first = false;  // the first line of its key
  };
  std::vector<Keyed> entries;
  TextInputFile reader = TextInputFile::Open(index.indexPath);
  for (std::string line; reader.ReadLine(line);) {
    if (!IsIndexEntry(line)) continue;
    const char second = line.size() >= 2 ? line[1] : '\0';
    std::string key = ScanKey(index.report, std::move(line));
    if (key > kLowerBound && key < kUpperBound) entries.push_back({std::move(key), second});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // Back to front, so that each key is compared with its neighbour before either is restored.
  for (std::size_t i = entries.size(); i-- > 0;) {
    entries[i].first = i == 0 || entries[i].key != entries[i - 1].key;
    if (entries[i].key.size() >= 2) entries[i].key[1] = entries[i].second;
  }
  for (const Keyed& entry : entries) {
    if (entry.first) sorted.Write(entry.key);
  }
  sorted.Finish();
}

void BuildIndex(NameIndex& index, TextScreen& screen, const IndexPrinter& print) {
  if (CountIndexEntries(index) > kMemorySortSlots) {
    screen.ClearScreen();
    screen.WriteLine("NOT ENOUGH MEMORY FOR QUICK SORT");
    ScanSort(index,
             ScreenSortProgress(
                 screen, index.report == IndexReport::Book ? kIndexingRow : kChartScanCountRow));
  } else {
    MemorySort(index, ScreenSortProgress(screen, kIndexingRow));
  }
  {
    TextInputFile sorted = TextInputFile::Open(index.sortedPath);
    print(sorted);
  }
  RemoveIndexFiles(index);
}

void RemoveIndexFiles(NameIndex& index) {
  EndAppending(index);
  if (index.sortedFile) index.sortedFile->Remove();
  if (index.indexFile) index.indexFile->Remove();
  index.sortedFile.reset();
  index.indexFile.reset();
}

bool IsIndexEntry(std::string_view line) { return line.empty() || line.front() != '_'; }

SurnameAndRest SplitAtComma(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return {line, {}};
  return {line.substr(0, comma), line.substr(comma + 1)};
}

}  // namespace treeloom
