/*
 * Runs a menu that changes the settings copy in place, with one asking function for each of the
 * first three options. ChangeConfigurationMenu draws the screen, reads a key and calls the
 * matching function, which repeats its question until the answer is accepted or, for the two
 * paths, is too short to count. Those functions repaint only their own field, so the full screen
 * is drawn again just after Enter or the print reports menu. A new data directory also moves the
 * caller's PAF files, which must be closed before they are attached elsewhere.
 */
#include "config/configuration_menu.h"

#include "config/config_file.h"
#include "config/file_setup.h"
#include "config/print_reports_menu.h"
#include "platform/line_input.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr int kPromptRow = 6;
constexpr int kKeyColumn = 48;
constexpr int kDataRow = 8;
constexpr int kOutputRow = 10;
constexpr int kPathColumn = 37;
constexpr int kDestinationRow = 11;
constexpr int kDestinationColumn = 48;
// An entry shorter than this keeps the stored path.
constexpr std::size_t kShortestPath = 2;


void DrawConfigurationMenu(TextScreen& screen, const Settings& settings) {
  screen.ClearScreen();
  WriteAt(screen, 2, 28, RepeatChar(25, '\xCD'));
  WriteAt(screen, 3, 28, "Change Configuration Menu");
  WriteAt(screen, 4, 28, RepeatChar(25, '\xCD'));
  WriteAt(screen, kDataRow, 2, "1. Drive for--PAF DATA--Disk    :");
  WriteAt(screen, kDataRow, kPathColumn, settings.dataFileLocation);
  WriteAt(screen, 9, 2, "2. Enter Full Path for FILES OUTPUT [including file name]");
  WriteAt(screen, kOutputRow, 35, ": " + settings.outputFileLocation);
  WriteAt(screen, kDestinationRow, 2, "3. Print To: Screen(S), File(F), Printer(P) : ");
  WriteAt(screen, kDestinationRow, kDestinationColumn, settings.printingOption);
  WriteAt(screen, 13, 2, "4. Change Printing Options");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[ESC] Exit  (Changes Saved)");
}

// Asks until the directory holds the four PAF files, or an entry shorter than two characters
// keeps the directory last stored.
void AskDataDirectory(Console& console, SettingsCopy& copy, PafDatabase& pafFiles) {
  TextScreen& screen = console.screen;
  for (;;) {
    WriteAt(screen, kDataRow, kPathColumn, RepeatChar(44, ' '));
    screen.GotoRowCol(kDataRow, kPathColumn);
    const std::string line = ReadLine(screen, console.keys);
    if (line.size() < kShortestPath) return;
    // After a failed try the flag is false and the files were already closed at the foot of the
    // loop, so they are not closed a second time here.
    if (copy.pafFilesFound) ClosePafFiles(pafFiles);
    // Stored before it is checked, because CheckPafFiles and AssignPafFiles take the directory
    // from the settings. A refused directory therefore remains stored if the next entry is too
    // short.
    copy.settings.dataFileLocation = line;
    CheckPafFiles(console, copy);
    AssignPafFiles(copy.settings, pafFiles);
    OpenPafFiles(pafFiles);
    if (copy.pafFilesFound) {
      WriteAt(screen, kDataRow, kPathColumn, copy.settings.dataFileLocation);
      return;
    }
    // Undoes the open above, which runs even when the check failed, so the next try starts with
    // the files closed.
    ClosePafFiles(pafFiles);
  }
}

// Asks until the output file could be created (empty), or an entry shorter than two characters
// keeps the path last stored.
void AskOutputFile(Console& console, SettingsCopy& copy) {
  TextScreen& screen = console.screen;
  Settings& settings = copy.settings;
  for (;;) {
    ClearFrom(screen, kOutputRow, kPathColumn);
    screen.Write(settings.outputFileLocation);
    // The cursor goes back to the start of the printed path, so the new entry is typed over it.
    screen.GotoRowCol(kOutputRow, kPathColumn);
    const std::string line =
        ReadLine(screen, console.keys, kMaxLineInput, settings.outputFileLocation.size());
    if (line.size() >= kShortestPath) {
      settings.outputFileLocation = line;
      screen.SetTextColor(HighlightColor);
      // Shown before the test because the test itself creates the file. The warning stays for a
      // fixed pause and asks for no answer.
      WriteAt(screen, 15, 38, "Previous Output File will be cleared!! ");
      console.clock.Delay(kClearWarningMs);
      ClearFrom(screen, 15, 38);
      screen.SetTextColor(settings.screenCharacterColor);
      TestOutputFile(console, copy);
      // The refused path is already in the settings and is shown at the next turn; a short entry
      // then leaves with that path and with outputFileReady still false.
      if (!copy.outputFileReady) continue;
    }
    // The typed text may be shorter than the path it was typed over.
    ClearFrom(screen, kOutputRow, kPathColumn);
    screen.Write(settings.outputFileLocation);
    return;
  }
}

// Asks until one of S, F or P (either case) is pressed; another key shows a blank.
void AskDestination(Console& console, Settings& settings) {
  TextScreen& screen = console.screen;
  for (;;) {
    ClearFrom(screen, kDestinationRow, kDestinationColumn);
    const int code = UpperKey(ReadMenuKey(console.keys));
    const bool valid = code == 'S' || code == 'F' || code == 'P';
    // The blank for a wrong key is only passing: the loop cannot end before S, F or P has replaced
    // it.
    settings.printingOption.assign(1, valid ? static_cast<char>(code) : ' ');
    ClearFrom(screen, kDestinationRow, kDestinationColumn);
    screen.Write(settings.printingOption);
    if (valid) return;
  }
}

}  // namespace

bool ChangeConfigurationMenu(Console& console, SettingsCopy& copy, PafDatabase& pafFiles) {
  TextScreen& screen = console.screen;
  for (;;) {
    DrawConfigurationMenu(screen, copy.settings);
    bool redraw = false;
    // Stays on the drawn screen after options 1 to 3 and asks again; redraw sends control back to
    // the outer loop, which is needed after option 4 because another menu has used the screen.
    while (!redraw) {
      WriteAt(screen, kPromptRow, 33, "CHOOSE OPTION: ");
      WriteAt(screen, kPromptRow, kKeyColumn, "  ");
      screen.GotoRowCol(kPromptRow, kKeyColumn);
      const int code = ReadMenuKey(console.keys);
      screen.Write(static_cast<char>(code));
      switch (code) {
        case '1':
          AskDataDirectory(console, copy, pafFiles);
          break;
        case '2':
          AskOutputFile(console, copy);
          break;
        case '3':
          AskDestination(console, copy.settings);
          break;
        case '4':
          ChangePrintReportsMenu(console, copy.settings);
          redraw = true;
          break;
        case key::kEnter:
          redraw = true;
          break;
        case key::kEsc:
          // A write that fails throws, so the menu then ends without returning true.
          WriteConfigFile(copy);
          return true;
        default:
          return false;
      }
    }
  }
}

}  // namespace treeloom
