/*
 * Draws one person's form and asks the question that decides whether the search has found its
 * person. ConfirmPerson loads the record first, because the form is drawn from the reader's
 * current person, and then reads single keys until one is an answer. The outcome leaves by two
 * paths: run.result.personChosen tells the report whether a person with a settled marriage was
 * found, and the return value tells a scan whether to go on.
 */
#include "search/person_confirmation.h"

#include <string>

#include "screens/menu_key.h"
#include "screens/screen_helpers.h"
#include "search/marriage_selection.h"

namespace treeloom {

namespace {

// The question on this row starts at column 1 and is 39 characters long, so column 41 leaves one
// blank before the answer.
constexpr int kAnswerRow = 21;
constexpr int kAnswerColumn = 41;
constexpr int kNotMarriedMs = 1500;

struct Label {
  int row, column;
  const char* text;
};

// ShowPersonForm writes the values at fixed columns of its own, so a label that moves needs its
// value moved too: "Surname: " fills columns 10 to 18 and the surname starts at 19.
constexpr Label kFormLabels[] = {
    {2, 29, "INDIVIDUAL DATA"},
    {4, 1, "Sex:"},
    {4, 10, "Surname: "},
    {4, 37, "Given1: "},
    {4, 72, "RIN: "},
    {5, 11, "Given2: "},
    {5, 37, "Given3: "},
    {7, 1, "BIRTH      Date:  "},
    {8, 3, "PLACE  Level 1: "},
    {8, 40, "Level 2: "},
    {9, 10, "Level 3: "},
    {9, 40, "Level 4: "},
    {10, 1, "CHRISTENING Date: "},
    {11, 3, "PLACE      L 1: "},
    {11, 44, "L 2: "},
    {12, 14, "L 3: "},
    {12, 44, "L 4: "},
    {13, 1, "DEATH       Date: "},
    {14, 3, "PLACE      L 1: "},
    {14, 44, "L 2: "},
    {15, 14, "L 3: "},
    {15, 44, "L 4: "},
    {16, 1, "BURIAL       L 1: "},
    {16, 44, "L 2: "},
    {17, 14, "L 3: "},
    {17, 44, "L 4: "},
};

// Levels 1 and 2 on the first row, 3 and 4 on the next, at columns 19 and 49.
void WritePlaceLevels(TextScreen& screen, int firstRow, const PlaceTexts& levels) {
  WriteAt(screen, firstRow, 19, levels[0]);
  WriteAt(screen, firstRow, 49, levels[1]);
  WriteAt(screen, firstRow + 1, 19, levels[2]);
  WriteAt(screen, firstRow + 1, 49, levels[3]);
}

}  // namespace

void ShowPersonForm(TextScreen& screen, const CurrentPerson& person, Rin rin) {
  screen.ClearScreen();
  // Labels go before values: "RIN: " ends in column 76, where the number starts, and drawn later
  // its blank would wipe out the first digit.
  for (const Label& label : kFormLabels) WriteAt(screen, label.row, label.column, label.text);
  for (int row : {3, 6, 18, 23}) WriteAt(screen, row, 1, RepeatChar(80, '-'));
  WriteAt(screen, 2, 66, "(Parent)");
  WriteAt(screen, 4, 19, person.surnameText);
  WriteAt(screen, 4, 45, person.given1Text);
  WriteAt(screen, 4, 76, std::to_string(rin));
  WriteAt(screen, 5, 19, person.given2Text);
  WriteAt(screen, 5, 45, person.given3Text);
  WriteAt(screen, 7, 19, person.birthDateText);
  WritePlaceLevels(screen, 8, person.birthPlaceText);
  WriteAt(screen, 13, 19, person.deathDateText);
  WritePlaceLevels(screen, 14, person.deathPlaceText);
  WritePlaceLevels(screen, 16, person.burialPlaceText);
}

bool ConfirmPerson(SearchRun& run, Rin rin) {
  TextScreen& screen = run.console.screen;
  const PersonRecord person = LoadPerson(run.reader, rin);
  // Filled before the answer is known, so it is also set after N or Esc; only personChosen tells
  // whether the person was accepted.
  run.result.confirmedRin = rin;
  ShowPersonForm(screen, run.reader.person, rin);
  WriteAt(screen, 19, 1, "Spouse Name: ******Not Available Yet*******");
  WriteAt(screen, 21, 1, "Is this the individual you want? (Y/N):");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[ESC] EXIT");
  for (;;) {
    screen.GotoRowCol(kAnswerRow, kAnswerColumn);
    const int answer = UpperKey(ReadMenuKey(run.console.keys));
    screen.Write(static_cast<char>(answer));
    // Back onto the echoed key, so that the next answer replaces it.
    screen.GotoRowCol(kAnswerRow, kAnswerColumn);
    switch (answer) {
      case key::kEsc:
        run.result.personChosen = false;
        return false;
      case 'N':
        run.result.personChosen = false;
        return true;
      case 'Y':
        switch (SettleMarriage(run, person, rin)) {
          case MarriageOutcome::Settled:
            run.result.personChosen = true;
            return false;
          case MarriageOutcome::NotMarried:
            screen.SetTextColor(kSearchMessageColor);
            WriteAt(screen, 22, 30, "This person not married");
            run.console.clock.Delay(kNotMarriedMs);
            RestoreTextColor(run);
            // Leaves only the inner switch: an unmarried person and a marriage list left without a
            // choice both go on to the lines below it, which end the search without a person.
            break;
          case MarriageOutcome::NoneChosen:
            break;
        }
        run.result.personChosen = false;
        return false;
      default:
        screen.Bell();
        WriteAt(screen, 22, 24, "You Must enter \"Y\" or \"N\" or \"Esc\"");
        // Wipes the refused key; the loop then asks again on the same form.
        ClearFrom(screen, kAnswerRow, kAnswerColumn);
    }
  }
}

}  // namespace treeloom
