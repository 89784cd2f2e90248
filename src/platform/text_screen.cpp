#include "platform/text_screen.h"

#include <algorithm>

namespace treeloom {

TextScreen::TextScreen() { ClearScreen(); }

void TextScreen::GotoRowCol(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
  ++version_;
}

void TextScreen::SetTextColor(int color) { textColor_ = color; }
void TextScreen::SetBackground(int color) { background_ = color; }

Cell TextScreen::Blank() const {
  Cell cell;
  cell.ch = ' ';
  cell.fg = static_cast<std::uint8_t>(textColor_ & 15);
  cell.bg = static_cast<std::uint8_t>(background_ & 7);
  cell.blink = (textColor_ & 0xFF) > 15;
  return cell;
}

void TextScreen::Changed() {
  ++version_;
  if (observer_) observer_();
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) PutByte(static_cast<std::uint8_t>(c));
  Changed();
}

void TextScreen::PutByte(std::uint8_t byte) {
  if (byte == 7) {
    Bell();
    return;
  }
  Cell& cell = cells_[row_ - 1][column_ - 1];
  cell = Blank();
  cell.ch = byte;
  if (column_ < kScreenColumns) {
    ++column_;
    return;
  }
  LineEnd();
}

void TextScreen::WriteLine(std::string_view text) {
  Write(text);
  LineEnd();
}

void TextScreen::LineEnd() {
  column_ = 1;
  if (row_ < kScreenRows) {
    ++row_;
  } else {
    ScrollUp();
  }
  Changed();
}

void TextScreen::ScrollUp() {
  for (int r = 1; r < kScreenRows; ++r) cells_[r - 1] = cells_[r];
  cells_[kScreenRows - 1].fill(Blank());
}

void TextScreen::ClearScreen() {
  // One row is filled and copied whole to the others: a report clears the screen once a family.
  cells_[0].fill(Blank());
  for (auto& row : cells_) row = cells_[0];
  row_ = 1;
  column_ = 1;
  Changed();
}

void TextScreen::ClearToEndOfLine() {
  auto& row = cells_[row_ - 1];
  std::fill(row.begin() + (column_ - 1), row.end(), Blank());
  Changed();
}

void TextScreen::Bell() {
  ++bellCount_;
  Changed();
}

const Cell& TextScreen::At(int row, int column) const {
  return cells_[std::clamp(row, 1, kScreenRows) - 1][std::clamp(column, 1, kScreenColumns) - 1];
}

const ScreenRow& TextScreen::Cells(int row) const {
  return cells_[std::clamp(row, 1, kScreenRows) - 1];
}

std::string TextScreen::RowText(int row) const { return TextAt(row, 1, kScreenColumns); }

std::string TextScreen::TextAt(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    text.push_back(static_cast<char>(At(row, c).ch));
  }
  return text;
}

std::string TextScreen::Dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string line = RowText(r);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace treeloom
