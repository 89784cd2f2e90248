#include "reports/family_sheet_walk.h"

#include <array>
#include <string_view>
#include <vector>

#include "config/file_setup.h"
#include "format/names.h"
#include "paf/chains.h"
#include "reports/family_phrases.h"
#include "reports/notes_block.h"
#include "reports/regular_sheet.h"
#include "reports/report_run.h"
#include "reports/text_sheet.h"
#include "screens/finished_screen.h"

namespace treeloom {

namespace {

bool TextStyle(const SheetState& sheet) { return sheet.style == SheetStyle::Text; }

// A missing wife or spouse is shown by this given name alone.
void SetUnknownName(CurrentPerson& person) {
  person.given1Text = "*UNKNOWN*";
  person.given2Text = {};
  person.given3Text = {};
  person.surnameText = {};
}

// Closes the open paragraph of the text style, when there is one.
void CloseParagraph(SheetState& sheet) {
  if (TextStyle(sheet) && !sheet.out.paragraphBuffer.empty()) WrapParagraph(sheet.out);
}

// The person's own lines or paragraph, in the sheet's style.
void PersonPart(SheetState& sheet) {
  if (TextStyle(sheet)) {
    PersonParagraph(sheet);
  } else {
    PersonBlock(sheet);
  }
}

// The four name texts of the current person, as BuildNameTexts writes them.
std::array<std::string_view, 4> NameTexts(const CurrentPerson& person) {
  return {person.given1Text, person.given2Text, person.given3Text, person.surnameText};
}

void SetNameTexts(CurrentPerson& person, const std::array<std::string_view, 4>& names) {
  person.given1Text = names[0];
  person.given2Text = names[1];
  person.given3Text = names[2];
  person.surnameText = names[3];
}

// ParentsLookup, the same parents as the last call's taken from known: their names are set
// into the current person as their reads would build them, father first. Only the names: the
// current person's sex and notes reference stay those of the last read, as no sheet looks at
// them before its next person is read.
template <typename EachParent>
bool SheetParentsLookup(PafReader& paf, KnownParents& known, const PersonRecord& person,
                        EachParent&& eachParent) {
  if (person.parentsMrin != 0 && person.parentsMrin == known.parentsMrin) {
    if (known.father != 0) {
      SetNameTexts(paf.person, known.fatherNames);
      eachParent(Parent::Father, known.father, known.mother);
    }
    if (known.mother != 0) {
      SetNameTexts(paf.person, known.motherNames);
      eachParent(Parent::Mother, known.father, known.mother);
    }
    return true;
  }
  KnownParents found;
  found.parentsMrin = person.parentsMrin;
  const bool recorded = ParentsLookup(paf, person, [&](Parent parent, Rin father, Rin mother) {
    found.father = father;
    found.mother = mother;
    (parent == Parent::Father ? found.fatherNames : found.motherNames) = NameTexts(paf.person);
    eachParent(parent, father, mother);
  });
  if (recorded) known = found;
  return recorded;
}

// The parents of a husband or wife: a phrase of the open paragraph in text style ("  Son of "
// the husband, "  Daughter of " the wife), which a person without parents closes; lines in
// regular style.
void SheetParents(SheetState& sheet, const PersonRecord& person) {
  const std::string_view childWord = sheet.role == 1 ? "  Son of " : "  Daughter of ";
  const bool recorded = SheetParentsLookup(
      sheet.paf, sheet.kept.parents, person, [&](Parent parent, Rin father, Rin mother) {
        if (TextStyle(sheet)) {
          ParentsPhrase(sheet.out, sheet.paf, childWord, sheet.IncludeRin(), parent, father,
                        mother);
        } else {
          ParentLine(sheet, parent, parent == Parent::Father ? father : mother);
        }
      });
  // One already written leaves an empty line.
  if (!recorded && TextStyle(sheet)) WrapParagraph(sheet.out);
}

// A person's other marriages, the family's own left out.
void OtherMarriages(SheetState& sheet, Rin rin, const PersonRecord& person) {
  sheet.otherMarriagesMode = true;
  MarriageListing(sheet, rin, person);
  sheet.otherMarriagesMode = false;
}

// The record of the family's own marriage. The text style lists the wife's marriages (or, without
// a wife, the husband's) just before it, and the record is taken from that list when it is
// there; else it is read. Whatever the list holds was read from the same files in this run, so
// a record found there is the record a read would give.
MarriageRecord FamilyMarriage(const SheetState& sheet) {
  for (const ChainMarriage& listed : sheet.kept.marriages) {
    if (listed.mrin == sheet.sheetMrin) return listed.record;
  }
  return ReadMarriage(sheet.paf, sheet.sheetMrin);
}

// The closing prompt on the screen; the "FINISHED" message on the file and the printer.
void CloseSheet(SheetState& sheet) {
  Console& console = sheet.out.console;
  if (sheet.out.destination == Destination::Screen) {
    // The prompt covers rows 24 and 25: a sheet that scrolled down to them moves up first, so
    // that its last line stays in view.
    TextScreen& screen = console.screen;
    if (screen.Column() > 1) screen.LineEnd();
    if (screen.Row() == kScreenRows) screen.LineEnd();
    DrawPagingPrompt(screen);
    if (console.keys.ReadKey() == key::kExtended) console.keys.ReadKey();
    return;
  }
  ShowFinished(console, sheet.run.copy.settings.screenCharacterColor, {});
}

// The style's print sizes: the text style at 10 characters per inch (12 in the file), the regular
// style condensed.
void SetSheetSizes(ReportOutput& out, SheetStyle style) {
  if (style == SheetStyle::Text) {
    SetPrintSize(out, "E");
    if (out.destination == Destination::File) SetPrintSize(out, "F");
    if (out.destination == Destination::Printer) {
      SetPrintSize(out, "E");
      SendPrinterControl(out, kPicaInit);
    }
  } else {
    SetPrintSize(out, "C");
    if (out.destination != Destination::Screen) SetPrintSize(out, "C");
    SendPrinterControl(out, kCondensedInit);
  }
}

}  // namespace

void RunFamilySheet(Console& console, const SettingsSource& source, SheetStyle style,
                    const FamilyChooser& chooseFamily) {
  RunFamilySheets(
      console, source, style,
      [&](Console& c, const SettingsCopy& copy, PafReader& reader, const EachFamily& eachFamily) {
        const SearchResult family = chooseFamily(c, copy, reader);
        if (family.personChosen) eachFamily(family);
      });
}

void RunFamilySheets(Console& console, const SettingsSource& source, SheetStyle style,
                     const FamiliesChooser& chooseFamilies) {
  ReportRun run(console, source);
  SheetsKept kept;
  RunReportFrame(run, style == SheetStyle::Text ? kTextSheetPage : kRegularSheetPage, [&] {
    SetSheetSizes(run.out, style);
    PafReader& reader = run.paf->reader;
    chooseFamilies(console, run.copy, reader, [&](const SearchResult& family) {
      // The family is chosen (the name search reads the year texts): no sheet shows them.
      reader.yearTexts = false;
      // Each family starts as the first report of a run does.
      run.out.lineCount = 0;
      SheetState sheet(run, style, kept);
      FamilySheetWalk(sheet, family);
    });
  });
}

void EveryFamily(Console&, const SettingsCopy&, PafReader& reader, const EachFamily& eachFamily) {
  const std::int32_t count = reader.db.RecordCount(PafFile::Marr);
  for (std::int32_t mrin = 1; mrin < count; ++mrin) {
    const MarriageRecord marriage = ReadMarriage(reader, static_cast<Mrin>(mrin));
    // A family of children without parents recorded is a family too: its sheet shows the
    // children as siblings.
    if (marriage.husbandRin == 0 && marriage.wifeRin == 0 && marriage.firstChildRin == 0) continue;
    SearchResult family;
    family.personChosen = true;
    family.confirmedRin = marriage.husbandRin != 0 ? marriage.husbandRin : marriage.wifeRin;
    family.chosenMrin = static_cast<Mrin>(mrin);
    family.husbandRin = marriage.husbandRin;
    family.wifeRin = marriage.wifeRin;
    eachFamily(family);
  }
}

void FamilySheetWalk(SheetState& sheet, const SearchResult& family) {
  ReportOutput& out = sheet.out;
  PafReader& paf = sheet.paf;
  ShowStartScreen(sheet.run);
  out.paragraphBuffer.clear();
  sheet.role = 1;
  sheet.currentRin = family.husbandRin;
  sheet.sheetMrin = family.chosenMrin;
  sheet.husbandRin = family.husbandRin;
  sheet.wifeRin = family.wifeRin;

  const PersonRecord husband =
      sheet.husbandRin != 0 ? LoadPerson(paf, sheet.husbandRin) : PersonRecord{};
  if (sheet.husbandRin != 0) {
    JoinNameTexts(paf.person, out.baseName);
    PersonPart(sheet);
    if (TextStyle(sheet)) {
      SheetParents(sheet, husband);
      OtherMarriages(sheet, sheet.husbandRin, husband);
    }
  } else {
    // Without a husband the wife's name titles the sheet, and the page header comes first, as
    // the husband's part would have written it.
    out.baseName.clear();
    if (sheet.wifeRin != 0) {
      LoadPerson(paf, sheet.wifeRin);
      JoinNameTexts(paf.person, out.baseName);
    }
    if (!TextStyle(sheet) && out.destination == Destination::Screen)
      out.console.screen.ClearScreen();
    NextLine(out);
  }

  MarriageRecord marriage;
  if (!TextStyle(sheet)) {
    marriage = FamilyMarriage(sheet);
    LoadMarriageTexts(paf, marriage);
    MarriageLine(sheet);
    if (sheet.husbandRin != 0) {
      SheetParents(sheet, husband);
      OtherMarriages(sheet, sheet.husbandRin, husband);
    }
  }

  sheet.role = 2;
  sheet.currentRin = sheet.wifeRin;
  const PersonRecord wife = sheet.wifeRin != 0 ? LoadPerson(paf, sheet.wifeRin) : PersonRecord{};
  if (sheet.wifeRin == 0) SetUnknownName(paf.person);
  PersonPart(sheet);
  if (sheet.wifeRin != 0) {
    SheetParents(sheet, wife);
    OtherMarriages(sheet, sheet.wifeRin, wife);
  }

  if (TextStyle(sheet)) {
    marriage = FamilyMarriage(sheet);
    LoadMarriageTexts(paf, marriage);
    MarriagePhrase(sheet, 0);
  }

  // The chain runs from the youngest child; the sheet lists the eldest first, loading him at
  // once.
  const std::vector<Rin>& children = sheet.kept.children;
  ChildChain(paf, marriage.firstChildRin, false, sheet.kept.children);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    ++sheet.role;
    sheet.currentRin = *child;
    const PersonRecord record = LoadPerson(paf, *child);
    PersonPart(sheet);
    MarriageListing(sheet, *child, record);
  }

  if (sheet.config.settings.printNotes == "Y") {
    NotesBlock(out, paf, sheet.husbandRin, husband, sheet.husbandRin);
    NotesBlock(out, paf, sheet.wifeRin, wife, sheet.husbandRin);
  }
  FinishPage(out);
  CloseSheet(sheet);
}

void MarriageListing(SheetState& sheet, Rin rin, const PersonRecord& person) {
  PafReader& paf = sheet.paf;
  sheet.marriageListMode = false;
  std::vector<ChainMarriage>& marriages = sheet.kept.marriages;
  PersonMarriageChain(paf.db, rin, person.firstMarriageMrin, person.sex, marriages);
  const std::size_t n = marriages.size();
  // No marriage (also a first MRIN that is no record), or the family's own alone: the open
  // paragraph is closed, so that the next one cannot replace it.
  if (n == 0 || (sheet.otherMarriagesMode && n == 1)) {
    CloseParagraph(sheet);
    return;
  }
  for (std::size_t j = 1; j <= n; ++j) {
    const Mrin mrin = marriages[j - 1].mrin;
    if (!(sheet.otherMarriagesMode && mrin == sheet.sheetMrin)) {
      const MarriageRecord& marriage = marriages[j - 1].record;
      sheet.multipleMarriages = n != 1;
      LoadMarriageTexts(paf, marriage);
      sheet.marriageNumber = static_cast<int>(j);
      if (TextStyle(sheet)) MarriagePhrase(sheet, sheet.marriageNumber);
      sheet.marriageListMode = true;
      const Rin spouse = SpouseIn(marriage, rin, person.sex);
      sheet.spouseRin = spouse;
      if (spouse != 0) {
        // A listed spouse shows only the name: the name texts are read, not the dates and
        // places, which the next person's load replaces before any use.
        ReadPersonNames(paf, spouse);
      } else {
        SetUnknownName(paf.person);
      }
      PersonPart(sheet);
      if (!TextStyle(sheet)) MarriageLine(sheet);
    }
    if (j == n) CloseParagraph(sheet);
    sheet.marriageListMode = false;
  }
}

}  // namespace treeloom
