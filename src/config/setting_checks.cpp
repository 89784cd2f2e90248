/*
 * Decides whether a key and value given as text may become a setting, and in what form, without
 * changing any settings. CheckSetting compares the key with one group of settings after another,
 * and the first match returns the verdict. Refusals go through one helper, so their messages share
 * one wording. A key that matches no group falls through to the Unknown verdict.
 */
#include "config/setting_checks.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace treeloom {

namespace {

struct LetterKey {
  // Compared exactly, so capitals, blanks and odd spellings must stay as the file has them.
  const char* key;
  // Must be capitals, because the value is converted to upper case before it is looked up here.
  const char* letters;
};

// The one-letter settings and the answers their menu option accepts.
constexpr LetterKey kLetterKeys[] = {
    {"Printing Option", "SFP"},  {"Print Title", "YN"},
    {"Print Footnote1", "YN"},   {"Print County", "CAN"},
    {"Print Notes", "YN"},       {"Include RIN", "YN"},
    {"Abbreviate Event", "YN"},  {"Preposition Before Places", "IAN"},
    {"Capatilize Surname", "YN"}, {"Surname First", "YN"},
    {"Print Index", "YN"},
};

// The lines the file always has but no report reads.
constexpr const char* kUnreadKeys[] = {
    "TypeOfPrinter", "LeftMargin", "RightMargin",          "TopMargin",
    "BottomMargin",  "Index",      "Include Notes",        "BlankLineBetweeNotes",
    "OmitBlankDate/PlaceLines",
};

// "Y or N", "C, A or N".
std::string Choices(std::string_view letters) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // The separator goes before each letter but the first, and " or " before the last.
    if (i > 0) text += i + 1 == letters.size() ? " or " : ", ";
    text += letters[i];
  }
  return text;
}

// A colour as a whole number: decimal with an optional sign, or "$" and hexadecimal digits, as
// the file reads it, within the 16 bits the setting holds.
bool IsColorNumber(std::string_view text) {
  std::size_t at = 0;
  const bool hex = !text.empty() && text[0] == '$';
  if (hex) {
    at = 1;
  } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    at = 1;
  }
  // Refuses an empty text and a lone "$", "+" or "-". It also guarantees that text[0] exists in
  // the final return.
  if (at == text.size()) return false;
  long value = 0;
  for (; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (hex ? !std::isxdigit(c) : !std::isdigit(c)) return false;
    value = value * (hex ? 16 : 10) +
            (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    // Stopping as soon as the value passes 65535 keeps a long row of digits from overflowing the
    // long.
    if (value > std::numeric_limits<std::uint16_t>::max()) return false;
  }
  // Hexadecimal may use all 16 bits, so "$FFFF" passes. Decimal must fit the signed range: "32767"
  // and "-32768" pass, "32768" and "65535" do not.
  return hex || value <= std::numeric_limits<std::int16_t>::max() + (text[0] == '-' ? 1 : 0);
}

SettingCheck Refused(std::string_view key, const std::string& takes, std::string_view value) {
  return {SettingCheck::Verdict::Refused, "",
          std::string(key) + " takes " + takes + ", not \"" + std::string(value) + "\""};
}

}  // namespace

SettingCheck CheckSetting(std::string_view key, std::string_view value) {
  const std::string stored(value);
  for (const LetterKey& k : kLetterKeys) {
    if (key != k.key) continue;
    const std::string_view letters = k.letters;
    // The length is tested first, so value[0] is read only when there is one character. The cast
    // to unsigned char is needed because toupper is undefined for negative values other than EOF.
    if (value.size() != 1 ||
        letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])))) ==
            std::string_view::npos) {
      return Refused(key, Choices(letters), value);
    }
    return {SettingCheck::Verdict::Stored,
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])))),
            ""};
  }
  if (key == "ScreenCharacterColor" || key == "BackGroundColor") {
    if (!IsColorNumber(value)) return Refused(key, "a whole number (a colour)", value);
    // The text is passed on as typed, "$" included; only its form and range were checked.
    return {SettingCheck::Verdict::Stored, stored, ""};
  }
  if (key == "Title_Name" || key == "Footnote1") {
    // The limit is the menu's 65, not the 66 characters the field can hold.
    if (value.size() > 65) return Refused(key, "a text of at most 65 characters", value);
    return {SettingCheck::Verdict::Stored, stored, ""};
  }
  if (key == "DataFileLocation" || key == "OutputFileLocation") {
    if (value.size() < 2 || value.size() > 255)
      return Refused(key, "a path of 2 to 255 characters", value);
    return {SettingCheck::Verdict::Stored, stored, ""};
  }
  if (key == "Print Size") {
    return {SettingCheck::Verdict::NoEffect, "",
            "Print Size is always E for the reports; the value has no effect"};
  }
  for (const char* unread : kUnreadKeys) {
    if (key == unread) {
      return {SettingCheck::Verdict::NoEffect, "",
              std::string(key) +
                  " is a line of the settings file that no report uses; it has no effect"};
    }
  }
  // A default SettingCheck carries the verdict Unknown and empty texts.
  return {};
}

}  // namespace treeloom
