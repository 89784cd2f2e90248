#pragma once
// The chart's layout of the name index, written through ReportOutput under the "INDEX"
// heading of its pages: each surname once at the left in a field of 18 characters, followed by
// all its entries separated by ", ", continuation lines indented by 18 blanks.

#include "book/name_index.h"
#include "reports/report_output.h"

namespace treeloom {

// Starts a page count of its own (LineCount 0, so the page header comes first) with
// IndexHeading on, and turns it off at the end. The last entry line is left open: the chart
// ends it with its form feed. In the HTML form each surname is one block and each entry a link
// to the target that target gives for its line (none when that is empty).
void PrintChartIndex(ReportOutput& out, const SortedIndex& sorted, const IndexTarget& target = {});

}  // namespace treeloom
