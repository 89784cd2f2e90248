#include "reports/text_sheet.h"

#include "format/names.h"
#include "format/places.h"
#include "reports/report_run.h"

namespace treeloom {

namespace {

void RemoveTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

// " (" RIN ")" after a name when RINs are included, else nothing.
std::string RinText(const DerivedSettings& derived, Rin rin) {
  return derived.includeRinOn ? " (" + std::to_string(rin) + ")" : std::string();
}

// Ends a sentence with a period; the paragraph is written once it is long, or when it belongs
// to no person.
void CloseSentence(SheetState& sheet) {
  std::string& buffer = sheet.out.paragraphBuffer;
  RemoveTrailingBlank(buffer);
  buffer += ".";
  if (buffer.size() > kParagraphWriteLength || sheet.currentRin == 0) WrapParagraph(sheet.out);
}

// "  Son of " for the husband, "  Daughter of " for the wife.
const char* ChildWord(const SheetState& sheet) {
  return sheet.role == 1 ? "  Son of " : "  Daughter of ";
}

}  // namespace

void RunTextSheet(Console& console, const std::string& programDirectory) {
  RunFamilySheet(console, programDirectory, SheetStyle::Text);
}

void PersonParagraph(SheetState& sheet) {
  ReportOutput& out = sheet.out;
  std::string& buffer = out.paragraphBuffer;
  const DerivedSettings& derived = sheet.config.derived;

  if (sheet.marriageListMode) {
    if (sheet.spouseRin != 0) {
      sheet.rinText = RinText(derived, sheet.spouseRin);
      buffer += " to " + FormatName(sheet.paf) + sheet.rinText;
    } else {
      buffer += " to *UNKNOWN*";
    }
    CloseSentence(sheet);
    return;
  }

  sheet.rinText.clear();
  out.extraDot = false;
  if (sheet.role == 1) {
    NextLine(out);
    buffer = "HUSBAND: ";
  }
  if (sheet.role == 2) {
    WriteLine(out);
    buffer = "WIFE: ";
    if (sheet.wifeRin == 0) buffer += "*UNKNOWN*";
  }
  if (sheet.role == 3) {
    DoubleRule(out);
    WriteMargin(out);
    WriteLine(out, "CHILDREN:  ");
    DoubleRule(out);
  }
  if (sheet.role > 2) buffer = std::to_string(sheet.role - 2);
  buffer += " - ";
  if (sheet.role > 3) WriteLine(out);
  if (sheet.currentRin != 0) {
    sheet.childLine = sheet.role > 2;
    PersonSentence(buffer, sheet.paf, sheet.currentRin, sheet.childLine);
    sheet.childLine = false;
  }
  CloseSentence(sheet);
}

void PersonSentence(std::string& buffer, PafReader& paf, Rin rin, bool childLine) {
  const CurrentPerson& person = paf.person;
  const DerivedSettings& derived = paf.derived;
  buffer += FormatName(paf, NameLine{childLine, false}) + RinText(derived, rin);

  if (!person.birthDateText.empty() || HasAnyLevel(person.birthPlaceText)) {
    buffer += derived.bornText;
    if (!person.birthDateText.empty()) {
      buffer += person.birthDateText;
    } else {
      RemoveTrailingBlank(buffer);
    }
    if (HasAnyLevel(person.birthPlaceText)) {
      buffer += derived.placeText +
                PlacePhrase(person.birthPlaceText, PlaceStyle::TrailingStyle, derived.countySuffix);
    }
  }

  if (!person.deathDateText.empty() || HasAnyLevel(person.deathPlaceText)) {
    buffer += ";" + derived.diedText;
    if (person.deathDateText.empty()) {
      RemoveTrailingBlank(buffer);
    } else {
      buffer += person.deathDateText;
    }
    // A death place of level 4 alone gets no preposition.
    const auto& death = person.deathPlaceText;
    if (!death[0].empty() || !death[1].empty() || !death[2].empty()) buffer += derived.placeText;
    buffer += PlacePhrase(death, PlaceStyle::TrailingStyle, derived.countySuffix);
  }

  if (HasAnyLevel(person.burialPlaceText)) {
    buffer += ";" + derived.buriedText + derived.placeText +
              PlacePhrase(person.burialPlaceText, PlaceStyle::PlainStyle, derived.countySuffix);
  }
}

void ParentsPhrase(SheetState& sheet, bool fatherPresent, bool motherPresent, Rin fatherRin,
                   Rin motherRin) {
  std::string& buffer = sheet.out.paragraphBuffer;
  const DerivedSettings& derived = sheet.config.derived;
  const std::string name = FormatName(sheet.paf);
  // The first parent named opens the phrase; the mother after the father joins it with " and ".
  const bool opens = fatherPresent || (motherPresent && fatherRin == 0);
  const bool closes = motherPresent || (fatherPresent && motherRin == 0);
  sheet.rinText = RinText(derived, fatherPresent ? fatherRin : motherRin);
  if (opens) {
    if (buffer.empty()) buffer = "   ";
    buffer += ChildWord(sheet);
  } else {
    buffer += " and ";
  }
  buffer += name + sheet.rinText;
  if (!closes) return;
  RemoveTrailingBlank(buffer);
  buffer += ".";
  if (buffer.size() > kParagraphWriteLength) {
    WrapParagraph(sheet.out);
    sheet.out.extraDot = true;
  }
}

void MarriagePhrase(SheetState& sheet, int number) {
  ReportOutput& out = sheet.out;
  std::string& buffer = out.paragraphBuffer;
  const DerivedSettings& derived = sheet.config.derived;
  const CurrentMarriage& marriage = sheet.paf.marriage;
  const bool familyMarriage = sheet.role == 2 && !sheet.otherMarriagesMode;

  if (familyMarriage) {
    WriteLine(out);
    buffer = "MARRIED:  ";
  } else {
    if (buffer.empty()) {
      buffer = "   " + derived.marriedText;
    } else {
      buffer += " " + derived.marriedText;
    }
    if (sheet.multipleMarriages) buffer += "(" + std::to_string(number) + ") ";
  }
  buffer += marriage.marriageDateText;
  // The joined phrase leaves out a fourth level without a third, so a place can have levels and
  // still give no text; no preposition is written before nothing.
  const std::string place =
      PlacePhrase(marriage.marriagePlaceText, PlaceStyle::JoinedStyle, derived.countySuffix);
  if (!place.empty()) buffer += derived.placeText + place;
  if (familyMarriage) {
    RemoveTrailingBlank(buffer);
    buffer += ".";
    WrapParagraph(out);
  }
}

}  // namespace treeloom
