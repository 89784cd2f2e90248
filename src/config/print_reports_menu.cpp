/*
 * Runs an interactive screen that edits report options directly in the Settings object it is
 * given. Constant tables describe the options, and the member pointers in them tell the shared
 * drawing and asking routines which field to show or change. ChangePrintReportsMenu draws the
 * whole screen, then reads option keys and passes each to AskLetter or AskTextOption, which repeat
 * their question until the field holds an acceptable answer. Answers go into the field before they
 * are checked, so there is no earlier value to return to.
 */
#include "config/print_reports_menu.h"

#include <string_view>

#include "platform/line_input.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr int kValueColumn = 71;
constexpr int kPromptRow = 4;
constexpr int kKeyColumn = 42;
constexpr int kTextColumn = 5;
// The rule starts at kTextColumn and so covers columns 5 to 69. The same number is the longest
// text AskTextOption takes without an alert.
constexpr int kTextRuleWidth = 65;

// An option answered with one letter out of accepted.
struct LetterOption {
  // Must be the upper-case form, because the menu compares it with the result of UpperKey, and
  // must differ from the keys of all other options.
  int key;
  int row;
  std::string_view label;
  std::string Settings::*field;
  std::string_view accepted;
};

// Key 3 has no entry, so pressing it leaves the menu like any other unknown key. Keys 9 and F are
// handled by the two text options below.
constexpr LetterOption kLetterOptions[] = {
    {'1', 6, "1. Print \" County\" After Field2              (C=County,A=Co,N=None):",
     &Settings::printCounty, "CAN"},
    {'2', 7, "2. Print Notes?                                               (Y/N):",
     &Settings::printNotes, "YN"},
    {'4', 9, "4. Print RIN Numbers                                (Y=RIN, N=None):",
     &Settings::includeRin, "YN"},
    {'5', 10, "5. Abbreviate Event                         (e.g.:b for born) (Y/N):",
     &Settings::abbreviateEvent, "YN"},
    {'6', 11, "6. Prepostion Before Places                      (I=in,A=At,N=None):",
     &Settings::prepositionBeforePlaces, "IAN"},
    {'7', 12, "7. Force Surnames to uppercase on Family Records Reports?     (Y/N):",
     &Settings::capatilizeSurname, "YN"},
    {'8', 13, "8. Surname first when printing Name?                          (Y/N):",
     &Settings::surnameFirst, "YN"},
    {'I', 20, "I. Print Index?                                               (Y/N):",
     &Settings::printIndex, "YN"},
    {'J', 21, "J. NOTES FOR BOOK:  Print a Line Between each Note?           (Y/N):",
     &Settings::notesBlankLine, "YN"},
    {'K', 22, "K. NOTES FOR BOOK:  EACH PARAGRAPH AS ONE LINE (GENERIC)?     (Y/N):",
     &Settings::notesOneLine, "YN"},
    {'L', 23, "L. NOTES FOR BOOK:  INDENT THE BEGINNING OF EACH PARAGRAPH?   (Y/N):",
     &Settings::notesIndent, "YN"},
};

// A Y/N option with a text of its own on the row below: the title and the footnote.
struct TextOption {
  int key;
  int row;  // the text's rule is on the row below
  std::string_view label;
  std::string Settings::*flag;
  std::string Settings::*text;
  std::string_view tooLong;  // written after "ALERT" when the text is over 65 characters
};

constexpr TextOption kTitleOption = {
    '9', 15, "9. [Your own] TITLE CENTERED  [If no, then default title]     (Y/N):",
    &Settings::printTitle, &Settings::titleName, "   Title exceed 65 characters"};
constexpr TextOption kFootnoteOption = {
    'F', 17, "F. FOOTNOTE[e.g.-Name and Address]                             (Y/N):",
    &Settings::printFootnote1, &Settings::footnote1, "Footnote exceed 65 characters"};

// The test is case-sensitive and wants exactly one character. An empty field, a longer text or a
// lower-case "y" therefore fails, even when it was in the settings before the menu opened.
bool Accepts(std::string_view accepted, const std::string& value) {
  return value.size() == 1 && accepted.find(value[0]) != std::string_view::npos;
}

void WriteTextRule(TextScreen& screen, int row) {
  WriteAt(screen, row, kTextColumn, RepeatChar(kTextRuleWidth, '_'));
}

// The rule is drawn before the text so that the text lies over it: a text of 10 characters covers
// columns 5 to 14 and the underscores remain visible from 15 to 69.
void DrawTextOption(TextScreen& screen, const Settings& settings, const TextOption& option) {
  WriteAt(screen, option.row, 2, std::string(option.label));
  WriteAt(screen, option.row, kValueColumn, settings.*option.flag);
  WriteTextRule(screen, option.row + 1);
  WriteAt(screen, option.row + 1, kTextColumn, settings.*option.text);
}

void DrawPrintReportsMenu(TextScreen& screen, const Settings& settings) {
  screen.ClearScreen();
  WriteAt(screen, 1, 20, RepeatChar(39, '\xCD'));
  WriteAt(screen, 2, 20, "Change PRINT REPORTS Configuration Menu");
  WriteAt(screen, 3, 20, RepeatChar(39, '\xCD'));
  for (const LetterOption& option : kLetterOptions) {
    WriteAt(screen, option.row, 2, std::string(option.label));
    WriteAt(screen, option.row, kValueColumn, settings.*option.field);
  }
  WriteAt(screen, 14, 20, "***** FGS AND DESCEND CHART ONLY: *****");
  DrawTextOption(screen, settings, kTitleOption);
  DrawTextOption(screen, settings, kFootnoteOption);
  WriteAt(screen, 19, 20, "***** DESCEND CHART AND BOOK ONLY: *****");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[ESC] Exit (Changes Saved)");
}

// Asks until the field holds one of the accepted letters; Enter keeps the stored value.
void AskLetter(Console& console, Settings& settings, const LetterOption& option) {
  std::string& field = settings.*option.field;
  for (;;) {
    console.screen.GotoRowCol(option.row, kValueColumn);
    int code = ReadMenuKey(console.keys);
    // The key replaces the stored value before it is tested. If Q is typed for a Y/N option, the
    // field holds "Q" and the old answer is gone, so Enter on the next round is refused too.
    if (code != key::kEnter) field.assign(1, static_cast<char>(UpperKey(code)));
    WriteAt(console.screen, option.row, kValueColumn, field);
    // Reached after Enter as well, so a stored value that is not among the accepted letters cannot
    // be kept by pressing Enter.
    if (Accepts(option.accepted, field)) return;
    console.screen.Bell();
  }
}

// "Y" asks for the text on the row below; "N" erases the stored text. A text over 65
// characters is kept but shown as an alert, and the Y/N question is asked again.
void AskTextOption(Console& console, Settings& settings, const TextOption& option) {
  TextScreen& screen = console.screen;
  std::string& flag = settings.*option.flag;
  std::string& text = settings.*option.text;
  const int textRow = option.row + 1;
  for (;;) {
    screen.GotoRowCol(option.row, kValueColumn);
    int code = ReadMenuKey(console.keys);
    // Enter skips the text entry as well: with "Y" already stored, both the flag and the text stay
    // as they are.
    if (code != key::kEnter) {
      flag.assign(1, static_cast<char>(UpperKey(code)));
      WriteAt(screen, option.row, kValueColumn, flag);
      if (flag == "Y") {
        WriteTextRule(screen, textRow);
        screen.GotoRowCol(textRow, kTextColumn);
        // Cutting to 66 characters, one more than the rule is wide, keeps the field within its
        // width and still shows that the input was too long: 80 typed characters become 66, which
        // is over 65 and raises the alert, while exactly 65 pass.
        text = ReadLine(screen, console.keys).substr(0, kTitleWidth);
        if (text.size() > static_cast<std::size_t>(kTextRuleWidth)) {
          ClearFrom(screen, textRow, 1);
          screen.SetTextColor(HighlightColor);
          screen.Write("ALERT");
          // Only the word ALERT is highlighted; the explanation after it and later output use the
          // user's own colour again.
          screen.SetTextColor(settings.screenCharacterColor);
          screen.Write(option.tooLong);
          // Blanks the answer on the screen only; the flag itself still holds "Y" when the
          // question is asked again.
          WriteAt(screen, option.row, kValueColumn, " ");
          continue;
        }
      }
    }
    // Catches a wrong key as well as Enter pressed on a stored flag that is neither letter.
    if (flag != "Y" && flag != "N") {
      screen.Bell();
      continue;
    }
    // Also runs when Enter confirms a stored "N", so a text left beside an "N" is erased then.
    // Redrawing the rule removes the old text from the screen.
    if (flag == "N") {
      text.clear();
      WriteTextRule(screen, textRow);
    }
    return;
  }
}

}  // namespace

void ChangePrintReportsMenu(Console& console, Settings& settings) {
  TextScreen& screen = console.screen;
  // Each pass of the outer loop redraws the whole screen; the inner loop takes one option after
  // another without redrawing.
  for (;;) {
    DrawPrintReportsMenu(screen, settings);
    for (;;) {
      WriteAt(screen, kPromptRow, 27, "CHOOSE OPTION: ");
      // Three blanks wipe the key echoed for the previous choice before the cursor is put back.
      WriteAt(screen, kPromptRow, kKeyColumn, "   ");
      screen.GotoRowCol(kPromptRow, kKeyColumn);
      const int code = ReadMenuKey(console.keys);
      screen.Write(static_cast<char>(code));
      // Enter at the option prompt chooses nothing; it redraws the screen from the settings, which
      // also removes an alert left on a text row.
      if (code == key::kEnter) break;
      const int choice = UpperKey(code);
      if (choice == kTitleOption.key) {
        AskTextOption(console, settings, kTitleOption);
        continue;
      }
      if (choice == kFootnoteOption.key) {
        AskTextOption(console, settings, kFootnoteOption);
        continue;
      }
      const LetterOption* chosen = nullptr;
      for (const LetterOption& option : kLetterOptions) {
        if (option.key == choice) chosen = &option;
      }
      // ESC needs no test of its own: it matches no option key and leaves here like any other
      // unlisted key.
      if (chosen == nullptr) return;
      AskLetter(console, settings, *chosen);
    }
  }
}

}  // namespace treeloom
