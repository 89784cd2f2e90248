#include "book/name_index.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/run_time_error.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

using FileHandle = std::unique_ptr<std::FILE, NameIndex::Closer>;

constexpr std::string_view kLineEnd = "\r\n";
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

// The run-time error number of a temporary file that could not be created or deleted.
int FileErrorNumber(int error) {
  if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR) {
    return io_error::kAccessDenied;
  }
  if (error == ENOENT || error == ENOTDIR) return io_error::kPathNotFound;
  return io_error::kDiskWrite;
}

FileHandle TryCreate(const std::string& path) { return FileHandle(std::fopen(path.c_str(), "wb")); }

FileHandle Create(const std::string& path) {
  FileHandle file = TryCreate(path);
  if (!file) throw RunTimeError(FileErrorNumber(errno), "creating", path);
  return file;
}

void WriteLineTo(std::FILE* file, const std::string& path, std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
      std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), file) != kLineEnd.size()) {
    throw RunTimeError(io_error::kDiskWrite, "writing", path);
  }
}

// Closes a file written to; a failed flush is a failed write.
void CloseWritten(FileHandle& file, const std::string& path) {
  if (!file) return;
  if (std::fclose(file.release()) != 0) throw RunTimeError(io_error::kDiskWrite, "writing", path);
}

void Delete(const std::string& path) {
  if (std::remove(path.c_str()) != 0) throw RunTimeError(FileErrorNumber(errno), "deleting", path);
}

// Writes sorted.$$$ line by line, showing each line as it goes.
class SortedWriter {
 public:
  SortedWriter(const std::string& path, TextScreen& screen)
      : path_(path), file_(Create(path)), screen_(screen) {}
  void Write(std::string_view line) {
    WriteLineTo(file_.get(), path_, line);
    ClearFrom(screen_, kEntryRow, kEntryColumn);
    screen_.Write(line);
    ++written_;
  }
  long Finish() {
    CloseWritten(file_, path_);
    return written_;
  }

 private:
  const std::string& path_;
  FileHandle file_;
  TextScreen& screen_;
  long written_ = 0;
};

void ShowIndexing(TextScreen& screen) {
  WriteAt(screen, kIndexingRow, kIndexingColumn, "Indexing Individuals");
  screen.LineEnd();
}

void ShowCount(TextScreen& screen, int row, long count) {
  ClearFrom(screen, kIndexingRow, 1);
  ClearFrom(screen, kEntryRow, 1);
  WriteAt(screen, row, kCountColumn, "#Persons Indexed = ");
  WriteAt(screen, row, kCountValueColumn, std::to_string(count));
}

bool Countable(std::string_view line) { return line.empty() || line.front() != '_'; }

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

IndexLineReader::IndexLineReader(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "rb")) {
  if (!file_) throw RunTimeError(io_error::kFileNotFound, "reading", path_);
}

bool IndexLineReader::Next(std::string& line) {
  line.clear();
  std::array<char, 256> buffer;
  bool any = false;
  while (std::fgets(buffer.data(), buffer.size(), file_.get()) != nullptr) {
    any = true;
    line += buffer.data();
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
  }
  if (std::ferror(file_.get())) throw RunTimeError(io_error::kDiskRead, "reading", path_);
  return any;
}

NameIndex::~NameIndex() {
  appending.reset();
  if (!filesCreated) return;
  std::remove(sortedPath.c_str());
  std::remove(indexPath.c_str());
}

void OpenIndexFiles(NameIndex& index, Console& console) {
  index.appending = Create(index.indexPath);
  index.filesCreated = true;
  if (!TryCreate(index.sortedPath)) PathNotFoundAlert(console, "Index");
}

void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number) {
  if (!person.given1Text.empty() && person.given1Text.front() == '[') return;
  AppendIndexLine(index, IndexEntry(index.report, person, number));
}

void AppendIndexLine(NameIndex& index, std::string_view line) {
  if (!index.appending) throw RunTimeError(io_error::kFileNotOpen, "writing", index.indexPath);
  WriteLineTo(index.appending.get(), index.indexPath, line);
}

void EndAppending(NameIndex& index) { CloseWritten(index.appending, index.indexPath); }

long CountIndexEntries(NameIndex& index) {
  EndAppending(index);
  IndexLineReader reader(index.indexPath);
  long count = 0;
  for (std::string line; reader.Next(line);) {
    if (Countable(line)) ++count;
  }
  return count;
}

void MemorySort(NameIndex& index, TextScreen& screen) {
  EndAppending(index);
  SortedWriter sorted(index.sortedPath, screen);
  IndexLineReader reader(index.indexPath);
  ShowIndexing(screen);

  std::array<std::string, kMemorySortSlots> slots;
  int n = 0;
  for (std::string line; n < kMemorySortSlots && reader.Next(line);) {
    if (Countable(line)) slots[n++] = line.substr(0, kMemorySortSlotWidth);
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
  ShowCount(screen, kIndexingRow, sorted.Finish());
}

void ScanSort(NameIndex& index, TextScreen& screen) {
  EndAppending(index);
  SortedWriter sorted(index.sortedPath, screen);
  ShowIndexing(screen);

  // Each pass of the scan writes the smallest key above the last one written, taking the first
  // line that has it. Sorting the keys once, in file order among equal keys, gives the same.
  struct Keyed {
    std::string key;
    std::string line;
  };
  std::vector<Keyed> entries;
  IndexLineReader reader(index.indexPath);
  for (std::string line; reader.Next(line);) {
    if (!Countable(line)) continue;
    std::string key = ScanKey(index.report, line);
    if (key > kLowerBound && key < kUpperBound) entries.push_back({std::move(key), line});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].key != entries[i - 1].key) sorted.Write(entries[i].line);
  }
  const long written = sorted.Finish();
  ShowCount(screen, index.report == IndexReport::Book ? kIndexingRow : kChartScanCountRow, written);
}

void BuildIndex(NameIndex& index, TextScreen& screen, const IndexPrinter& print) {
  if (CountIndexEntries(index) > kMemorySortSlots) {
    screen.ClearScreen();
    screen.WriteLine("NOT ENOUGH MEMORY FOR QUICK SORT");
    ScanSort(index, screen);
  } else {
    MemorySort(index, screen);
  }
  {
    IndexLineReader sorted(index.sortedPath);
    print(sorted);
  }
  RemoveIndexFiles(index);
}

void RemoveIndexFiles(NameIndex& index) {
  EndAppending(index);
  Delete(index.sortedPath);
  Delete(index.indexPath);
  index.filesCreated = false;
}

SurnameAndRest SplitAtComma(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return {line, {}};
  return {line.substr(0, comma), line.substr(comma + 1)};
}

}  // namespace treeloom
