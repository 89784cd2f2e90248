#include "reports/chart_index.h"

#include <string>

namespace treeloom {

namespace {

constexpr int kSurnameField = 18;

}  // namespace

void PrintChartIndex(ReportOutput& out, TextInputFile& sorted) {
  out.indexHeading = true;
  out.lineCount = 0;
  NextLine(out);

  int column = 0;
  std::string previousSurname;
  for (std::string line; sorted.ReadLine(line);) {
    const SurnameAndRest parts = SplitAtComma(line);
    if (!line.empty() && line.front() == '_') continue;
    const int restLength = static_cast<int>(parts.rest.size());
    if (parts.surname != previousSurname) {
      WriteLine(out);
      WriteMargin(out);
      WriteText(out, parts.surname);
      const int pad = kSurnameField - static_cast<int>(parts.surname.size());
      if (pad > 0) WriteText(out, std::string(static_cast<std::size_t>(pad), ' '));
      WriteText(out, parts.rest);
      column = kSurnameField + restLength;
    } else {
      WriteText(out, ", ");
      column += 2;
      if (restLength + column > out.lineWidth - 1) {
        WriteLine(out);
        WriteMargin(out);
        WriteText(out, std::string(kSurnameField, ' '));
        WriteText(out, parts.rest);
        column = kSurnameField + restLength;
      } else {
        WriteText(out, parts.rest);
        column += restLength;
      }
    }
    previousSurname = parts.surname;
  }
  out.indexHeading = false;
}

}  // namespace treeloom
