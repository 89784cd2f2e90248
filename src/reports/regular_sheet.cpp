#include "reports/regular_sheet.h"

#include "format/names.h"
#include "format/places.h"
#include "reports/report_run.h"

namespace treeloom {

namespace {

// A date and the blanks after it fill to the column of "PLACE: ".
constexpr std::size_t kPlaceColumnFill = 23;

int FillToPlace(const std::string& date) {
  return date.size() < kPlaceColumnFill ? static_cast<int>(kPlaceColumnFill - date.size()) : 1;
}

// "-" and the RIN after a name when RINs are included, else nothing.
std::string RinAnnotation(const SheetState& sheet, Rin rin) {
  return sheet.IncludeRin() ? "-" + std::to_string(rin) : std::string();
}

bool IsChild(const SheetState& sheet) { return sheet.role > 2; }

// A line of a date and a place: label, date, blanks to the place column, "PLACE: ", the place.
void DatePlaceLine(SheetState& sheet, const std::string& label, const std::string& date,
                   const std::string& place) {
  WriteText(sheet.out, label + date);
  WriteAlignment(sheet.out, FillToPlace(date));
  WriteText(sheet.out, "PLACE: ");
  WriteLine(sheet.out, place);
}

// The spouse line of a listed marriage.
void SpouseLine(SheetState& sheet) {
  const std::string number =
      sheet.multipleMarriages ? "(" + std::to_string(sheet.marriageNumber) + ") " : std::string();
  std::string name = "*UNKNOWN*";
  std::string rin;
  if (sheet.spouseRin != 0) {
    name = FormatName(sheet.paf);
    rin = RinAnnotation(sheet, sheet.spouseRin);
  }
  WriteMargin(sheet.out);
  WriteLine(sheet.out,
            (IsChild(sheet) ? "      SPOUSE: " : "ALSO MARRIED: ") + number + name + rin);
}

}  // namespace

void RunRegularSheet(Console& console, const SettingsSource& source) {
  RunFamilySheet(console, source, SheetStyle::Regular);
}

void PersonBlock(SheetState& sheet) {
  if (sheet.marriageListMode) {
    SpouseLine(sheet);
    return;
  }
  ReportOutput& out = sheet.out;
  CurrentPerson& person = sheet.paf.person;
  const DerivedSettings& derived = sheet.config.derived;
  // An unknown wife has her name line and an empty birth line, nothing of anyone else's.
  const bool unknownWife = sheet.role == 2 && sheet.wifeRin == 0;

  if (sheet.role == 1) {
    if (out.destination == Destination::Screen) out.console.screen.ClearScreen();
    NextLine(out);
  }
  if (sheet.role == 1 || sheet.role == 2) {
    const std::string name = unknownWife
                                 ? std::string("*UNKNOWN*")
                                 : FormatName(sheet.paf) + RinAnnotation(sheet, sheet.currentRin);
    DoubleRule(out);
    WriteMargin(out);
    WriteLine(out, (sheet.role == 1 ? "HUSBAND: " : "WIFE: ") + name);
    SingleRule(out);
  }
  if (sheet.role == 3) {
    DoubleRule(out);
    WriteMargin(out);
    WriteLine(out, "CHILDREN:  ");
    DoubleRule(out);
  }

  const std::string birthDate = unknownWife ? std::string() : person.birthDateText;
  const std::string birthPlace =
      unknownWife
          ? std::string()
          : PlacePhrase(person.birthPlaceText, PlaceStyle::TrailingStyle, derived.countySuffix);
  if (IsChild(sheet)) {
    const int number = sheet.role - 2;
    const std::string name = FormatName(sheet.paf, NameLine{true, false});
    if (sheet.role > 3) SingleRule(out);
    WriteMargin(out);
    WriteLine(out, " " + std::to_string(number) + (number > 9 ? ".  NAME: " : ".   NAME: ") + name +
                       RinAnnotation(sheet, sheet.currentRin));
    WriteMargin(out);
    DatePlaceLine(sheet, "----  BORN: ", birthDate, birthPlace);
  } else {
    WriteMargin(out);
    DatePlaceLine(sheet, "BORN: ", birthDate, birthPlace);
  }
  if (unknownWife) return;

  if (!person.deathDateText.empty() || HasAnyLevel(person.deathPlaceText)) {
    WriteMargin(out);
    DatePlaceLine(
        sheet, IsChild(sheet) ? "      DIED: " : "DIED: ", person.deathDateText,
        PlacePhrase(person.deathPlaceText, PlaceStyle::TrailingStyle, derived.countySuffix));
  }
  if (HasAnyLevel(person.burialPlaceText)) {
    WriteMargin(out);
    // The burial has no date; its label is one shorter than "BORN: ", so one more blank brings
    // its place to the place column.
    WriteText(out, IsChild(sheet) ? "      BUR.:" : "BUR.:");
    WriteAlignment(out, static_cast<int>(kPlaceColumnFill) + 1);
    WriteText(out, "PLACE: ");
    WriteLine(out,
              PlacePhrase(person.burialPlaceText, PlaceStyle::PlainStyle, derived.countySuffix));
  }
}

void MarriageLine(SheetState& sheet) {
  const CurrentMarriage& marriage = sheet.paf.marriage;
  const std::string place = PlacePhrase(marriage.marriagePlaceText, PlaceStyle::JoinedStyle,
                                        sheet.config.derived.countySuffix);
  if (place.empty() && marriage.marriageDateText.empty()) return;
  WriteMargin(sheet.out);
  DatePlaceLine(sheet, IsChild(sheet) ? "      MARR: " : "MARR: ", marriage.marriageDateText,
                place);
}

void ParentLine(SheetState& sheet, Parent parent, Rin rin) {
  WriteMargin(sheet.out);
  WriteLine(sheet.out, (parent == Parent::Father ? "FATHER: " : "MOTHER: ") +
                           FormatName(sheet.paf) + RinAnnotation(sheet, rin));
}

}  // namespace treeloom
