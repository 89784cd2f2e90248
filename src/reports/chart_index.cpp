#include "reports/chart_index.h"

#include <string>

namespace treeloom {

namespace {

constexpr int kSurnameField = 18;

// The rest of an entry: its names and page, a link to the paragraph it names.
void WriteEntry(ReportOutput& out, std::string_view line, std::string_view rest,
                const IndexTarget& target) {
  const std::string anchor = target && WritesHtml(out) ? target(line) : std::string();
  if (anchor.empty()) {
    WriteText(out, rest);
  } else {
    WriteLink(out, anchor, rest);
  }
}

}  // namespace

void PrintChartIndex(ReportOutput& out, const SortedIndex& sorted, const IndexTarget& target) {
  out.indexHeading = true;
  out.lineCount = 0;
  NextLine(out);
  OpenBlock(out, Block::Heading, "index");
  if (WritesHtml(out)) WriteText(out, "INDEX");
  CloseBlock(out);

  int column = 0;
  std::string_view previousSurname;
  for (const std::string_view line : sorted) {
    const SurnameAndRest parts = SplitAtComma(line);
    if (!IsIndexEntry(line)) continue;
    const int restLength = static_cast<int>(parts.rest.size());
    if (parts.surname != previousSurname) {
      WriteLine(out);
      CloseBlock(out);
      OpenBlock(out, Block::IndexGroup);
      WriteMargin(out);
      WriteText(out, parts.surname);
      WriteAlignment(out, kSurnameField - static_cast<int>(parts.surname.size()));
      WriteEntry(out, line, parts.rest, target);
      column = kSurnameField + restLength;
    } else {
      WriteText(out, ", ");
      column += 2;
      if (restLength + column > out.lineWidth - 1) {
        WriteLine(out);
        WriteMargin(out);
        WriteAlignment(out, kSurnameField);
        WriteEntry(out, line, parts.rest, target);
        column = kSurnameField + restLength;
      } else {
        WriteEntry(out, line, parts.rest, target);
        column += restLength;
      }
    }
    previousSurname = parts.surname;
  }
  CloseBlock(out);
  out.indexHeading = false;
}

}  // namespace treeloom
