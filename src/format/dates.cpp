#include "format/dates.h"

#include <cstdio>

#include "format/packed_date.h"

namespace treeloom {
namespace {

std::string Year4(int year) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", year);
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
  texts.yearText = Year4(date.year);
  if (date.dualYearOffset != 0) {
    const std::string second = "/" + Year4(date.year + date.dualYearOffset);
    text += second;
    if (variant == Variant::Reports) texts.yearText += second;
  }
  if (text.size() > DateTextWidth(variant)) text.resize(DateTextWidth(variant));
  return texts;
}

}  // namespace treeloom
