#pragma once
// The 80 x 25 text screen as a grid of cells with the console semantics every screen relies on:
// a cursor, the current colours, writes that wrap at column 80, a line end on row 25 scrolling
// the grid up, clear screen, clear to end of line and the bell. The terminal renderer is a view
// of this grid; tests read the grid directly.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace treeloom {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';   // a code page 437 byte
  std::uint8_t fg = 7;     // 0..15
  std::uint8_t bg = 0;     // 0..7
  bool blink = false;
  // The four bytes compared as one number: the clears compare a cell for every row.
  friend bool operator==(const Cell& a, const Cell& b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  }
};
static_assert(sizeof(Cell) == sizeof(std::uint32_t));

using ScreenRow = std::array<Cell, kScreenColumns>;

class TextScreen {
 public:
  TextScreen();

  // Rows and columns count from 1, as the screens give them.
  void GotoRowCol(int row, int column) {
    row_ = std::clamp(row, 1, kScreenRows);
    column_ = std::clamp(column, 1, kScreenColumns);
    ++version_;
  }
  int Row() const { return row_; }
  int Column() const { return column_; }

  // A text colour above 15 means blinking in the colour of its low four bits; only the low three
  // bits of a background count.
  void SetTextColor(int color);
  void SetBackground(int color);
  int TextColor() const { return textColor_; }
  int Background() const { return background_; }

  // Writes bytes at the cursor; a byte written at column 80 moves the cursor to column 1 of the
  // next row, and past row 25 the grid scrolls up. Byte 7 rings the bell instead of showing.
  void Write(std::string_view text);
  void Write(char c) { Write(std::string_view(&c, 1)); }
  // Write, then a line end: column 1 of the next row (scrolling on row 25).
  void WriteLine(std::string_view text = {});
  void LineEnd();
  void ClearScreen();    // all cells blank in the current background; cursor to (1, 1)
  void ClearToEndOfLine();  // from the cursor to column 80, cursor unchanged
  // Clears the row from the cursor and writes text there, cut at column 80: the grid, cursor
  // and bells come out as ClearToEndOfLine then Write of the cut text leave them, and the
  // observer is told once. A progress row shows each name this way; the row's cells are
  // written when the grid is next read or changed, so names that follow each other faster than
  // anyone looks cost their copy alone.
  void WriteOverRow(std::string_view text);
  void Bell();

  const Cell& At(int row, int column) const;
  const ScreenRow& Cells(int row) const;
  // The characters of one row (80 bytes), or a part of it from column for length.
  std::string RowText(int row) const;
  std::string TextAt(int row, int column, int length) const;
  // The whole grid as 25 lines of text, trailing blanks removed: for readable test failures.
  std::string Dump() const;

  int BellCount() const { return bellCount_; }
  // Increases on every change of the grid or the cursor, so a view can tell when to redraw.
  std::uint64_t Version() const { return version_; }
  // Called after every write, line end, clear and bell (not after a cursor move), so that the
  // terminal can be redrawn while work goes on; nothing by default. It must not change the grid.
  void SetChangeObserver(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  void ScrollUp();
  // Takes the blank of the new colours; the row of blanks follows only when cells are cleared,
  // so a report that writes a word in another colour and sets the colour back fills no row.
  void ColorsChanged();
  // The row of blanks in the current colours, filled anew when the colours changed since.
  const ScreenRow& BlankRow() {
    if (!(blankRow_[0] == blank_)) blankRow_.fill(blank_);
    return blankRow_;
  }
  void Changed();
  // Writes the row written over last into its cells, if they do not hold it yet: first thing in
  // everything that reads or changes the cells.
  void Settle() const {
    if (pending_.row != 0) WritePendingRow();
  }
  void WritePendingRow() const;
  // WriteOverRow in full, for a text that does not just take the place of the one waiting.
  [[gnu::noinline]] void WriteOverRowAnew(std::string_view text);
  // The length bytes just copied into the text of the row waiting (the cursor's row, from
  // column from + 1) are what it holds; the cursor moves past them.
  void KeepWaitingRow(std::size_t from, std::size_t length);

  // The text of the last WriteOverRow, from column from + 1 of row (0: none waiting) in the
  // colours of blank, not yet in the cells.
  struct PendingRow {
    int row = 0;
    std::size_t from = 0;
    std::size_t length = 0;
    Cell blank{};
    std::array<char, kScreenColumns> text{};
  };
  // Mutable: reading the grid writes the row waiting first, which changes nothing anyone sees.
  mutable std::array<ScreenRow, kScreenRows> cells_{};
  mutable PendingRow pending_;
  Cell blank_{};          // a blank in the current colours
  ScreenRow blankRow_{};  // blanks in blank_'s colours, copied where cells are cleared
  // The rows that hold the blank rowsBlank_ and nothing else, one bit a row from bit 0 for row
  // 1: ClearScreen copies blanks only to the others.
  static constexpr std::uint32_t kAllRows = (std::uint32_t{1} << kScreenRows) - 1;
  static constexpr std::uint32_t RowBit(int row) { return std::uint32_t{1} << (row - 1); }
  Cell rowsBlank_{};
  std::uint32_t blankRows_ = 0;
  int row_ = 1;
  int column_ = 1;
  int textColor_ = 7;
  int background_ = 0;
  int bellCount_ = 0;
  std::uint64_t version_ = 0;
  std::function<void()> observer_;
};

}  // namespace treeloom
