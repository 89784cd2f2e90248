#include "platform/text_screen.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace treeloom {

TextScreen::TextScreen() { ClearScreen(); }

void TextScreen::SetTextColor(int color) {
  textColor_ = color;
  ColorsChanged();
}

void TextScreen::SetBackground(int color) {
  background_ = color;
  ColorsChanged();
}

void TextScreen::ColorsChanged() {
  blank_.fg = static_cast<std::uint8_t>(textColor_ & 15);
  blank_.bg = static_cast<std::uint8_t>(background_ & 7);
  blank_.blink = (textColor_ & 0xFF) > 15;
}

void TextScreen::Changed() {
  ++version_;
  if (observer_) observer_();
}

namespace {

// Puts n bytes into the cells from cell, each in the colours of blank. Eight at a time where
// the processor has SSE2: the bytes are spread out, each over the four bytes of its cell with
// zeros after it, and the colours joined in (ch is a cell's first byte, the low one of the
// number the four make on this byte order).
void PutCells(Cell* cell, const char* bytes, std::size_t n, Cell blank) {
  std::size_t i = 0;
#if defined(__SSE2__)
  static_assert(std::endian::native == std::endian::little);
  const __m128i colours =
      _mm_set1_epi32(static_cast<int>(std::bit_cast<std::uint32_t>(blank) & ~std::uint32_t{0xFF}));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 8 <= n; i += 8) {
    const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i words = _mm_unpacklo_epi8(eight, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + i),
                     _mm_or_si128(_mm_unpacklo_epi16(words, zero), colours));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + i + 4),
                     _mm_or_si128(_mm_unpackhi_epi16(words, zero), colours));
  }
#endif
  for (; i < n; ++i) {
    cell[i] = blank;
    cell[i].ch = static_cast<std::uint8_t>(bytes[i]);
  }
}

}  // namespace

void TextScreen::Write(std::string_view text) {
  Settle();
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == 7) {
      Bell();
      ++at;
      continue;
    }
    // The bytes up to the row's end or the next bell go into the row's cells at once.
    const std::size_t room = static_cast<std::size_t>(kScreenColumns - column_ + 1);
    const std::size_t end = std::min(text.size(), at + room);
    const char* from = text.data() + at;
    const auto* bell = static_cast<const char*>(std::memchr(from, 7, end - at));
    const std::size_t run = bell == nullptr ? end - at : static_cast<std::size_t>(bell - from);
    PutCells(&cells_[row_ - 1][column_ - 1], from, run, blank_);
    at += run;
    blankRows_ &= ~RowBit(row_);
    // A byte written at column 80 moves the cursor to the next row.
    column_ += static_cast<int>(run);
    if (column_ > kScreenColumns) {
      column_ = kScreenColumns;
      LineEnd();
    }
  }
  Changed();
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
  Settle();
  const ScreenRow& blanks = BlankRow();
  for (int r = 1; r < kScreenRows; ++r) cells_[r - 1] = cells_[r];
  cells_[kScreenRows - 1] = blanks;
  blankRows_ >>= 1;
  if (blanks[0] == rowsBlank_) blankRows_ |= RowBit(kScreenRows);
}

void TextScreen::ClearScreen() {
  Settle();
  // The row of blanks is copied only to the rows that are not all these blanks already: a
  // report clears the screen once a family, and most rows are empty then.
  const ScreenRow& blanks = BlankRow();
  if (!(blanks[0] == rowsBlank_)) {
    rowsBlank_ = blanks[0];
    blankRows_ = 0;
  }
  for (std::uint32_t rows = ~blankRows_ & kAllRows; rows != 0; rows &= rows - 1) {
    cells_[static_cast<std::size_t>(std::countr_zero(rows))] = blanks;
  }
  blankRows_ = kAllRows;
  row_ = 1;
  column_ = 1;
  Changed();
}

void TextScreen::ClearToEndOfLine() {
  Settle();
  const ScreenRow& blanks = BlankRow();
  auto& row = cells_[row_ - 1];
  std::copy(blanks.begin() + (column_ - 1), blanks.end(), row.begin() + (column_ - 1));
  // A row cleared whole holds these blanks alone; blanks of another colour make it a row to
  // clear again.
  if (!(blanks[0] == rowsBlank_)) {
    blankRows_ &= ~RowBit(row_);
  } else if (column_ == 1) {
    blankRows_ |= RowBit(row_);
  }
  Changed();
}

namespace {

// A copy of a few bytes that tells whether a bell (7) is among them, for a row written over:
// the bytes are moved 16, 8 or 4 at a time, the last ones again where the length is no multiple,
// and compared with the bell as they are moved, without a call to the C library.
using Bytes16 = char __attribute__((vector_size(16)));

// Moves 16 bytes and returns their comparison with the bell (all ones where a byte is one).
Bytes16 CopyComparingBell16(char* to, const char* from) {
  Bytes16 bytes;
  std::memcpy(&bytes, from, sizeof bytes);
  std::memcpy(to, &bytes, sizeof bytes);
  return bytes == '\a';
}

// Whether a comparison with the bell found one.
bool AnyBell(Bytes16 bells) {
  std::uint64_t halves[2];
  std::memcpy(halves, &bells, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Whether one of the bytes of word is a bell: a bell byte becomes a zero, and a zero byte is
// the one whose high bit survives taking 1 from every byte.
template <typename Word>
bool CopyFindingBellWord(char* to, const char* from) {
  constexpr Word kOnes = static_cast<Word>(0x0101010101010101u);
  constexpr Word kHighs = static_cast<Word>(0x8080808080808080u);
  Word word;
  std::memcpy(&word, from, sizeof word);
  std::memcpy(to, &word, sizeof word);
  const Word x = word ^ static_cast<Word>(7 * kOnes);
  return ((x - kOnes) & ~x & kHighs) != 0;
}

// Copies n bytes from from to to and tells whether a bell is among them.
[[gnu::always_inline]] inline bool CopyFindingBell(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
    // The comparisons are joined first and looked at once.
    Bytes16 bells = CopyComparingBell16(to + n - 16, from + n - 16);
    for (std::size_t i = 0; i + 16 < n; i += 16) bells |= CopyComparingBell16(to + i, from + i);
    return AnyBell(bells);
  }
  if (n >= 8) {
    return CopyFindingBellWord<std::uint64_t>(to, from) |
           CopyFindingBellWord<std::uint64_t>(to + n - 8, from + n - 8);
  }
  if (n >= 4) {
    return CopyFindingBellWord<std::uint32_t>(to, from) |
           CopyFindingBellWord<std::uint32_t>(to + n - 4, from + n - 4);
  }
  bool bell = false;
  for (std::size_t i = 0; i < n; ++i) {
    to[i] = from[i];
    bell |= from[i] == '\a';
  }
  return bell;
}

}  // namespace

[[gnu::always_inline]] inline void TextScreen::KeepWaitingRow(std::size_t from,
                                                           std::size_t length) {
  pending_.length = length;
  pending_.blank = blank_;
  // The row holds the blanks of a cleared screen alone only when it was cleared whole in them
  // and nothing was written.
  if (length != 0 || !(blank_ == rowsBlank_)) {
    blankRows_ &= ~RowBit(row_);
  } else if (from == 0) {
    blankRows_ |= RowBit(row_);
  }
  column_ += static_cast<int>(length);
  Changed();
}

void TextScreen::WriteOverRow(std::string_view text) {
  // A progress row shows each name over the one before, from the same column: such a text, when
  // it ends short of column 80 and holds no bell, takes the place of the one waiting and is all
  // there is to do. The rest takes WriteOverRowAnew, which copies the text again.
  const auto from = static_cast<std::size_t>(column_ - 1);
  if (pending_.row == row_ && pending_.from == from && text.size() < kScreenColumns - from &&
      !CopyFindingBell(pending_.text.data(), text.data(), text.size())) {
    KeepWaitingRow(from, text.size());
    return;
  }
  WriteOverRowAnew(text);
}

void TextScreen::WriteOverRowAnew(std::string_view text) {
  const auto from = static_cast<std::size_t>(column_ - 1);
  const std::size_t room = kScreenColumns - from;
  // A text that reaches column 80 moves the cursor to the next row, and a bell byte takes no
  // cell: those take the two steps.
  if (text.size() >= room) {
    ClearToEndOfLine();
    Write(text.substr(0, room));
    return;
  }
  // A row written over from the same column holds nothing of what was written over it before.
  if (pending_.row != row_ || pending_.from != from) Settle();
  if (CopyFindingBell(pending_.text.data(), text.data(), text.size())) {
    // The two steps clear the row waiting where it would be written: it is not written.
    pending_.row = 0;
    ClearToEndOfLine();
    Write(text);
    return;
  }
  pending_.row = row_;
  pending_.from = from;
  KeepWaitingRow(from, text.size());
}

void TextScreen::WritePendingRow() const {
  const PendingRow& row = pending_;
  Cell* cell = cells_[static_cast<std::size_t>(row.row - 1)].data() + row.from;
  for (std::size_t i = 0; i < row.length; ++i) {
    Cell written = row.blank;
    written.ch = static_cast<std::uint8_t>(row.text[i]);
    *cell++ = written;
  }
  std::fill_n(cell, kScreenColumns - row.from - row.length, row.blank);
  pending_.row = 0;
}

void TextScreen::Bell() {
  ++bellCount_;
  Changed();
}

const Cell& TextScreen::At(int row, int column) const {
  Settle();
  return cells_[std::clamp(row, 1, kScreenRows) - 1][std::clamp(column, 1, kScreenColumns) - 1];
}

const ScreenRow& TextScreen::Cells(int row) const {
  Settle();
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
