// Screen tests of the PRINT REPORTS configuration menu.
#include <gtest/gtest.h>

#include "config/config_file.h"
#include "config/print_reports_menu.h"
#include "support/console_fixture.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;

// Holds one console and one set of settings for tests that run a single script. Tests that go
// through a table build a fresh ConsoleFixture per case instead, because bells and screen contents
// add up within one.
class PrintReportsMenuTest : public ::testing::Test {
 protected:
  PrintReportsMenuTest() {
    // The defaults come first; the three notes answers are then set on top, giving the N, Y, Y
    // that the drawing test expects for options J, K and L.
    LoadDefaultSettings(settings);
    settings.notesBlankLine = "N";
    settings.notesOneLine = "Y";
    settings.notesIndent = "Y";
  }
  // Runs the menu on keys; the script must leave the menu.
  void Run(const std::string& keys) {
    f.keys.Add(keys);
    ChangePrintReportsMenu(f.console, settings);
    // Keys left over would mean that the menu returned before the script was done.
    EXPECT_TRUE(f.keys.Empty());
  }
  // Runs until the keys are used up, to look at the screen where the menu waits.
  void RunUntilWaiting(const std::string& keys) {
    f.keys.Add(keys);
    // The exception comes when the menu asks for a key and none is left, which freezes the screen
    // and cursor at that question.
    EXPECT_THROW(ChangePrintReportsMenu(f.console, settings), KeyScriptExhausted);
  }

  ConsoleFixture f;
  Settings settings;
};

TEST_F(PrintReportsMenuTest, DrawsEveryLabelWithItsValueAtColumn71) {
  settings.printCounty = "A";
  settings.titleName = "The Family";
  RunUntilWaiting("");
  const TextScreen& s = f.screen;
  // The rule is 39 characters wide, the length of the heading below it, with one blank on either
  // side: columns 19 to 59 in all.
  EXPECT_EQ(s.TextAt(1, 19, 41), " " + std::string(39, '\xCD') + " ");
  EXPECT_EQ(s.TextAt(2, 20, 39), "Change PRINT REPORTS Configuration Menu");
  // The two text rows show a field of 65 characters from column 5, filled up with underscores:
  // "The Family" has 10 characters and gets 55, the footnote has 26 and gets 39.
  const std::pair<int, std::string> rows[] = {
      {6, " 1. Print \" County\" After Field2              (C=County,A=Co,N=None): A"},
      {7, " 2. Print Notes?                                               (Y/N): Y"},
      {9, " 4. Print RIN Numbers                                (Y=RIN, N=None): N"},
      {10, " 5. Abbreviate Event                         (e.g.:b for born) (Y/N): N"},
      {11, " 6. Prepostion Before Places                      (I=in,A=At,N=None): I"},
      {12, " 7. Force Surnames to uppercase on Family Records Reports?     (Y/N): Y"},
      {13, " 8. Surname first when printing Name?                          (Y/N): N"},
      {14, std::string(19, ' ') + "***** FGS AND DESCEND CHART ONLY: *****"},
      {15, " 9. [Your own] TITLE CENTERED  [If no, then default title]     (Y/N): N"},
      {16, "    The Family" + std::string(55, '_')},
      // This label is one character longer: its value follows it directly.
      {17, " F. FOOTNOTE[e.g.-Name and Address]                             (Y/N):Y"},
      {18, "    MyName, Anywhere USA 99001" + std::string(39, '_')},
      {19, std::string(19, ' ') + "***** DESCEND CHART AND BOOK ONLY: *****"},
      {20, " I. Print Index?                                               (Y/N): Y"},
      {21, " J. NOTES FOR BOOK:  Print a Line Between each Note?           (Y/N): N"},
      {22, " K. NOTES FOR BOOK:  EACH PARAGRAPH AS ONE LINE (GENERIC)?     (Y/N): Y"},
      {23, " L. NOTES FOR BOOK:  INDENT THE BEGINNING OF EACH PARAGRAPH?   (Y/N): Y"},
  };
  for (const auto& [row, text] : rows) {
    // Padding the expected text to all 80 columns makes stray characters to the right of a value
    // fail as well.
    EXPECT_EQ(s.RowText(row), text + std::string(80 - text.size(), ' ')) << "row " << row;
  }
  EXPECT_EQ(s.RowText(8), std::string(80, ' '));  // there is no option 3
  EXPECT_EQ(s.RowText(24), std::string(80, '_'));
  EXPECT_EQ(s.TextAt(25, 1, 27), "[ESC] Exit (Changes Saved) ");
  EXPECT_EQ(s.TextAt(4, 27, 18), "CHOOSE OPTION:    ");
  EXPECT_EQ(s.Row(), 4);
  // The prompt takes columns 27 to 40 and a blank follows, so the key is awaited at column 42.
  EXPECT_EQ(s.Column(), 42);
}

TEST_F(PrintReportsMenuTest, OneLetterAnswersRingUntilValidAndAreStoredUpperCase) {
  struct Case {
    const char* keys;  // the option, then the answers
    // A pointer to member lets one table drive every setting; the loop uses it both to put in the
    // old value and to read the new one.
    std::string Settings::*field;
    // The value before the run matters where the script presses Enter: "Yes" rings because it is
    // not one of the single letters I, A or N.
    const char* before;
    const char* after;
    // One bell per refused key. In "6y<F1>i" both y and F1 are refused before i is taken, which
    // makes 2.
    int bells;
  } cases[] = {
      {"1xa", &Settings::printCounty, "C", "A", 1},
      {"1<Enter>", &Settings::printCounty, "C", "C", 0},        // Enter keeps a valid value
      {"1<Enter>n", &Settings::printCounty, "", "N", 1},       // ... and rings on an empty one
      {"6<Enter>a", &Settings::prepositionBeforePlaces, "Yes", "A", 1},
      {"6y<F1>i", &Settings::prepositionBeforePlaces, "I", "I", 2},
      {"2n", &Settings::printNotes, "Y", "N", 0},
      {"4y", &Settings::includeRin, "N", "Y", 0},
      {"5Y", &Settings::abbreviateEvent, "N", "Y", 0},
      {"7n", &Settings::capatilizeSurname, "Y", "N", 0},
      {"8y", &Settings::surnameFirst, "N", "Y", 0},
      {"iqn", &Settings::printIndex, "Y", "N", 1},
      {"jy", &Settings::notesBlankLine, "N", "Y", 0},
      {"Kn", &Settings::notesOneLine, "Y", "N", 0},
      {"l1n", &Settings::notesIndent, "Y", "N", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleFixture fresh;
    // A copy per case, so that an answer stored by one row cannot become the starting value of
    // another.
    Settings s = settings;
    s.*c.field = c.before;
    // Esc ends the script back at the option prompt, which also proves that the valid answer
    // closed the question.
    fresh.keys.Add(std::string(c.keys) + "<Esc>");
    ChangePrintReportsMenu(fresh.console, s);
    EXPECT_TRUE(fresh.keys.Empty());
    EXPECT_EQ(s.*c.field, c.after);
    EXPECT_EQ(fresh.screen.BellCount(), c.bells);
  }
}

TEST_F(PrintReportsMenuTest, WrongAnswerIsShownAtColumn71WhileTheQuestionWaits) {
  RunUntilWaiting("2x");
  // The refused x is shown in upper case, and the cursor goes back onto it so that the next answer
  // overwrites it.
  EXPECT_EQ(f.screen.TextAt(7, 71, 2), "X ");
  EXPECT_EQ(f.screen.BellCount(), 1);
  EXPECT_EQ(f.screen.Row(), 7);
  EXPECT_EQ(f.screen.Column(), 71);
}

TEST_F(PrintReportsMenuTest, TitleAndFootnoteEntry) {
  // Y to option 9 asks for the title text at once, while N to option F asks for nothing further
  // and empties the footnote.
  Run("9y" "Smith and Jones Families<Enter>" "fn" "<Esc>");
  EXPECT_EQ(settings.printTitle, "Y");
  EXPECT_EQ(settings.titleName, "Smith and Jones Families");
  EXPECT_EQ(settings.printFootnote1, "N");
  EXPECT_EQ(settings.footnote1, "");
  // The title has 24 characters, so the 25th position still shows the rule.
  EXPECT_EQ(f.screen.TextAt(16, 5, 25), "Smith and Jones Families_");
  EXPECT_EQ(f.screen.TextAt(18, 5, 65), std::string(65, '_'));
  EXPECT_EQ(f.screen.BellCount(), 0);

  // Any other answer rings; Enter keeps a Y or N.
  Settings s = settings;
  ConsoleFixture g;
  // After 9, the x rings and replaces the stored Y, so the first Enter has no valid answer to keep
  // and rings too. Then n is stored, and the second 9 with Enter keeps it silently: 2 bells.
  g.keys.Add("9x<Enter>n9<Enter><Esc>");
  ChangePrintReportsMenu(g.console, s);
  EXPECT_EQ(s.printTitle, "N");
  // The title entered in the first half of the test is emptied by the answer N.
  EXPECT_EQ(s.titleName, "");
  EXPECT_EQ(g.screen.BellCount(), 2);
}

TEST_F(PrintReportsMenuTest, TextsOver65CharactersGiveTheAlertAndAreKept) {
  struct Case {
    const char* option;
    int row;
    std::string message;
    std::string Settings::*text;
  } cases[] = {
      {"9y", 16, "ALERT   Title exceed 65 characters", &Settings::titleName},
      {"fy", 18, "ALERTFootnote exceed 65 characters", &Settings::footnote1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    ConsoleFixture g;
    Settings s = settings;
    // Gives normal text the colour 1, so that it can be told from the alert's colour 4.
    s.screenCharacterColor = 1;
    // Of the 70 characters typed, 66 are taken: one more than allowed, which is enough to detect
    // an overlong text.
    g.keys.Add(std::string(c.option) + std::string(70, 'x') + "<Enter>");
    EXPECT_THROW(ChangePrintReportsMenu(g.console, s), KeyScriptExhausted);
    // The question waits again, with a blank where the answer was.
    EXPECT_EQ(g.screen.RowText(c.row), c.message + std::string(80 - c.message.size(), ' '));
    // Only the five letters of ALERT are coloured and blinking; column 6 is already back in the
    // normal colour.
    EXPECT_EQ(g.screen.At(c.row, 1).fg, 4);
    EXPECT_TRUE(g.screen.At(c.row, 1).blink);
    EXPECT_EQ(g.screen.At(c.row, 6).fg, 1);
    EXPECT_FALSE(g.screen.At(c.row, 6).blink);
    EXPECT_EQ(g.screen.TextAt(c.row - 1, 71, 1), " ");
    // The alert covers the text row, and the question waiting again is on the row above it.
    EXPECT_EQ(g.screen.Row(), c.row - 1);
    EXPECT_EQ(g.screen.Column(), 71);
    EXPECT_EQ(s.*c.text, std::string(66, 'x'));  // cut to the field's width, not to 65
    // Enter keeps the long text with "Y"; the redraw shows it over the rule.
    g.keys.Add("<Enter><Enter>");
    // This call begins at the option prompt with the overlong text already in the settings, and
    // leaves it uncut.
    EXPECT_THROW(ChangePrintReportsMenu(g.console, s), KeyScriptExhausted);
    EXPECT_EQ(s.*c.text, std::string(66, 'x'));
  }
}

TEST_F(PrintReportsMenuTest, EnterRedrawsAndEveryOtherKeyLeaves) {
  // Besides Esc, the list has keys that are no option, such as 3 and c; a redraw by Enter comes
  // before each, so the key is read at the fresh prompt.
  for (const char* leave : {"<Esc>", "c", "3", "0", "<F1>", "z"}) {
    SCOPED_TRACE(leave);
    ConsoleFixture g;
    Settings s = settings;
    g.keys.Add(std::string("2n<Enter>") + leave);
    ChangePrintReportsMenu(g.console, s);
    EXPECT_TRUE(g.keys.Empty());
    EXPECT_EQ(s.printNotes, "N");
  }
  // After Enter the menu is drawn anew: the alert row shows the rule again.
  RunUntilWaiting("9y" + std::string(66, 'x') + "<Enter>" "n" "<Enter>");
  // The answer N emptied the overlong title, so the redraw shows a bare rule in columns 5 to 69
  // with 4 blanks before it and 11 after.
  EXPECT_EQ(f.screen.RowText(16), "    " + std::string(65, '_') + std::string(11, ' '));
  EXPECT_EQ(f.screen.TextAt(15, 71, 1), "N");
}

}  // namespace
}  // namespace treeloom
