/*
 * Replaces the progress text with the closing word, and lends the blinking colour to that word
 * alone by setting the caller's colour back before the key prompt is written.
 */
#include "screens/finished_screen.h"

#include "screens/screen_helpers.h"

namespace treeloom {
namespace {

constexpr int kFinishedColor = 24;  // dark grey, blinking
constexpr int kToneMs = 400;

}  // namespace

void ShowFinished(Console& console, int characterColor, const FinishedScreen& how) {
  TextScreen& screen = console.screen;
  ClearFrom(screen, 14, 30);
  screen.SetTextColor(kFinishedColor);
  screen.GotoRowCol(14, 36);
  if (how.toneHz != 0) console.clock.Tone(how.toneHz, kToneMs);
  screen.Write("FINISHED");
  screen.SetTextColor(characterColor);
  if (how.pressAnyKey) PressAnyKey(console);
}

}  // namespace treeloom
