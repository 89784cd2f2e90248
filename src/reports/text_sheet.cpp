#include "reports/text_sheet.h"

#include "format/names.h"
#include "format/places.h"
#include "reports/family_phrases.h"
#include "reports/report_run.h"

namespace treeloom {

namespace {

// Ends a sentence with a period; the paragraph is written once it is long, or when it belongs
// to no person.
[[gnu::always_inline]] inline void CloseSentence(SheetState& sheet) {
  std::string& buffer = sheet.out.paragraphBuffer;
  RemoveTrailingBlank(buffer);
  buffer += ".";
  if (buffer.size() > kParagraphWriteLength || sheet.currentRin == 0) WrapParagraph(sheet.out);
}

}  // namespace

void RunTextSheet(Console& console, const SettingsSource& source) {
  RunFamilySheet(console, source, SheetStyle::Text);
}

void PersonParagraph(SheetState& sheet) {
  ReportOutput& out = sheet.out;
  std::string& buffer = out.paragraphBuffer;
  const DerivedSettings& derived = sheet.config.derived;

  if (sheet.marriageListMode) {
    buffer += " to ";
    if (sheet.spouseRin != 0) {
      AppendName(buffer, sheet.paf);
      if (derived.includeRinOn) buffer += RinText(true, sheet.spouseRin);
    } else {
      buffer += "*UNKNOWN*";
    }
    CloseSentence(sheet);
    return;
  }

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
  if (sheet.currentRin != 0)
    PersonSentence(buffer, out.placePhrases, sheet.paf, sheet.config.derived, sheet.currentRin,
                   sheet.role > 2);
  CloseSentence(sheet);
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
      buffer.assign("   ");
    } else {
      buffer += ' ';
    }
    buffer += derived.eventWords.marriedText;
    if (sheet.multipleMarriages) {
      buffer += '(';
      buffer += std::to_string(number);
      buffer += ") ";
    }
  }
  buffer += marriage.marriageDateText;
  MarriagePlacePhrase(buffer, out.placePhrases, sheet.paf, derived);
  if (familyMarriage) {
    RemoveTrailingBlank(buffer);
    buffer += ".";
    WrapParagraph(out);
  }
}

}  // namespace treeloom
