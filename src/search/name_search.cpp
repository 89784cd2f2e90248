/*
 * Runs the search by name: a form collects surname, given name and birth date, and a scan then
 * offers each matching person for confirmation. Names are looked up in the name file while the
 * form is filled in, so the scan compares record numbers instead of texts. An empty optional from
 * the field readers means "0" was typed, and it is passed up until FindPersonByName marks the
 * search as abandoned. A scan that ends without a chosen person brings up a fresh form.
 */
#include "search/name_search.h"

#include <algorithm>

#include "platform/line_input.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"
#include "search/person_confirmation.h"

namespace treeloom {

namespace {

constexpr int kFieldRow = 4;
constexpr int kSurnameColumn = 19;
constexpr int kGivenColumn = 45;
constexpr int kDateRow = 7;
constexpr int kDateColumn = 19;
constexpr int kFormMessageMs = 1000;
constexpr int kNotFoundMs = 2500;
// The width of a NAME2.DAT text: the field blanked after a name that was not found.
constexpr std::size_t kNameFieldWidth = 17;
// Row 25 holds 79 characters without scrolling the screen.
constexpr std::size_t kMessageWidth = 79;

const char kExitInput[] = "0";

void DrawSearchForm(TextScreen& screen) {
  screen.ClearScreen();
  WriteAt(screen, 2, 29, "INDIVIDUAL DATA");
  WriteAt(screen, 2, 66, "(Search)");
  WriteAt(screen, 3, 1, RepeatChar(80, '-'));
  WriteAt(screen, 4, 1, "Sex:");
  WriteAt(screen, 4, 10, "Surname:  ");
  WriteAt(screen, 4, 37, "Given1:  ");
  WriteAt(screen, 6, 1, RepeatChar(80, '-'));
  WriteAt(screen, 7, 1, "BIRTH      Date:  ");
  WriteAt(screen, 24, 1, RepeatChar(80, '_'));
  WriteAt(screen, 25, 1, "[0] EXIT");
}


// One name field of the form: its text and its NAME2.DAT record (nothing for an empty field),
// or nothing at all when "0" was typed to leave the search.
struct NameField {
  std::string text;
  std::optional<NameRef> ref;
};

// Asks until the field is empty, names an existing record or holds "0". An empty field comes back
// without a reference, which PersonMatches takes as no condition.
std::optional<NameField> ReadNameField(SearchRun& run, int column, bool showCapitalsNotice) {
  TextScreen& screen = run.console.screen;
  for (;;) {
    if (showCapitalsNotice) {
      WriteAt(screen, 11, 10, "Names must be Capitalized/Non-Capitalized exactly as in PAF FIles");
    }
    screen.GotoRowCol(kFieldRow, column);
    NameField field{ReadLine(screen, run.console.keys), std::nullopt};
    if (field.text == kExitInput) return std::nullopt;
    screen.GotoRowCol(kFieldRow,
                      std::min(column + static_cast<int>(field.text.size()), kScreenColumns));
    if (field.text.empty()) return field;
    screen.SetTextColor(kSearchMessageColor);
    WriteAt(screen, 17, 31, "SEARCHING FOR NAME");
    field.ref = FindNameRecord(run.reader, field.text);
    RestoreTextColor(run);
    ClearFrom(screen, 17, 31);
    if (field.ref) return field;
    // ReportNameNotFound blanks the field from wherever the cursor stands, so the cursor has to
    // return to the field's start first.
    screen.GotoRowCol(kFieldRow, column);
    ReportNameNotFound(run, field.text);
  }
}

// The birth date field: its text and key, or nothing when "0" was typed.
struct DateField {
  std::string text;
  BirthDateKey key;
};

std::optional<DateField> ReadDateField(SearchRun& run) {
  TextScreen& screen = run.console.screen;
  for (;;) {
    // Row 11 still shows the capitals notice of the surname field; it is wiped before the date
    // hints appear below it.
    WriteAt(screen, 11, 1, std::string(79, ' '));
    WriteAt(screen, 12, 31, "Date is year only");
    WriteAt(screen, 13, 20, "Can include \"About\", \"Before\", and \"After\"");
    screen.GotoRowCol(kDateRow, kDateColumn);
    std::string text = ReadLine(screen, run.console.keys);
    if (text == kExitInput) return std::nullopt;
    // Empty text also gives a key, one that accepts any birth date, so the field can be skipped
    // with Enter.
    if (std::optional<BirthDateKey> key = ParseBirthDate(text)) return DateField{text, *key};
    screen.SetTextColor(kSearchMessageColor);
    WriteAt(screen, kDateRow, kDateColumn, "Invalid Date   ");
    run.console.clock.Delay(kFormMessageMs);
    ClearFrom(screen, kDateRow, kDateColumn);
    RestoreTextColor(run);
  }
}

// The three fields of one form, asked again from the surname while all are left empty; nothing
// when "0" was typed.
std::optional<PersonKey> ReadSearchForm(SearchRun& run) {
  TextScreen& screen = run.console.screen;
  for (;;) {
    std::optional<NameField> surname = ReadNameField(run, kSurnameColumn, true);
    if (!surname) return std::nullopt;
    std::optional<NameField> given = ReadNameField(run, kGivenColumn, false);
    if (!given) return std::nullopt;
    std::optional<DateField> date = ReadDateField(run);
    if (!date) return std::nullopt;
    // One filled field is enough. The typed texts are tested here, since a form without any would
    // match every person.
    if (!surname->text.empty() || !given->text.empty() || !date->text.empty()) {
      return PersonKey{surname->ref, given->ref, date->key};
    }
    ClearFrom(screen, 12, 1);
    ClearFrom(screen, 13, 1);
    screen.SetTextColor(kSearchMessageColor);
    WriteAt(screen, 11, 25, "No Data was entered.   *****");
    screen.GotoRowCol(kFieldRow, kSurnameColumn);
    run.console.clock.Delay(kFormMessageMs);
    ClearFrom(screen, 11, 25);
    RestoreTextColor(run);
  }
}

}  // namespace

void FindPersonByName(SearchRun& run) {
  for (;;) {
    DrawSearchForm(run.console.screen);
    std::optional<PersonKey> key = ReadSearchForm(run);
    if (!key) {
      run.result.personChosen = false;
      return;
    }
    // The outcome is read from run.result, not from a return value: the form returns as long as
    // personChosen is false after the scan.
    ScanPersons(run, *key);
    if (run.result.personChosen) return;
  }
}

std::optional<NameRef> FindNameRecord(PafReader& reader, const std::string& text) {
  // Longer texts cannot equal a stored name, so the read through the whole file is spared.
  if (text.size() > kNameFieldWidth) return std::nullopt;
  const NameRef count = reader.db.RecordCount(PafFile::Name);
  // Records run from 1 to count - 1, since the count itself is excluded. The comparison is exact,
  // capitals included, and the first of several equal names wins.
  for (NameRef ref = 1; ref < count; ++ref) {
    if (reader.db.ReadName(ref).text == text) return ref;
  }
  return std::nullopt;
}

void ReportNameNotFound(SearchRun& run, const std::string& text) {
  TextScreen& screen = run.console.screen;
  // At least 17 blanks are written, or more when the typed text was longer, so no part of it stays
  // in the field.
  screen.Write(std::string(std::max(kNameFieldWidth, text.size()), ' '));
  WriteAt(screen, 25, 1, std::string(kMessageWidth, ' '));
  const std::string before = "Could Not Find the name \"";
  const std::string after = "\".  Press Enter";
  // A long text is cut so the message stays on row 25.
  const std::string shown = text.substr(0, kMessageWidth - before.size() - after.size());
  WriteAt(screen, 25, 1, before + shown + after);
  ReadMenuKey(run.console.keys);
}

bool PersonMatches(PafReader& reader, Rin rin, const PersonKey& key) {
  // The birth year below is taken from the reader's current person, so this read must come before
  // it.
  const PersonRecord person = ReadPerson(reader, rin);
  // Record numbers are compared, not texts; a person passes only when every field that was filled
  // in agrees.
  if (key.surname && person.surnameRef != *key.surname) return false;
  if (key.given1 && person.given1Ref != *key.given1) return false;
  return BirthYearMatches(BirthYear(reader.person.birthYearText), key.birth);
}

void ScanPersons(SearchRun& run, const PersonKey& key) {
  TextScreen& screen = run.console.screen;
  const Rin count = run.reader.db.PersonCount();
  for (Rin rin = 1; rin < count; ++rin) {
    // Colour and message are set again for each person, because a match restores the normal colour
    // and the confirmation may use the screen.
    screen.SetTextColor(kSearchMessageColor);
    WriteAt(screen, 19, 30, "SEARCHING FOR PERSON");
    if (!PersonMatches(run.reader, rin, key)) continue;
    RestoreTextColor(run);
    ClearFrom(screen, 17, 30);
    // False ends the scan with the result as the confirmation left it; true goes on to the next
    // match.
    if (!ConfirmPerson(run, rin)) return;
  }
  // Reached when nobody matched, and equally when the scan went on past every match.
  ClearFrom(screen, 19, 30);
  screen.GotoRowCol(20, 32);
  screen.WriteLine("Person not found");
  run.console.clock.Delay(kNotFoundMs);
  RestoreTextColor(run);
  run.result.personChosen = false;
}

}  // namespace treeloom
