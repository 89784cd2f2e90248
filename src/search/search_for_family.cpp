/*
 * Runs the opening menu of the family search and returns the SearchResult that the chosen path
 * filled in. A RIN typed under choice 1 is checked against the person file and handed to
 * ConfirmPerson, while choice 2 leaves everything to FindPersonByName. Both write through the
 * SearchRun, whose result member refers to the local result returned here. Without the PAF files
 * only an alert is shown, and the empty result goes back.
 */
#include "search/search_for_family.h"

#include <string>

#include "paf/paf_reader.h"
#include "platform/line_input.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"
#include "search/name_search.h"
#include "search/person_confirmation.h"
#include "search/search_run.h"
#include "search/whole_number.h"

namespace treeloom {

namespace {

constexpr int kChoiceRow = 21;
constexpr int kChoiceColumn = 42;
// "Which RIN?" fills columns 50 to 59 and the colon column 60, so the number starts after one
// blank.
constexpr int kRinRow = 14;
constexpr int kRinColumn = 62;

void DrawSearchMenu(TextScreen& screen) {
  screen.ClearScreen();
  WriteAt(screen, 8, 35, RepeatChar(10, '\xCD'));
  WriteAt(screen, 9, 35, "PRINT BOOK");
  WriteAt(screen, 10, 35, RepeatChar(10, '\xCD'));
  WriteAt(screen, 12, 32, "SEARCH FOR FAMILY");
  WriteAt(screen, 14, 13, "1. Find Parent--Know RIN");
  WriteAt(screen, 15, 13, "2. Find Parent--Do not know RIN ");
  WriteAt(screen, 21, 13, "Please enter your selection:");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[ESC,0] EXIT");
}

// Asks "Which RIN?" until the answer is a whole number of at least 1; a RIN below 1 and any
// text that is not a whole number ring the bell and ask again. The number is shown again in the
// field as a number.
long ReadRin(SearchRun& run) {
  TextScreen& screen = run.console.screen;
  for (;;) {
    WriteAt(screen, kRinRow, 50, "Which RIN?");
    screen.SetTextColor(kSearchMessageColor);
    screen.Write(':');
    RestoreTextColor(run);
    ClearFrom(screen, kRinRow, kRinColumn);
    const std::optional<long> number = WholeNumber(ReadLine(screen, run.console.keys));
    if (number) {
      ClearFrom(screen, kRinRow, kRinColumn);
      // Shows what was understood: "007" becomes 7, and a refused 0 appears before the bell.
      screen.Write(std::to_string(*number));
      if (*number >= 1) return *number;
    }
    screen.Bell();
  }
}

}  // namespace

SearchResult SearchForFamily(Console& console, const SettingsCopy& copy, PafReader& reader) {
  SearchResult result;
  SearchRun run{console, copy, reader, result};
  TextScreen& screen = console.screen;
  if (!copy.pafFilesFound) {
    PathNotFoundAlert(console, "PAF DATA");
    return result;
  }
  // Records count from 0 and record 0 is no person: 501 records give RINs 1 to 500, while 0 or 1
  // records give -1 or 0, so every RIN is refused.
  const long highestRin = reader.db.PersonCount() - 1;
  for (;;) {
    DrawSearchMenu(screen);
    bool redraw = false;
    while (!redraw) {
      screen.GotoRowCol(kChoiceRow, kChoiceColumn);
      const int choice = ReadMenuKey(console.keys);
      screen.Write(static_cast<char>(choice));
      screen.GotoRowCol(kChoiceRow, kChoiceColumn);
      switch (choice) {
        case key::kEsc:
        case '0':
          result.personChosen = false;
          return result;
        case '2':
          FindPersonByName(run);
          return result;
        case '1': {
          const long rin = ReadRin(run);
          if (rin > highestRin) {
            screen.SetTextColor(HighlightColor);
            // Record 0 is no person: an empty or one-record person file has no RIN to offer.
            WriteAt(screen, 16, 25,
                    highestRin < 1 ? std::string("INDIV2.DAT holds no persons")
                                   : "RIN must be only 1 to " + std::to_string(highestRin));
            RestoreTextColor(run);
            // redraw stays false, so the message remains on the menu while a new choice is
            // awaited.
            break;
          }
          screen.ClearScreen();
          // The cast comes after the range check, with rin between 1 and highestRin. The returned
          // KeepSearching is ignored, as there is no next match here; N, Esc and an unmarried
          // person all lead back to a fresh menu.
          ConfirmPerson(run, static_cast<Rin>(rin));
          if (result.personChosen) return result;
          redraw = true;
          break;
        }
        default:
          screen.Bell();
          WriteAt(screen, 23, 20, "You Must enter 1,2, or 0");
          ClearFrom(screen, kChoiceRow, kChoiceColumn);
      }
    }
  }
}

}  // namespace treeloom
