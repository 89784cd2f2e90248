/*
 * Writes the family as prose by collecting sentence pieces in the output's paragraph buffer and
 * handing the buffer to WrapParagraph. The role in the sheet state selects heading and layout: 1
 * and 2 for the couple, 3 for the first child, higher numbers for later children. A paragraph may
 * stay open between calls, so their order matters: for a listed marriage MarriagePhrase leaves its
 * part in the buffer, and PersonParagraph in marriage list mode adds the spouse and ends the
 * sentence.
 */
#include "reports/text_sheet.h"

#include <array>
#include <charconv>
#include <string_view>

#include "format/names.h"
#include "format/places.h"
#include "format/short_copy.h"
#include "reports/family_phrases.h"
#include "reports/report_run.h"

namespace treeloom {

namespace {

// Ends a sentence with a period; the paragraph is written once it is long, or when it belongs
// to no person.
[[gnu::always_inline]] inline void CloseSentence(SheetState& sheet) {
  std::string& buffer = sheet.out.paragraphBuffer;
  RemoveTrailingBlank(buffer);
  buffer += '.';
  if (buffer.size() > kParagraphWriteLength || sheet.currentRin == 0) WrapParagraph(sheet.out);
}

// The decimal digits of number, written into digits.
std::string_view NumberText(std::array<char, 16>& digits, int number) {
  // Sixteen characters hold any 32-bit int with its sign, so the result needs no error test. The
  // returned view points into digits, which must outlive it.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  return {digits.data(), static_cast<std::size_t>(written.ptr - digits.data())};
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

  // What the paragraph begins with, before " - ": the husband's or wife's label, a child's
  // number.
  std::string_view label;
  if (sheet.role == 1) {
    NextLine(out);
    label = "HUSBAND: ";
  }
  if (sheet.role == 2) {
    WriteLine(out);
    label = sheet.wifeRin == 0 ? "WIFE: *UNKNOWN*" : "WIFE: ";
  }
  if (sheet.role == 3) {
    DoubleRule(out);
    WriteMargin(out);
    WriteLine(out, "CHILDREN:  ");
    DoubleRule(out);
  }
  std::array<char, 16> digits;
  // The first child has role 3, so 3 - 2 gives "1", and role 5 gives "3". The digits array is
  // declared outside this branch because label still points into it when the pieces are appended.
  if (sheet.role > 2) label = NumberText(digits, sheet.role - 2);
  // Text still in the buffer is dropped here, so an open paragraph must be written before the next
  // person begins.
  buffer.clear();
  AppendPieces(buffer, label, std::string_view(" - "));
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
    buffer.clear();
    AppendPieces(buffer, std::string_view("MARRIED:  "), marriage.marriageDateText);
  } else {
    // A marriage opens a paragraph with three blanks, or follows the sentence before.
    const std::string_view lead = buffer.empty() ? "   " : " ";
    if (sheet.multipleMarriages) {
      std::array<char, 16> digits;
      AppendPieces(buffer, lead, derived.eventWords.marriedText, std::string_view("("),
                   NumberText(digits, number), std::string_view(") "), marriage.marriageDateText);
    } else {
      AppendPieces(buffer, lead, derived.eventWords.marriedText, marriage.marriageDateText);
    }
  }
  MarriagePlacePhrase(buffer, out.placePhrases, sheet.paf, derived);
  // The family's own marriage has no spouse tail to wait for, so it is written at once whatever
  // its length, without the length test of CloseSentence.
  if (familyMarriage) {
    RemoveTrailingBlank(buffer);
    buffer += '.';
    WrapParagraph(out);
  }
}

}  // namespace treeloom
