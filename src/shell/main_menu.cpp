/*
 * Draws the menu, reads one key at a time and carries out the choice until the user leaves. A
 * report choice passes through the PAF file check first, and the configuration choice may drop the
 * command line's values from the shared ShellState. After a valid choice the menu is drawn afresh,
 * since the choice may have used the whole screen; a wrong key only asks again.
 */
#include "shell/main_menu.h"

#include "book/book_request.h"
#include "config/configuration_menu.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "reports/descendancy_chart.h"
#include "reports/regular_sheet.h"
#include "reports/text_sheet.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

// The prompt on row 11 starts at column 25 and is 28 characters long, so it ends at column 52 and
// the key lands after one blank.
constexpr int kKeyRow = 11;
constexpr int kKeyColumn = 54;

void EndScreen(TextScreen& screen) {
  screen.SetTextColor(15);
  screen.SetBackground(0);
  screen.ClearScreen();
}

// Choices 1 to 4 first make sure the PAF files are there; the alert shows when they are not.
bool PafFilesReady(Console& console, ShellState& state) {
  CheckPafFiles(console, state.config);
  return state.config.pafFilesFound;
}

// Choices 1 to 3 get the settings source, while the BOOK works on the shell's own config.
void RunChoice(Console& console, ShellState& state, int choice) {
  if (choice == 1) RunTextSheet(console, state.source);
  if (choice == 2) RunRegularSheet(console, state.source);
  if (choice == 3) RunChart(console, state.source);
  if (choice == 4) BookRequest(console, state.config);
}

void ConfigureProgram(Console& console, ShellState& state) {
  // Once saved, the file holds what the user chose: the command line's values no longer apply.
  if (ChangeConfigurationMenu(console, state.config, state.pafFiles)) {
    // All three go together: were the overrides kept, later reports would apply them over the
    // saved file, and the two value lists are paired by index at the way out.
    state.source.overrides.clear();
    state.fileValues.clear();
    state.commandLineValues.clear();
  }
  DeriveSettings(console.screen, state.config);
}

}  // namespace

void DrawMainMenu(TextScreen& screen) {
  screen.ClearScreen();
  WriteAt(screen, 4, 25, RepeatChar(29, '\xCD'));
  WriteAt(screen, 5, 25, "P R I N T E R   U T I L I T Y");
  WriteAt(screen, 6, 25, RepeatChar(29, '\xCD'));
  WriteAt(screen, 9, 35, "MAIN MENU");
  WriteAt(screen, 11, 25, "Please enter your selection:");
  WriteAt(screen, 14, 13, "1. Family Group Sheet (Text Style)");
  WriteAt(screen, 15, 13, "2. Family Group Sheet (Regular Style)");
  WriteAt(screen, 16, 13, "3. Descendency Chart");
  WriteAt(screen, 17, 13, "4. BOOK");
  WriteAt(screen, 18, 22, "Enter Number of Generations to Descend");
  WriteAt(screen, 19, 23, "Generation #1 is the base individual");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[ESC][0] EXIT   [C] CONFIGURATION");
}

MenuExit MainMenu(Console& console, ShellState& state) {
  TextScreen& screen = console.screen;
  for (;;) {
    DrawMainMenu(screen);
    bool redraw = false;
    while (!redraw) {
      screen.GotoRowCol(kKeyRow, kKeyColumn);
      int code = ReadMenuKey(console.keys);
      screen.Write(static_cast<char>(code));
      screen.GotoRowCol(kKeyRow, kKeyColumn);
      switch (code) {
        case '1':
        case '2':
        case '3':
        case '4':
          if (PafFilesReady(console, state)) RunChoice(console, state, code - '0');
          redraw = true;
          break;
        case 'C':
        case 'c':
          ConfigureProgram(console, state);
          redraw = true;
          break;
        // Both exits leave the same screen; only the result differs, and RunProgramIn writes the
        // configuration file for Escape alone.
        case '0':
          EndScreen(screen);
          return MenuExit::Zero;
        case key::kEsc:
          EndScreen(screen);
          return MenuExit::Escape;
        default:
          screen.Bell();
          WriteAt(screen, 22, 20, "You Must enter 1,2,3,5, or 0");
          ClearFrom(screen, kKeyRow, kKeyColumn);
          break;
      }
    }
  }
}

}  // namespace treeloom
