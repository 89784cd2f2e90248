#include "format/dates.h"

#include "format/packed_date.h"

namespace treeloom {
namespace {

// The year right-aligned in 4 columns, as "%4d" writes it (a packed year is 0 to 4095, a
// second year at most 255 above it).
std::string Year4(int year) {
  std::string text = std::to_string(year);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

// The year text of a date: its year, and for the Reports a second year after a slash.
std::string YearText(const PackedDate& date, Variant variant) {
  std::string text = Year4(date.year);
  if (date.dualYearOffset != 0 && variant == Variant::Reports) {
    text += "/" + Year4(date.year + date.dualYearOffset);
  }
  return text;
}

std::string QualifierText(const PackedDate& date, const std::string& aboutText) {
  switch (date.qualifier) {
    case kQualifierBefore:
      return date.year != 0 || date.month != 0 || date.day != 0 ? "before " : "";
    case kQualifierAbout: return aboutText;
    case kQualifierAfter: return "after ";
    default: return "";
  }
}

}  // namespace

std::size_t DateTextWidth(Variant variant) { return variant == Variant::Book ? 20 : 22; }

std::string MonthText(int month) {
  static const char* const kMonths[] = {" Jan ", " Feb ", " Mar ", " Apr ", " May ",
                                        " Jun ", " Jul ", " Aug ", " Sep ", " Oct ",
                                        " Nov ", " Dec ", "NOTES"};
  if (month >= 1 && month <= 13) return kMonths[month - 1];
  return " UNK ";
}

std::string UnknownMonthText(Variant variant) {
  return variant == Variant::Book ? "(Date Unknown)" : "Unknown";
}

std::string DecodeYearText(std::span<const std::uint8_t> bytes, Variant variant) {
  return YearText(DecomposeDate(bytes), variant);
}

DateTexts DecodeDate(std::span<const std::uint8_t> bytes, Variant variant,
                     const std::string& aboutText) {
  const PackedDate date = DecomposeDate(bytes);
  DateTexts texts;
  std::string& text = texts.dateText;
  text = QualifierText(date, aboutText);
  if (date.day > 0) text += std::to_string(date.day);
  if (date.month > 0) {
    const std::string month = MonthText(date.month);
    text += month == " UNK " ? UnknownMonthText(variant) : month;
  }
  if (date.year > 0) text += Year4(date.year);
  texts.yearText = YearText(date, variant);
  if (date.dualYearOffset != 0) text += "/" + Year4(date.year + date.dualYearOffset);
  if (text.size() > DateTextWidth(variant)) text.resize(DateTextWidth(variant));
  return texts;
}

}  // namespace treeloom
