#include "format/dates.h"

#include "format/packed_date.h"

namespace treeloom {
namespace {

// Writes the year right-aligned in 4 columns at out, as "%4d" writes it. A packed year is 0 to
// 4095 and a second year at most 255 above it, so a year never has more than 4 digits.
void Year4(char* out, int year) {
  out[0] = out[1] = out[2] = ' ';
  int at = 4;
  do {
    out[--at] = static_cast<char>('0' + year % 10);
    year /= 10;
  } while (year > 0 && at > 0);
}

void AppendYear4(std::string& text, int year) {
  char digits[4];
  Year4(digits, year);
  text.append(digits, 4);
}

// Appends a day of the month, 1 to 31, in as many digits as it has.
void AppendDay(std::string& text, int day) {
  if (day >= 10) text += static_cast<char>('0' + day / 10);
  text += static_cast<char>('0' + day % 10);
}

std::string_view QualifierText(const PackedDate& date, const std::string& aboutText) {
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

std::string_view MonthText(int month) {
  static constexpr std::string_view kMonths[] = {" Jan ", " Feb ", " Mar ", " Apr ", " May ",
                                                 " Jun ", " Jul ", " Aug ", " Sep ", " Oct ",
                                                 " Nov ", " Dec ", "NOTES"};
  if (month >= 1 && month <= 13) return kMonths[month - 1];
  return " UNK ";
}

std::string_view UnknownMonthText(Variant variant) {
  return variant == Variant::Book ? "(Date Unknown)" : "Unknown";
}

void DecodeYearText(std::span<const std::uint8_t> bytes, Variant variant, std::string& yearText) {
  const PackedDate date = DecomposeDate(bytes);
  char text[9];
  Year4(text, date.year);
  std::size_t length = 4;
  if (date.dualYearOffset != 0 && variant == Variant::Reports) {
    text[4] = '/';
    Year4(text + 5, date.year + date.dualYearOffset);
    length = 9;
  }
  yearText.assign(text, length);
}

void DecodeDate(std::span<const std::uint8_t> bytes, Variant variant, const std::string& aboutText,
                std::string& dateText) {
  const PackedDate date = DecomposeDate(bytes);
  std::string& text = dateText;
  text = QualifierText(date, aboutText);
  if (date.day > 0) AppendDay(text, date.day);
  if (date.month > 0) {
    const std::string_view month = MonthText(date.month);
    text += month == " UNK " ? UnknownMonthText(variant) : month;
  }
  if (date.year > 0) AppendYear4(text, date.year);
  if (date.dualYearOffset != 0) {
    text += '/';
    AppendYear4(text, date.year + date.dualYearOffset);
  }
  if (text.size() > DateTextWidth(variant)) text.resize(DateTextWidth(variant));
}

}  // namespace treeloom
