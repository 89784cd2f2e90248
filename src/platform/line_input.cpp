/*
 * Edits one line of text in place: a key changes the text or the position pos, then the line is
 * written again from its starting cell until Enter returns it.
 */
#include "platform/line_input.h"

#include <algorithm>

namespace treeloom {

namespace {

// The screen position of character offset from the line's start (the text wraps at column 80).
void PlaceCursor(TextScreen& screen, int startRow, int startColumn, int offset) {
  // Start column 79 and offset 3 give cell 81: one row down, column 2.
  int cell = startColumn - 1 + offset;
  int row = std::min(startRow + cell / kScreenColumns, kScreenRows);
  screen.GotoRowCol(row, cell % kScreenColumns + 1);
}

}  // namespace

std::string ReadLine(TextScreen& screen, Keyboard& keys, int maxLength, std::size_t shownLength) {
  const int startRow = screen.Row();
  const int startColumn = screen.Column();
  // The line may not run past the last cell of the screen, where a write would scroll.
  const int room = (kScreenRows - startRow) * kScreenColumns + (kScreenColumns - startColumn);
  const std::size_t limit = static_cast<std::size_t>(std::max(0, std::min(maxLength, room)));
  std::string text;
  std::size_t pos = 0;
  // Cells filled before the first key; the first redraw blanks those the new text does not cover.
  std::size_t shown = std::min(shownLength, static_cast<std::size_t>(std::max(0, room)));

  auto redraw = [&] {
    PlaceCursor(screen, startRow, startColumn, 0);
    screen.Write(text);
    // After a deletion blanks cover the leftover: 5 shown and 4 left give one blank.
    if (shown > text.size()) screen.Write(std::string(shown - text.size(), ' '));
    shown = text.size();
    PlaceCursor(screen, startRow, startColumn, static_cast<int>(pos));
  };

  for (;;) {
    int code = keys.ReadKey();
    if (code == key::kEnter) break;
    if (code == key::kExtended) {
      // The second code is consumed even when unused, or F1's 59 would be typed as ";".
      switch (keys.ReadKey()) {
        case key::kLeft: if (pos > 0) --pos; break;
        case key::kRight: if (pos < text.size()) ++pos; break;
        case key::kHome: pos = 0; break;
        case key::kEnd: pos = text.size(); break;
        case key::kDelete: if (pos < text.size()) text.erase(pos, 1); break;
        default: continue;
      }
    } else if (code == key::kBackspace || code == 127) {
      if (pos == 0) continue;
      text.erase(--pos, 1);
    } else if (code >= 32 && text.size() < limit) {
      text.insert(pos++, 1, static_cast<char>(code));
    } else {
      continue;
    }
    redraw();
  }
  // Enter may come with the cursor inside the text, so it moves to the end first.
  PlaceCursor(screen, startRow, startColumn, static_cast<int>(text.size()));
  screen.LineEnd();
  return text;
}

}  // namespace treeloom
