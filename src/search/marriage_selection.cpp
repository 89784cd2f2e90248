/*
 * Finds the marriage a report is to cover and fills in its husband and wife. SettleMarriage
 * follows the person's marriage chain, takes a single marriage without asking, and otherwise lets
 * ChooseMarriage show the list; FamilyOfMarriage then derives the couple from the chosen record.
 * Drawing the list loads each spouse into the reader's current person, so that shared record no
 * longer holds the confirmed person afterwards.
 */
#include "search/marriage_selection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "paf/chains.h"
#include "paf/shared_phrases.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr int kFirstLineRow = 12;
constexpr int kLinesPerPage = 10;
constexpr int kPromptRow = 25;
constexpr int kPromptColumn = 48;

std::string JoinedName(const CurrentPerson& p) { return JoinedNameTexts(p) + "-"; }

// Line number (from 1) of the marriage mrin, with its spouse loaded into CurrentPerson.
Rin DrawMarriageLine(SearchRun& run, char sex, Rin personRin, int number, Mrin mrin, int row) {
  TextScreen& screen = run.console.screen;
  const MarriageRecord marriage = ReadMarriage(run.reader, mrin);
  LoadMarriageTexts(run.reader, marriage);
  const Rin spouse = SpouseIn(marriage, personRin, sex);
  // This overwrites the reader's current person, which p below refers to; the placeholders for
  // missing names are written into that same record.
  if (spouse != 0) LoadPerson(run.reader, spouse);
  CurrentPerson& p = run.reader.person;
  if (p.surnameText.empty()) p.surnameText = "[_____]";
  if (p.given1Text.empty()) p.given1Text = "_____";
  WriteAt(screen, row, 1, std::to_string(number));
  WriteAt(screen, row, 7, std::to_string(mrin));
  if (spouse != 0) {
    WriteAt(screen, row, 11, JoinedName(p) + std::to_string(spouse));
    WriteAt(screen, row, 48, run.reader.marriage.marriageDateText);
  }
  return spouse;
}

struct MarriageList {
  SearchRun& run;
  char sex;
  Rin personRin;
  const std::vector<Mrin>& chain;
  std::vector<Rin> spouses;  // per line, filled as the lines are drawn
  int page = 0;

  // Rounds up to whole pages: 10 marriages give (10 + 9) / 10 = 1 page, 11 give 2.
  int Pages() const { return (static_cast<int>(chain.size()) + kLinesPerPage - 1) / kLinesPerPage; }

  void DrawPage() {
    TextScreen& screen = run.console.screen;
    // All ten rows are cleared first, so a shorter last page keeps no lines of the page before it.
    for (int row = kFirstLineRow; row < kFirstLineRow + kLinesPerPage; ++row) {
      ClearFrom(screen, row, 1);
    }
    const int first = page * kLinesPerPage;
    const int end = std::min(static_cast<int>(chain.size()), first + kLinesPerPage);
    for (int i = first; i < end; ++i) {
      spouses[i] =
          DrawMarriageLine(run, sex, personRin, i + 1, chain[i], kFirstLineRow + i - first);
    }
  }

  // The digits typed so far of a choice that is still open.
  void ShowTyped(const std::string& typed) {
    TextScreen& screen = run.console.screen;
    ClearFrom(screen, kPromptRow, kPromptColumn);
    screen.Write(typed);
  }

  // Typed numbers count from 1 and the vectors from 0. The caller must pass a number from 1 to the
  // chain's size, as there is no check here.
  ChosenMarriage Line(int number) const { return {chain[number - 1], spouses[number - 1]}; }
};

}  // namespace

std::optional<ChosenMarriage> ChooseMarriage(SearchRun& run, const PersonRecord& person,
                                             Rin confirmedRin, const std::vector<Mrin>& chain) {
  TextScreen& screen = run.console.screen;
  Keyboard& keys = run.console.keys;
  screen.ClearScreen();
  WriteAt(screen, 2, 31, RepeatChar(18, '-'));
  WriteAt(screen, 3, 31, "INDIVIDUAL MARIAGES");
  WriteAt(screen, 4, 31, RepeatChar(18, '-'));
  // The name must be taken before DrawPage, which replaces the current person with the spouses.
  const std::string header = JoinedName(run.reader.person);
  screen.GotoRowCol(6, 5);
  screen.WriteLine(header + std::to_string(confirmedRin));
  // The second line is placed relative to the name's length; a header of 30 characters starts it
  // at column 19. Headers shorter than 12 are held at column 1.
  screen.GotoRowCol(7, std::max(1, static_cast<int>(header.size()) - 11));
  screen.WriteLine("has these marriages:");
  WriteAt(screen, 9, 1, RepeatChar(79, '-'));
  WriteAt(screen, 10, 6, "MRIN Name");
  WriteAt(screen, 10, 48, "Marriage Date");
  WriteAt(screen, 11, 1, RepeatChar(79, '-'));

  const int count = static_cast<int>(chain.size());
  // The spouse list gets its full size at once because DrawPage stores by index. The chain is held
  // by reference and must outlive the list.
  MarriageList list{run, person.sex, confirmedRin, chain, std::vector<Rin>(chain.size(), 0)};
  list.DrawPage();
  WriteAt(screen, 23, 1, RepeatChar(79, '-'));
  if (list.Pages() > 1) WriteAt(screen, 24, 1, "[PgDn] [PgUp] more marriages");
  WriteAt(screen, kPromptRow, 1,
          "Please choose marriage 1-" + std::to_string(count) + " or press <Enter>:");

  std::string typed;  // the digits of a choice still open (ten or more marriages only)
  for (;;) {
    screen.GotoRowCol(kPromptRow, kPromptColumn + static_cast<int>(typed.size()));
    const int code = keys.ReadKey();
    if (code == key::kExtended) {
      const int second = keys.ReadKey();
      const int turn = second == key::kPageDown ? 1 : second == key::kPageUp ? -1 : 0;
      // A turn past the first or last page, or any other extended key, leaves the page as it is
      // and rings the bell. Digits already typed survive a page turn.
      if (turn != 0 && list.page + turn >= 0 && list.page + turn < list.Pages()) {
        list.page += turn;
        list.DrawPage();
      } else {
        screen.Bell();
      }
    } else if (code == key::kEnter) {
      // The digit branch drops numbers out of range, so whatever is still typed here names an
      // existing line.
      if (!typed.empty()) return list.Line(std::stoi(typed));
      return std::nullopt;
    } else if (code == key::kEsc) {
      return std::nullopt;
    } else if (code == key::kBackspace && !typed.empty()) {
      typed.pop_back();
      list.ShowTyped(typed);
    } else if (code >= '0' && code <= '9') {
      typed += static_cast<char>(code);
      const int number = std::stoi(typed);
      // A leading 0 or a number above the count discards all the digits: with 12 marriages, "1"
      // then "5" makes 15 and the entry starts again. This also keeps typed short enough for
      // std::stoi.
      if (number < 1 || number > count) {
        screen.Bell();
        typed.clear();
      } else if (number * 10 > count) {
        return list.Line(number);
      }
      list.ShowTyped(typed);
    } else {
      screen.Bell();
    }
  }
}

MarriageOutcome SettleMarriage(SearchRun& run, const PersonRecord& person, Rin confirmedRin) {
  SearchResult& result = run.result;
  // The first marriage is stored before any question is asked, so it stays in the result when the
  // list is left without a choice. Callers must go by the returned outcome.
  result.chosenMrin = person.firstMarriageMrin;
  if (result.chosenMrin == 0) return MarriageOutcome::NotMarried;
  // A person of neither sex follows the link of the role held in each marriage, as the sheets do.
  const std::vector<Mrin> chain =
      PersonMarriageChain(run.reader.db, confirmedRin, person.firstMarriageMrin, person.sex);
  if (chain.empty()) return MarriageOutcome::NotMarried;
  ChosenMarriage chosen{chain.front(), 0};
  if (chain.size() > 1) {
    std::optional<ChosenMarriage> picked = ChooseMarriage(run, person, confirmedRin, chain);
    if (!picked) return MarriageOutcome::NoneChosen;
    chosen = *picked;
  }
  // The couple comes from the marriage record, using only the MRIN of the choice. Three fields are
  // copied one by one, so the rest of run.result keeps its values.
  const SearchResult family = FamilyOfMarriage(run.reader, person, confirmedRin, chosen.mrin);
  result.chosenMrin = family.chosenMrin;
  result.husbandRin = family.husbandRin;
  result.wifeRin = family.wifeRin;
  return MarriageOutcome::Settled;
}

SearchResult FamilyOfMarriage(PafReader& reader, const PersonRecord& person, Rin confirmedRin,
                              Mrin mrin) {
  const MarriageRecord marriage = ReadMarriage(reader, mrin);
  const Rin spouse = SpouseIn(marriage, confirmedRin, person.sex);
  const bool husband = IsHusbandIn(marriage, confirmedRin, person.sex);
  // The confirmed person takes one side and the spouse the other: person 7 with spouse 9 gives 7
  // and 9 as husband and wife when 7 is the husband, otherwise 9 and 7. A missing spouse leaves 0
  // on that side.
  return {true, confirmedRin, mrin, husband ? confirmedRin : spouse,
          husband ? spouse : confirmedRin};
}

}  // namespace treeloom
