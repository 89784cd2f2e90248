/*
 * Shows the title screen and, on request, one of two text screens reached from it. The texts are
 * fixed arrays whose line widths are checked while compiling, and WriteLines puts a run of them on
 * consecutive rows. TitleScreen sets the colours, and the two text screens draw in whatever
 * colours are in force when they are called. Whichever text was read, control then goes on to the
 * start-up and not back to the title.
 */
#include "shell/opening_screens.h"

#include <array>
#include <string_view>

#include "screens/menu_key.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

// Six lines from row 13 fill rows 13 to 18, exactly the space between the rules on rows 12 and 19;
// a seventh would be overwritten by the lower rule.
constexpr std::array<std::string_view, 6> kTitleCredits = {
    "Prepared December 2026",
    "by the TREELOOM project",
    "Comments: the project's",
    "issue tracker",
    "(no e-mail address)",
    "[Last revised Dec 2026]",
};

constexpr std::array<std::string_view, 36> kAboutLines = {
    "                        TREELOOM AND BOOK",
    "     TREELOOM is a program written to print out reports for the",
    "Personal Ancestry File (PAF) Program (version 2.31 or earlier).",
    "     TREELOOM prints out Family Group Sheets in Text Format (my own",
    "style) and Regular Style, a condensed version of the PAF version,",
    "eliminating many wasted pages associated with PAF printouts.  Also",
    "included is a Descendancy chart which prints out all data including",
    "notes on the descendancy chart.  These charts can be printed to",
    "screen, to disk, or to an EPSON compatable printer.  One can",
    "configure their own options as to what and how these charts will be",
    "printed.",
    "     Also included with this program is the ability to make a BOOK",
    "which prints to disk, containing all requested generations of an",
    "individual, optional data, and an index.  It is saved in generic",
    "format, so that when the file is pulled up on your word processor,",
    "it can be automatically formatted to any font.",
    "     Regular Style Family Group Sheets and the Descendancy Chart",
    "print to disk and to the printer at 17 characters per inch, and 10",
    "lines per inch.  Text Style Family Group Sheets print out at 12",
    "characters per inch, and 8 lines per inch.",
    "     STARTUP:  Place these files under a directory of your own",
    "choosing.  Type the program \"TREELOOM\" to begin.  Do not be alarmed",
    "at the initial warning that files cannot be found.   Continue to",
    "next page, and select \"configuration\", and change the first option",
    "for the complete file listing of your PAF file.  Press F1 and these",
    "configurations will be saved, so that a warning will not pop up",
    "next time.",
    "     This program was written several months before the new version",
    "of PAF came out.  I waited a year or so to get most of the bugs",
    "out.",
    "     Any comments, please contact me at the following:",
    "          The TREELOOM project",
    "          Comments and fault reports: the project's issue tracker",
    "          (no postal address)",
    "          (no e-mail address)",
    "          Last revised December 2026",
};
// Page one starts on row 2, so 23 lines end on row 24 and leave row 25 to the key line. The break
// falls right after the words "Continue to", with "next page" opening page two, so lines added or
// removed before it shift that join.
constexpr std::size_t kAboutFirstPageLines = 23;

constexpr std::array<std::string_view, 13> kDescriptionLines = {
    "               FILE_ID.DIZ                  ",
    "TREELOOM V.1---Print Reports using PAF 2.31,",
    "or earlier.  12/2026  ====  Freeware by the",
    "TREELOOM project. A utility for genealogists",
    "who use Personal Ancestral File  (PAF 2.31).",
    "TREELOOM prints 4 types of reports:    1 - A",
    "Family Group Sheet, text style; 2 - A Family",
    "Group Sheet(Regular style) eliminating lines",
    "with no data; 3-Descendancy chart, condensed",
    "4 - A BOOK, a narrative of descendants by",
    "generation, indexed, sent to file only for",
    "use with a word processor. Many  options are",
    "available,including printing notes.",
};

// Evaluated at compile time by the static_asserts below. A line of exactly width passes. An array
// declared longer than its list of lines also passes, as the extra entries are empty views.
template <std::size_t N>
constexpr bool AllFit(const std::array<std::string_view, N>& lines, std::size_t width) {
  for (std::string_view line : lines) {
    if (line.size() > width) return false;
  }
  return true;
}
static_assert(AllFit(kTitleCredits, 26), "a title credit line is wider than its rules");
static_assert(AllFit(kAboutLines, 67), "an About line is wider than 67 characters");
static_assert(AllFit(kDescriptionLines, 44), "a description line is wider than 44 characters");

// Takes a pointer and a count so that AboutScreen can start in the middle of its text; the count
// must stay within the array.
void WriteLines(TextScreen& screen, int firstRow, int column, const std::string_view* lines,
                std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    WriteAt(screen, firstRow + static_cast<int>(i), column, std::string(lines[i]));
  }
}

void DrawTitleScreen(TextScreen& screen) {
  WriteAt(screen, 2, 25, RepeatChar(29, '\xB1'));
  WriteAt(screen, 3, 25, RepeatChar(29, '\xDB'));
  WriteAt(screen, 4, 25, "   ---T R E E L O O M---  ");
  WriteAt(screen, 5, 25, "P R I N T E R   U T I L I T Y");
  WriteAt(screen, 6, 25, RepeatChar(29, '\xDB'));
  WriteAt(screen, 7, 25, RepeatChar(29, '\xB1'));
  WriteAt(screen, 9, 28, "For PAF 2.31 or earlier");
  WriteAt(screen, 10, 35, RepeatChar(7, '\x16'));
  WriteAt(screen, 12, 5, RepeatChar(26, '\xC4'));
  WriteLines(screen, 13, 5, kTitleCredits.data(), kTitleCredits.size());
  WriteAt(screen, 19, 5, RepeatChar(26, '\xC4'));
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1,
          "[ESC] Exit  [I] VIEW FILE ID  [A] ABOUT TREELOOM  [ANY OTHER KEY] CONTINUE");
}

}  // namespace

TitleOutcome TitleScreen(Console& console) {
  TextScreen& screen = console.screen;
  // The colours come before the clear so that the emptied screen takes them; they stay in force
  // through the text screens and on Continue.
  screen.SetTextColor(0);
  screen.SetBackground(11);
  screen.ClearScreen();
  DrawTitleScreen(screen);
  // Column 12 is the blank just before "[I]" in the key line.
  screen.GotoRowCol(25, 12);
  switch (UpperKey(ReadMenuKey(console.keys))) {
    case key::kEsc:
      // Exit makes RunProgramIn return at once, without its own closing colour reset, so the reset
      // is done here.
      screen.SetTextColor(15);
      screen.SetBackground(0);
      screen.ClearScreen();
      return TitleOutcome::Exit;
    case 'I':
      FileIdScreen(console);
      break;
    case 'A':
      AboutScreen(console);
      break;
    default:
      break;
  }
  screen.ClearScreen();
  return TitleOutcome::Continue;
}

void AboutScreen(Console& console) {
  TextScreen& screen = console.screen;
  screen.ClearScreen();
  WriteLines(screen, 2, 1, kAboutLines.data(), kAboutFirstPageLines);
  WriteAt(screen, 25, 1, "[ESC] Exit  [ANY KEY] CONTINUE");
  // ESC here only skips page two: TitleScreen still clears the screen and returns Continue, so the
  // program goes on.
  if (ReadMenuKey(console.keys) == key::kEsc) return;
  screen.ClearScreen();
  WriteLines(screen, 1, 1, kAboutLines.data() + kAboutFirstPageLines,
             kAboutLines.size() - kAboutFirstPageLines);
  WriteAt(screen, 25, 1, "[ANY KEY] EXIT");
  ReadMenuKey(console.keys);
}

void FileIdScreen(Console& console) {
  TextScreen& screen = console.screen;
  screen.ClearScreen();
  WriteLines(screen, 7, 17, kDescriptionLines.data(), kDescriptionLines.size());
  WriteAt(screen, 25, 1, "[ANY KEY] Exit");
  // The key is only waited for; its value, ESC included, changes nothing.
  ReadMenuKey(console.keys);
}

}  // namespace treeloom
