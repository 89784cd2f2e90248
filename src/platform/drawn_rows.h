#pragma once
// What the terminal shows of the text screen, row by row, so that a redraw writes only the rows
// whose cells differ from the grid (writing all 2,000 cells is almost all of a redraw's cost).

#include <array>
#include <vector>

#include "platform/text_screen.h"

namespace treeloom {

class DrawnRows {
 public:
  // The rows, 1 to 25 in order, whose cells differ from what was drawn; every row before the
  // first draw and after Forget.
  std::vector<int> Changed(const TextScreen& screen) const;
  // Row row of the grid is now on the terminal.
  void Drawn(const TextScreen& screen, int row);
  // The terminal's contents are unknown (after a resize or a cleared terminal).
  void Forget();

 private:
  std::array<ScreenRow, kScreenRows> rows_{};
  std::array<bool, kScreenRows> known_{};
};

}  // namespace treeloom
