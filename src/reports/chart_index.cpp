#include "reports/chart_index.h"

#include <array>
#include <string>

#include "format/short_copy.h"

namespace treeloom {

namespace {

constexpr int kSurnameField = 18;

// The words of the index line being written that are not yet out: the entries and the ", "
// between them go out together, when anything else is written (a line end, a link, the next
// surname's line) and at the end, in the order they came. Copied with CopyShort, a few bytes
// each, into room that a line of the index fills only in part.
struct PendingWords {
  ReportOutput& out;
  std::array<char, 256> room;
  std::size_t used = 0;

  void Add(std::string_view words) {
    if (words.size() > room.size() - used) {
      Flush();
      if (words.size() > room.size()) {
        WriteText(out, words);
        return;
      }
    }
    CopyShort(room.data() + used, words);
    used += words.size();
  }
  void Flush() {
    if (used == 0) return;
    WriteText(out, std::string_view(room.data(), used));
    used = 0;
  }
  // The words and the line end after them, in one piece.
  void FlushLine() {
    WriteLine(out, std::string_view(room.data(), used));
    used = 0;
  }
};

// The rest of an entry as a link to the paragraph it names, when the target gives it one;
// false, writing nothing, when not.
[[gnu::noinline]] bool WriteLinkedEntry(PendingWords& pending, std::string_view line,
                                        std::string_view rest, const IndexTarget& target) {
  const std::string anchor = target(line);
  if (anchor.empty()) return false;
  pending.Flush();
  WriteLink(pending.out, anchor, rest);
  return true;
}

// The rest of an entry: its names and page, a link to the paragraph it names when links (the
// HTML form) gives it one.
inline void WriteEntry(PendingWords& pending, std::string_view line, std::string_view rest,
                       const IndexTarget& target, bool links) {
  if (links && WriteLinkedEntry(pending, line, rest, target)) return;
  pending.Add(rest);
}

}  // namespace

void PrintChartIndex(ReportOutput& out, const SortedIndex& sorted, const IndexTarget& target) {
  out.indexHeading = true;
  out.lineCount = 0;
  NextLine(out);
  OpenBlock(out, Block::Heading, "index");
  if (WritesHtml(out)) WriteText(out, "INDEX");
  CloseBlock(out);

  const bool links = target && WritesHtml(out);
  PendingWords pending{out, {}, 0};
  int column = 0;
  std::string_view previousSurname;
  for (const std::string_view line : sorted) {
    if (!IsIndexEntry(line)) continue;
    // The entries of a surname follow each other: an entry that begins with the surname before
    // and its comma is split there, with no look for the comma.
    const SurnameAndRest parts = SplitAfterSurname(line, previousSurname);
    const int restLength = static_cast<int>(parts.rest.size());
    if (!parts.follows && parts.surname != previousSurname) {
      pending.FlushLine();
      CloseBlock(out);
      OpenBlock(out, Block::IndexGroup);
      WriteMargin(out);
      WriteText(out, parts.surname);
      WriteAlignment(out, kSurnameField - static_cast<int>(parts.surname.size()));
      WriteEntry(pending, line, parts.rest, target, links);
      column = kSurnameField + restLength;
    } else {
      pending.Add(", ");
      column += 2;
      if (restLength + column > out.lineWidth - 1) {
        pending.FlushLine();
        WriteMargin(out);
        WriteAlignment(out, kSurnameField);
        WriteEntry(pending, line, parts.rest, target, links);
        column = kSurnameField + restLength;
      } else {
        WriteEntry(pending, line, parts.rest, target, links);
        column += restLength;
      }
    }
    previousSurname = parts.surname;
  }
  pending.Flush();
  CloseBlock(out);
  out.indexHeading = false;
}

}  // namespace treeloom
