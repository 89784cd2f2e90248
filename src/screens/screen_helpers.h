#pragma once
// The conventions every screen shares: the highlight colour, rules, the bottom prompts, the
// alert box for files that cannot be found, and the file-existence test that goes with it.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace treeloom {

inline constexpr int HighlightColor = 132;  // red, blinking

// Timed messages (milliseconds).
inline constexpr int kShortMessageMs = 1500;
inline constexpr int kClearWarningMs = 1800;
inline constexpr int kAlertMs = 3000;

std::string RepeatChar(int count, char c);

// Writes text at (row, column) in the current colours.
void WriteAt(TextScreen& screen, int row, int column, std::string_view text);

// Clears a row from column to its end; the cursor stays at (row, column).
void ClearFrom(TextScreen& screen, int row, int column);
// Clears a row from column and shows text there, cut at column 80: a progress line never wraps
// onto the next row, so clearing its own row always removes it. Inline: every name a report
// reads is shown so, at a row and column its caller fixes.
inline void ShowWithinRow(TextScreen& screen, int row, int column, std::string_view text) {
  const auto room = static_cast<std::size_t>(std::max(0, kScreenColumns - column + 1));
  screen.GotoRowCol(row, column);
  screen.WriteOverRow(text.substr(0, room));
}

// Row 25: "Press Any Key to Continue", then one key, ignored.
void PressAnyKey(Console& console);
// Rows 24 and 25: a rule, "[ ANY KEY ] Press Any Key to Continue", then one key, ignored.
void AnyKeyBar(Console& console);
// The "***   ALERT   ***" box naming the file kind ("PAF DATA", "Output", "Index"), shown for
// 3000 ms and then erased. It leaves the text colour at 0 (black).
void PathNotFoundAlert(Console& console, const std::string& word);

// True when name is not empty and names a regular file that can be opened for reading (a
// directory is not a file). Backslashes are read as slashes, and a name whose exact case is
// missing matches a file whose name differs only in case, as the data files are opened.
bool FileExists(const std::string& name);

// The text with a "\" appended unless it already ends in one or in "/" ("" gives "\").
std::string WithBackslash(const std::string& directory);

}  // namespace treeloom
