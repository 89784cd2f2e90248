#include "format/names.h"

namespace treeloom {
namespace {

// The small letters of code page 437 whose capital the code page also holds, with it:
// ä Ä, ö Ö, ü Ü, é É, å Å, æ Æ, ñ Ñ, ç Ç. Letters without one (á, ß, ÿ) stay as they are.
constexpr struct {
  char small, capital;
} kAccentedCapitals[] = {
    {'\x84', '\x8E'}, {'\x94', '\x99'}, {'\x81', '\x9A'}, {'\x82', '\x90'},
    {'\x86', '\x8F'}, {'\x91', '\x92'}, {'\xA4', '\xA5'}, {'\x87', '\x80'},
};

char Capital(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  for (const auto& pair : kAccentedCapitals) {
    if (c == pair.small) return pair.capital;
  }
  return c;
}

char Small(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  for (const auto& pair : kAccentedCapitals) {
    if (c == pair.capital) return pair.small;
  }
  return c;
}

bool IsCapital(char c) { return Small(c) != c; }

}  // namespace

std::string SurnameText(const std::string& stored, bool capitalizeSurnames) {
  // The rules look at characters 1 to 3 of the name field; past the text the field holds its
  // NUL terminator, which is neither a letter nor a blank.
  std::string field = stored;
  if (field.size() < 3) field.resize(3, '\0');
  if (capitalizeSurnames) {
    for (char& c : field) c = Capital(c);
  }
  if (field[0] == 'M' && field[1] == 'C') field[1] = 'c';
  if (field[0] == 'M' && field[1] == 'A' && field[2] == 'C') {
    field[1] = 'a';
    field[2] = 'c';
  }
  if (capitalizeSurnames && field[2] == ' ' && IsCapital(field[1])) {
    field[1] = Small(field[1]);
  }
  field.resize(stored.size());
  return field;
}

std::string FormatName(CurrentPerson& person, bool surnameFirstOn, Variant variant,
                       NameLine line) {
  std::string name;
  AppendName(name, person, surnameFirstOn, variant, line);
  return name;
}

void AppendName(std::string& text, CurrentPerson& person, bool surnameFirstOn, Variant variant,
                NameLine line) {
  const bool book = variant == Variant::Book;
  const bool unnamedChild = line.childLine && (!book || !line.spouseLine);
  if (unnamedChild && person.given1Text.empty()) {
    if (person.sexLetter == "M") person.given1Text = "[Son] ";
    if (person.sexLetter == "F") person.given1Text = "[Daughter] ";
  }
  if (person.surnameText.empty() && (book || person.given1Text != kUnknownSpouse)) {
    person.surnameText = "_____";
  }
  if (person.given1Text.empty()) person.given1Text = "_____ ";

  // No room is reserved first: the texts names are appended to keep their room from phrase to
  // phrase, and the check of it would cost more than the rare growth it saves.
  // A missing spouse has no surname to put first: "*UNKNOWN*", not ", *UNKNOWN*".
  if (surnameFirstOn && !person.surnameText.empty()) {
    text += person.surnameText;
    text += ", ";
  }
  text += person.given1Text;
  // The second and third given names are often absent: nothing is appended for them.
  if (!person.given2Text.empty()) text += person.given2Text;
  if (!person.given3Text.empty()) text += person.given3Text;
  if (!surnameFirstOn) {
    text += person.surnameText;
    if (book) text += ' ';
  }
}

}  // namespace treeloom
