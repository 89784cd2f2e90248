/*
 * Compares the grid with a copy of each row taken when it was drawn; a row without a valid copy
 * counts as changed.
 */
#include "platform/drawn_rows.h"

namespace treeloom {

std::vector<int> DrawnRows::Changed(const TextScreen& screen) const {
  std::vector<int> rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (!known_[row - 1] || rows_[row - 1] != screen.Cells(row)) rows.push_back(row);
  }
  return rows;
}

void DrawnRows::Drawn(const TextScreen& screen, int row) {
  if (row < 1 || row > kScreenRows) return;
  rows_[row - 1] = screen.Cells(row);
  known_[row - 1] = true;
}

// The old cells stay in rows_ but no longer count.
void DrawnRows::Forget() { known_.fill(false); }

}  // namespace treeloom
