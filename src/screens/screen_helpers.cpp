/*
 * Small building blocks for the screens: positioned writing and clearing, the bottom prompts that
 * wait for one key, the path alert, and file name helpers. The drawing helpers move the cursor, so
 * callers must set it again before reading input.
 */
#include "screens/screen_helpers.h"

#include <algorithm>

#include "platform/os_files.h"
#include "platform/text_files.h"
#include "screens/menu_key.h"

namespace treeloom {

std::string RepeatChar(int count, char c) {
  // A negative count gives an empty string; cast unchecked to an unsigned size it would become a
  // huge length.
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), c);
}

void WriteAt(TextScreen& screen, int row, int column, std::string_view text) {
  screen.GotoRowCol(row, column);
  screen.Write(text);
}

void ClearFrom(TextScreen& screen, int row, int column) {
  screen.GotoRowCol(row, column);
  screen.ClearToEndOfLine();
}

void PressAnyKey(Console& console) {
  ClearFrom(console.screen, 25, 1);
  console.screen.Write("Press Any Key to Continue");
  ReadMenuKey(console.keys);
}

void AnyKeyBar(Console& console) {
  WriteAt(console.screen, 24, 1, RepeatChar(79, '_'));
  WriteAt(console.screen, 25, 1, RepeatChar(79, ' '));
  WriteAt(console.screen, 25, 5, "[ ANY KEY ] Press Any Key to Continue");
  ReadMenuKey(console.keys);
}

void PathNotFoundAlert(Console& console, const std::string& word) {
  TextScreen& screen = console.screen;
  screen.Bell();
  screen.SetTextColor(HighlightColor);
  WriteAt(screen, 19, 25, "        ***   ALERT   ***           ");
  WriteAt(screen, 20, 25, RepeatChar(36, '*'));
  WriteAt(screen, 23, 25, RepeatChar(36, '*'));
  // The side stars stand at columns 25 and 60, the two ends of the 36-character rules: 25 + 36 - 1
  // = 60.
  for (int row : {21, 22}) {
    WriteAt(screen, row, 25, "*");
    WriteAt(screen, row, 60, "*");
  }
  screen.SetTextColor(0);
  WriteAt(screen, 21, 29, word + "FILE PATH Not found:");
  WriteAt(screen, 22, 30, " ReSelect Configuration");
  console.clock.Delay(kAlertMs);
  // Each row is cleared from column 25 to its end, so anything to the right of the box goes as
  // well.
  for (int row = 19; row <= 23; ++row) {
    ClearFrom(screen, row, 25);
  }
}

bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  std::optional<std::string> path = FindFileIgnoringCase(ToOsPath(name));
  // The path found on disk is opened, not the typed name, whose case may differ.
  if (!path) return false;
  return CanOpenForReading(*path);
}

std::string WithBackslash(const std::string& directory) {
  // A directory typed with the system's own separator at its end has its separator already.
  if (!directory.empty() && (directory.back() == '\\' || directory.back() == '/')) {
    return directory;
  }
  return directory + "\\";
}

}  // namespace treeloom
