/*
 * Draws the prompt once and then reads numbers until one is in range. ReadNumber reports unusable
 * keys as 0, so the single range test in AskGenerations turns away both bad keys and numbers that
 * are too large, and NotANumber clears the echo for the next try.
 */
#include "screens/generation_prompt.h"

#include "screens/menu_key.h"
#include "screens/screen_helpers.h"

namespace treeloom {
namespace {

constexpr int kEntryRow = 20;
constexpr int kFirstKeyColumn = 40;
constexpr int kMessageRow = 21;
constexpr int kMessageColumn = 35;

bool IsDigit(int code) { return code >= '0' && code <= '9'; }

// Reads a key at row 20 and echoes it there; Enter, Esc and the extended keys show a blank.
int ReadEchoedKey(Console& console, int column) {
  console.screen.GotoRowCol(kEntryRow, column);
  const int code = ReadMenuKey(console.keys);
  console.screen.Write(code >= ' ' ? static_cast<char>(code) : ' ');
  return code;
}

// The number typed, or 0 when the keys make none.
int ReadNumber(Console& console) {
  const int first = ReadEchoedKey(console, kFirstKeyColumn);
  const int second = ReadEchoedKey(console, kFirstKeyColumn + 1);
  // Both keys are read before either is judged, so a wrong first key is noticed only after the
  // second. "7" and Enter give 7, "1" and "2" give 12, and "0" first gives 0 whatever follows.
  if (first < '1' || first > '9' || (second != key::kEnter && !IsDigit(second))) return 0;
  if (second == key::kEnter) return first - '0';
  console.screen.GotoRowCol(kEntryRow, kFirstKeyColumn + 2);
  ReadMenuKey(console.keys);  // normally Enter; any key confirms the two digits
  return (first - '0') * 10 + (second - '0');
}

void NotANumber(Console& console, int characterColor) {
  TextScreen& screen = console.screen;
  WriteAt(screen, kEntryRow, kFirstKeyColumn, "  ");
  screen.SetTextColor(HighlightColor);
  WriteAt(screen, kMessageRow, kMessageColumn, "NOT A NUMBER");
  console.clock.Delay(kShortMessageMs);
  // 80 - 35 + 1 makes 46 blanks, which wipe the row from the message column up to column 80.
  WriteAt(screen, kMessageRow, kMessageColumn, RepeatChar(80 - kMessageColumn + 1, ' '));
  screen.SetTextColor(characterColor);
}

}  // namespace

int AskGenerations(Console& console, int characterColor, int maxGenerations) {
  TextScreen& screen = console.screen;
  screen.SetTextColor(characterColor);
  WriteAt(screen, 18, 22, "Enter Number of Generations to Descend");
  WriteAt(screen, 19, 23, "Generation #1 is the base individual");
  screen.SetTextColor(HighlightColor);
  WriteAt(screen, kEntryRow, 38, ":");
  screen.SetTextColor(characterColor);
  WriteAt(screen, 22, 25, "Enter a number from 1 to 30 ");
  for (;;) {
    const int number = ReadNumber(console);
    // With a limit of 30, "31" is read as 31 and refused here. A limit below 1 would never let the
    // loop end.
    if (number >= 1 && number <= maxGenerations) return number;
    NotANumber(console, characterColor);
  }
}

}  // namespace treeloom
