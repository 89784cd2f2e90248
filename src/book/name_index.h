#pragma once
// The name index of the descendency chart and the BOOK. While a report runs, each name it
// enters is appended as one line to index.$$$; at the end BuildIndex sorts the lines into
// sorted.$$$ (in memory up to 800 entries, otherwise by the scan's rule), hands them to the
// report's printer and deletes both files. Both files lie in the program directory.
//
// How a report uses it (only when Print Index is "Y"; the chart only off the screen):
//   NameIndex index(IndexReport::Chart, copy.derived);  // for the whole run; creates nothing
//   OpenIndexFiles(index, console);            // at the start: both files created empty
//   AppendIndexEntry(index, person, number);   // each name entered; the number is a text
//   BuildIndex(index, console.screen,          // once after the body: sort, print, delete
//              [&](TextInputFile& sorted) { PrintChartIndex(out, sorted); });
// The BOOK writes its form feed first and prints with PrintBookIndex(sorted, writeLine).
// After BuildIndex neither file exists. A run that ends without BuildIndex (no family chosen,
// a fatal error unwinding) loses both files when its NameIndex goes out of scope.
// A failure to create, reopen, read, write or delete either file is the fatal RunTimeError,
// except that sorted.$$$ failing at OpenIndexFiles shows the "Index" alert and the run goes on.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "config/settings.h"
#include "format/current_texts.h"
#include "platform/console.h"
#include "platform/temporary_file.h"
#include "platform/text_files.h"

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

// The run state of one report's index: which report, the two files and the appending.
struct NameIndex {
  NameIndex(IndexReport report, std::string indexPath, std::string sortedPath)
      : report(report), indexPath(std::move(indexPath)), sortedPath(std::move(sortedPath)) {}
  NameIndex(IndexReport report, const DerivedSettings& derived)
      : NameIndex(report, derived.indexPath, derived.sortedPath) {}

  IndexReport report;
  std::string indexPath;
  std::string sortedPath;
  // Owned from OpenIndexFiles until RemoveIndexFiles; removed with the index otherwise.
  std::optional<TemporaryFile> indexFile, sortedFile;
  TextOutputFile appending;  // index.$$$ from OpenIndexFiles to the count
  // The link name of the paragraph each entry names, for the HTML form: the first one an entry
  // was written with, under the entry as it stands.
  std::unordered_map<std::string, std::string> anchors;
};

// The link target of a line of sorted.$$$, or nothing ("").
using IndexTarget = std::function<std::string(std::string_view line)>;

// Creates index.$$$ (a failure is fatal) and sorted.$$$ (a failure shows the "Index" alert)
// empty, truncating files left by an earlier run, and keeps index.$$$ open for appending.
void OpenIndexFiles(NameIndex& index, Console& console);
// Appends person's IndexEntry as the next line of index.$$$, unless given name 1 begins with
// "[" (the "[Son] " and "[Daughter] " of an unnamed child).
// anchor, when not empty, names the paragraph the entry leads to (IndexAnchor).
void AppendIndexEntry(NameIndex& index, const CurrentPerson& person, std::string_view number,
                      std::string_view anchor = {});
// The anchor the line of sorted.$$$ was entered with, or "".
std::string IndexAnchor(const NameIndex& index, std::string_view line);
// Appends one line as it stands.
void AppendIndexLine(NameIndex& index, std::string_view line);
// Ends the appending: index.$$$ is flushed and closed (CountIndexEntries does it first).
void EndAppending(NameIndex& index);

// The number of lines of index.$$$ that are index entries (IsIndexEntry), however many there are
// (a 16-bit count would wrap and send a long index to the 800-slot table).
long CountIndexEntries(NameIndex& index);
// What a sort reports while it works: its start, each line as it is written to sorted.$$$ and,
// at the end, the number of lines written. Each does nothing unless the caller sets it.
struct SortProgress {
  std::function<void()> begin = [] {};
  std::function<void(std::string_view line)> line = [](std::string_view) {};
  std::function<void(long written)> end = [](long) {};
};
// The progress on the screen: "Indexing Individuals" on row 20, each line on row 22, then
// "#Persons Indexed = " and the count on countRow.
SortProgress ScreenSortProgress(TextScreen& screen, int countRow);

// Sorts the entries of index.$$$ into sorted.$$$ in byte order through the 800-slot table,
// each kept whole, identical neighbours written once.
void MemorySort(NameIndex& index, const SortProgress& progress);
// The scan's result: each key strictly between "A" and "z" once, in byte order, with the
// first line of index.$$$ that has it, written whole. The key is the line itself, for the
// Book with its second character in capitals (so "McDONALD" goes among the "MC" names).
void ScanSort(NameIndex& index, const SortProgress& progress);

// The report's index layout, reading sorted.$$$.
using IndexPrinter = std::function<void(TextInputFile& sorted)>;
// Counts, sorts (ScanSort after "NOT ENOUGH MEMORY FOR QUICK SORT" above 800 entries) with its
// progress on the screen (the count on row 20, on row 16 for the chart's scan), prints through
// print, then deletes sorted.$$$ and index.$$$.
void BuildIndex(NameIndex& index, TextScreen& screen, const IndexPrinter& print);
// Closes and deletes sorted.$$$, then index.$$$.
void RemoveIndexFiles(NameIndex& index);

// A line of sorted.$$$ split at its first ",": the surname before it and the rest after it
// (starting with the blank that follows the comma). A line without a comma is all surname.
struct SurnameAndRest {
  std::string_view surname;
  std::string_view rest;
};
SurnameAndRest SplitAtComma(std::string_view line);

// Whether a line of index.$$$ or sorted.$$$ is an index entry: a line that starts with "_" is
// none, and is neither counted, sorted nor printed.
bool IsIndexEntry(std::string_view line);

}  // namespace treeloom
