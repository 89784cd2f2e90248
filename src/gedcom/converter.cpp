#include "gedcom/converter.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>

#include "gedcom/character_set.h"
#include "gedcom/gedcom_date.h"
#include "gedcom/gedcom_reader.h"

namespace treeloom::gedcom {
namespace {

using pafwriter::PafDate;
using pafwriter::PafPerson;
using pafwriter::PafPlace;

// The state of one conversion.
struct Context {
  CharacterSet charset = CharacterSet::Ansel;
  std::vector<std::string> warnings;
  std::map<std::string, int> warningCounts;
  // Warnings given once per text: the warning's index and how many more records had it.
  std::unordered_map<std::string, std::pair<std::size_t, int>> repeated;
  std::unordered_map<std::string, int> rinOf, mrinOf;
  std::unordered_map<std::string, const GedcomNode*> noteRecords;
  // The level (1 to 4, 0: dropped) of each position of the header's place form; empty when the
  // header names no jurisdictions.
  std::vector<int> placeForm;
};

// Warnings are collected in code page 437, like the texts they quote, and handed out in UTF-8.
// kind names the sort of warning in the summary ("date", "name suffix").
void Warn(Context& c, const char* kind, const std::string& record, const std::string& message) {
  c.warnings.push_back(record + ": " + message);
  ++c.warningCounts[kind];
}

// A warning that many records may share (a long place name): given for the first record, with
// the number of the others added at the end.
void WarnOnce(Context& c, const char* kind, const std::string& key, const std::string& record,
              const std::string& message) {
  auto [it, isNew] = c.repeated.try_emplace(key, c.warnings.size(), 0);
  if (isNew) {
    Warn(c, kind, record, message);
  } else {
    ++it->second.second;
    ++c.warningCounts[kind];
  }
}

std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return std::string(text.substr(begin, end - begin));
}

// A GEDCOM value in code page 437, with "@@" read as "@".
std::string Text(const Context& c, std::string_view value) {
  std::string raw;
  raw.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    raw += value[i];
    if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
  }
  return ToCodePage437(raw, c.charset);
}

// A name or place level cut to the 17 characters of NAME2.DAT.
std::string Fit(Context& c, const std::string& text, const std::string& record, const char* what) {
  if (text.size() <= pafwriter::kNameTextSize) return text;
  const std::string cut = Trim(text.substr(0, pafwriter::kNameTextSize));
  WarnOnce(c, "cut to 17 characters", std::string(what) + '\n' + text, record,
           std::string(what) + " \"" + text + "\" cut to 17 characters: \"" + cut + "\"");
  return cut;
}

bool IsPointer(const std::string& value) {
  return value.size() >= 3 && value.front() == '@' && value.back() == '@' &&
         value.find(' ') == std::string::npos;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : text + ' ') {
    if (ch == ' ' || ch == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  return words;
}

}  // namespace

std::vector<std::string> GivenNames(const std::string& given) {
  std::vector<std::string> names;
  char closer = 0;  // the bracket or quote that ends the name being gathered
  for (const std::string& word : Words(given)) {
    if (closer != 0) {
      names.back() += ' ' + word;
    } else {
      names.push_back(word);
      const char first = word.front();
      closer = first == '(' ? ')' : first == '[' ? ']' : first == '"' ? '"' : 0;
      if (closer == 0) continue;
      if (word.size() == 1) continue;  // a lone bracket or quote opens the name
    }
    if (word.back() == closer) closer = 0;
  }
  return names;
}

namespace {

void ConvertName(Context& c, const GedcomNode& indi, PafPerson& p) {
  const GedcomNode* name = indi.Child("NAME");
  if (name == nullptr) return;
  const std::string value = Text(c, name->value);
  std::string given = value;
  std::string surname;
  std::string suffix;
  // The surname is between the last pair of slashes; slashes before it belong to the given names.
  const std::size_t close = value.rfind('/');
  const std::size_t open = close == std::string::npos || close == 0
                               ? std::string::npos
                               : value.rfind('/', close - 1);
  if (open != std::string::npos) {
    given = value.substr(0, open);
    surname = value.substr(open + 1, close - open - 1);
    suffix = Trim(value.substr(close + 1));
    if (given.find('/') != std::string::npos) {
      Warn(c, "name with several slashes", indi.xref,
           "name \"" + value + "\" has more than one pair of slashes; the last pair is the "
           "surname \"" + Trim(surname) + "\"");
    }
  } else if (close != std::string::npos) {
    // One slash: the surname runs to the end.
    given = value.substr(0, close);
    surname = value.substr(close + 1);
  }
  if (Trim(value).empty()) {
    if (const GedcomNode* givn = name->Child("GIVN")) given = Text(c, givn->value);
    if (const GedcomNode* surn = name->Child("SURN")) surname = Text(c, surn->value);
  }
  const std::vector<std::string> words = GivenNames(given);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string& slot = p.given[std::min<std::size_t>(i, 2)];
    slot += (slot.empty() ? "" : " ") + words[i];
  }
  // A suffix ("Jr.", "III") is the last given name when a slot is free: the reports print it
  // after the given names.
  if (!suffix.empty()) {
    if (words.size() < p.given.size()) {
      p.given[words.size()] = suffix;
    } else {
      WarnOnce(c, "name suffix", "suffix\n" + suffix, indi.xref,
               "name suffix \"" + suffix + "\" not kept: the three given names are taken");
    }
  }
  for (std::string& g : p.given) g = Fit(c, g, indi.xref, "given name");
  p.surname = Fit(c, Trim(surname), indi.xref, "surname");
}

// The PAF level of a jurisdiction named in the header's place form: 1 city, 2 county, 3 state,
// 4 country, 0 for a position the levels do not hold (a postal code, anything else).
int FormLevel(std::string name) {
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  static const std::pair<const char*, int> kLevels[] = {
      {"city", 1},   {"town", 1},     {"village", 1},  {"parish", 1}, {"place", 1},
      {"county", 2}, {"district", 2}, {"state", 3},    {"province", 3},
      {"region", 3}, {"country", 4}};
  for (const auto& [word, level] : kLevels) {
    if (name == word) return level;
  }
  return 0;
}

std::vector<std::string> PlaceParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(Trim(text.substr(start, comma == std::string::npos ? comma : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

// The levels of the header's place form, when it names at least one jurisdiction.
std::vector<int> PlaceForm(const Context& c, const GedcomNode& head) {
  const GedcomNode* plac = head.Child("PLAC");
  const GedcomNode* form = plac == nullptr ? nullptr : plac->Child("FORM");
  if (form == nullptr) return {};
  std::vector<int> levels;
  bool names = false;
  for (const std::string& part : PlaceParts(Text(c, form->value))) {
    levels.push_back(FormLevel(part));
    names = names || levels.back() != 0;
  }
  return names ? levels : std::vector<int>{};
}

}  // namespace

std::array<std::string, 4> PlaceLevels(const std::vector<std::string>& written,
                                       const std::vector<int>& form) {
  std::array<std::string, 4> levels;
  const auto put = [&levels](int level, const std::string& part) {
    if (level == 0 || part.empty()) return;
    std::string& slot = levels[static_cast<std::size_t>(level - 1)];
    slot += (slot.empty() ? "" : ", ") + part;
  };
  if (!form.empty() && form.size() == written.size()) {
    for (std::size_t i = 0; i < written.size(); ++i) put(form[i], written[i]);
    return levels;
  }
  if (written.size() == 4) {
    for (std::size_t i = 0; i < 4; ++i) levels[i] = written[i];
    return levels;
  }
  std::vector<std::string> parts = written;
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  const std::size_t n = parts.size();
  static const std::vector<int> kShortPlaces[] = {{}, {1}, {1, 3}, {1, 3, 4}, {1, 2, 3, 4}};
  if (n <= 4) {
    for (std::size_t i = 0; i < n; ++i) put(kShortPlaces[n][i], parts[i]);
  } else {
    for (std::size_t i = 0; i < n; ++i) put(i + 3 < n ? 1 : static_cast<int>(i + 5 - n), parts[i]);
  }
  return levels;
}

namespace {

PafPlace ConvertPlace(Context& c, const GedcomNode& event, const std::string& record) {
  PafPlace place;
  const GedcomNode* plac = event.Child("PLAC");
  if (plac == nullptr) return place;
  const std::string text = Text(c, plac->value);
  const std::vector<std::string> parts = PlaceParts(text);
  const std::array<std::string, 4> levels = PlaceLevels(parts, c.placeForm);
  if (c.placeForm.size() == parts.size()) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (c.placeForm[i] == 0 && !parts[i].empty()) {
        WarnOnce(c, "place part", "part\n" + text, record,
                 "place \"" + text + "\": \"" + parts[i] +
                     "\" is a part of the place form that PAF 2 has no level for; left out");
      }
    }
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    place.levels[i] = Fit(c, levels[i], record, "place level");
  }
  return place;
}

PafDate ConvertDate(Context& c, const GedcomNode& event, const std::string& record) {
  const GedcomNode* date = event.Child("DATE");
  if (date == nullptr) return {};
  ParsedDate parsed = ParseGedcomDate(date->value);
  if (!parsed.problem.empty()) Warn(c, parsed.kind.c_str(), record, Text(c, parsed.problem));
  return parsed.date;
}

void ConvertEvent(Context& c, const GedcomNode& record, const char* tag, PafDate& date,
                  PafPlace& place) {
  const GedcomNode* event = record.Child(tag);
  if (event == nullptr) return;
  date = ConvertDate(c, *event, record.xref);
  place = ConvertPlace(c, *event, record.xref);
}

// The lines of one NOTE structure: its value and its CONT lines, with CONC joined on.
void AddNoteLines(Context& c, const GedcomNode& note, const std::string& record,
                  std::vector<std::string>& lines) {
  const GedcomNode* text = &note;
  if (IsPointer(note.value)) {
    auto found = c.noteRecords.find(note.value);
    if (found == c.noteRecords.end()) {
      Warn(c, "missing note", record, "note " + note.value + " is not in the file");
      return;
    }
    text = found->second;
  }
  std::vector<std::string> raw{text->value};
  for (const GedcomNode& child : text->children) {
    if (child.tag == "CONT") raw.push_back(child.value);
    if (child.tag == "CONC") raw.back() += child.value;
  }
  if (!lines.empty()) lines.emplace_back();  // a note of its own is a paragraph of its own
  for (const std::string& line : raw) lines.push_back(Text(c, line));
}

std::string PersonNotes(Context& c, const GedcomNode& indi) {
  std::vector<std::string> lines;
  for (const GedcomNode& child : indi.children) {
    if (child.tag == "NOTE") AddNoteLines(c, child, indi.xref, lines);
  }
  return NoteBytes(lines);
}

char ConvertSex(const GedcomNode& indi) {
  const GedcomNode* sex = indi.Child("SEX");
  const std::string value = sex == nullptr ? "" : Trim(sex->value);
  if (value == "M" || value == "m") return 'M';
  if (value == "F" || value == "f") return 'F';
  return 'U';
}

// What a record holds that its PAF record has no room for: a second name or event of a kind PAF
// keeps once (counted by kind: "second birth"), and facts PAF 2 has no field for at all (one
// warning for each tag, counted as "other facts"). kept lists the tags the record keeps once with
// the word for the kind; the administrative lines of a record are no facts.
void CountLeftOut(Context& c, const GedcomNode& record,
                  const std::vector<std::pair<std::string, std::string>>& kept,
                  const std::vector<std::string>& alsoRead) {
  static const std::vector<std::string> kAdministrative = {"CHAN", "RIN", "RFN", "AFN", "REFN",
                                                           "_UID", "UID", "_UPD", "FAMC", "FAMS", "NOTE"};
  std::map<std::string, int> seen;  // by kind word
  for (const GedcomNode& child : record.children) {
    const auto keptTag = std::find_if(kept.begin(), kept.end(),
                                      [&](const auto& k) { return k.first == child.tag; });
    if (keptTag != kept.end()) {
      if (++seen[keptTag->second] > 1) {
        Warn(c, ("second " + keptTag->second).c_str(), record.xref,
             child.tag + " at line " + std::to_string(child.line) + " left out: PAF 2 keeps one " +
                 keptTag->second);
      }
      continue;
    }
    const auto known = [&](const std::vector<std::string>& tags) {
      return std::find(tags.begin(), tags.end(), child.tag) != tags.end();
    };
    if (known(kAdministrative) || known(alsoRead)) continue;
    WarnOnce(c, "other facts", "tag\n" + record.tag + "\n" + child.tag, record.xref,
             child.tag + " left out: PAF 2 has no field for it");
  }
}

PafPerson ConvertPerson(Context& c, const GedcomNode& indi) {
  PafPerson p;
  ConvertName(c, indi, p);
  p.sex = ConvertSex(indi);
  ConvertEvent(c, indi, "BIRT", p.birthDate, p.birthPlace);
  // A baptism is the christening when the person has no CHR.
  ConvertEvent(c, indi, indi.Child("CHR") != nullptr ? "CHR" : "BAPM", p.christeningDate,
               p.christeningPlace);
  ConvertEvent(c, indi, "DEAT", p.deathDate, p.deathPlace);
  ConvertEvent(c, indi, "BURI", p.burialDate, p.burialPlace);
  p.notes = PersonNotes(c, indi);
  CountLeftOut(c, indi,
               {{"NAME", "name"}, {"SEX", "sex"}, {"BIRT", "birth"}, {"CHR", "christening"},
                {"BAPM", "christening"}, {"DEAT", "death"}, {"BURI", "burial"}},
               {});
  return p;
}

// The RIN a HUSB, WIFE or CHIL line points to, or 0 (with a warning) when it is not a person.
int PersonPointer(Context& c, const GedcomNode& line, const std::string& record) {
  auto found = c.rinOf.find(Trim(line.value));
  if (found != c.rinOf.end()) return found->second;
  Warn(c, "missing person", record, line.tag + " " + line.value + " is not a person of the file; left out");
  return 0;
}

// parentsOf holds, for each RIN, the family that already has the person as a child.
pafwriter::PafFamily ConvertFamily(Context& c, const GedcomNode& fam,
                                   std::vector<const GedcomNode*>& parentsOf) {
  pafwriter::PafFamily f;
  if (const GedcomNode* husb = fam.Child("HUSB")) f.husband = PersonPointer(c, *husb, fam.xref);
  if (const GedcomNode* wife = fam.Child("WIFE")) f.wife = PersonPointer(c, *wife, fam.xref);
  if (f.wife != 0 && f.wife == f.husband) {
    Warn(c, "family", fam.xref, "the husband is also the wife; the wife is left out");
    f.wife = 0;
  }
  for (const GedcomNode& child : fam.children) {
    if (child.tag != "CHIL") continue;
    const int rin = PersonPointer(c, child, fam.xref);
    if (rin == 0) continue;
    if (parentsOf[rin] != nullptr) {
      Warn(c, "family", fam.xref,
           "child " + child.value + " is already a child of " + parentsOf[rin]->xref +
               "; left out here");
      continue;
    }
    parentsOf[rin] = &fam;
    f.children.push_back(rin);
  }
  if (const GedcomNode* marr = fam.Child("MARR")) {
    f.marriageDate = ConvertDate(c, *marr, fam.xref);
    f.marriagePlace = ConvertPlace(c, *marr, fam.xref);
  }
  if (fam.Child("NOTE") != nullptr) {
    WarnOnce(c, "family note", "family note", fam.xref,
             "PAF 2 keeps no notes of a marriage; the note is left out");
  }
  CountLeftOut(c, fam, {{"HUSB", "husband"}, {"WIFE", "wife"}, {"MARR", "marriage"}}, {"CHIL"});
  return f;
}

// The person's FAMS families that name the person, in the order of the FAMS lines.
std::vector<int> MarriageOrder(const Context& c, const GedcomNode& indi, int rin,
                               const std::vector<pafwriter::PafFamily>& families) {
  std::vector<int> order;
  for (const GedcomNode& child : indi.children) {
    if (child.tag != "FAMS") continue;
    auto found = c.mrinOf.find(Trim(child.value));
    if (found == c.mrinOf.end()) continue;
    const pafwriter::PafFamily& f = families[found->second - 1];
    const bool names = f.husband == rin || f.wife == rin;
    if (names && std::find(order.begin(), order.end(), found->second) == order.end()) {
      order.push_back(found->second);
    }
  }
  return order;
}

// A FAMS or FAMC line naming a family the file does not hold: the marriage or the parents it
// stands for are not in the PAF files, which is said.
void WarnMissingFamilies(Context& c, const GedcomNode& indi) {
  for (const GedcomNode& child : indi.children) {
    if ((child.tag == "FAMS" || child.tag == "FAMC") && !c.mrinOf.contains(Trim(child.value))) {
      Warn(c, "missing family", indi.xref,
           child.tag + " " + child.value + " is not a family of the file; left out");
    }
  }
}

// The reports follow the marriages of a person whose sex is not "M" through wifeNextMrin, so a
// husband of another sex would be given his wife's marriages.
void WarnHusbandsNotMale(Context& c, const pafwriter::PafDescription& d,
                         const std::vector<const GedcomNode*>& fams) {
  std::vector<bool> warned(d.persons.size() + 1, false);
  for (std::size_t m = 0; m < d.families.size(); ++m) {
    const int husband = d.families[m].husband;
    if (husband == 0 || d.persons[husband - 1].sex == 'M' || warned[husband]) continue;
    warned[husband] = true;
    Warn(c, "husband's sex", fams[m]->xref,
         "the husband's sex is not M; the reports would follow his marriages as a wife's");
  }
}

bool HasUtf8ByteOrderMark(std::string_view bytes) { return bytes.substr(0, 3) == "\xEF\xBB\xBF"; }

void ChooseCharacterSet(Context& c, const GedcomNode& head, std::string_view bytes, bool wasUtf16) {
  const GedcomNode* charNode = head.Child("CHAR");
  if (wasUtf16 || HasUtf8ByteOrderMark(bytes)) {
    c.charset = CharacterSet::Utf8;
  } else if (charNode != nullptr) {
    const std::optional<CharacterSet> named = CharacterSetNamed(Trim(charNode->value));
    if (named) {
      c.charset = *named;
    } else {
      c.charset = CharacterSet::Utf8;
      Warn(c, "character set", "HEAD", "character set \"" + charNode->value + "\" is not known; read as UTF-8");
    }
  }
}

void Index(Context& c, const std::vector<GedcomNode>& records,
           std::vector<const GedcomNode*>& indis, std::vector<const GedcomNode*>& fams) {
  for (const GedcomNode& r : records) {
    if (r.tag == "INDI" || r.tag == "FAM" || r.tag == "NOTE") {
      if (r.xref.empty()) {
        if (r.tag != "NOTE")
          Warn(c, "record without cross-reference", "line " + std::to_string(r.line),
               r.tag + " without a cross-reference; left out");
        continue;
      }
    }
    bool isNew = true;
    if (r.tag == "INDI") {
      isNew = c.rinOf.emplace(r.xref, static_cast<int>(indis.size() + 1)).second;
      if (isNew) indis.push_back(&r);
    } else if (r.tag == "FAM") {
      isNew = c.mrinOf.emplace(r.xref, static_cast<int>(fams.size() + 1)).second;
      if (isNew) fams.push_back(&r);
    } else if (r.tag == "NOTE") {
      isNew = c.noteRecords.emplace(r.xref, &r).second;
    }
    if (!isNew) throw GedcomError(r.line, r.xref + " is defined twice");
  }
  const auto limit = static_cast<std::size_t>(pafwriter::kMaxRecordNumber);
  if (indis.size() > limit || fams.size() > limit) {
    throw ConversionError("the file holds " + std::to_string(indis.size()) + " persons and " +
                          std::to_string(fams.size()) +
                          " families; PAF 2 files hold at most 65535 of each");
  }
}

// The numbers of the records' cross-references ("@I105@" is 105) when every one is the same
// letter and a number from 1 to 65535, each number once; otherwise nothing.
std::optional<std::vector<int>> XrefNumbers(const std::vector<const GedcomNode*>& records) {
  std::vector<int> numbers;
  std::vector<bool> taken(pafwriter::kMaxRecordNumber + 1, false);
  for (const GedcomNode* r : records) {
    const std::string& x = r->xref;  // "@I105@"
    if (x.size() < 4 || x.size() > 8 || !std::isalpha(static_cast<unsigned char>(x[1])) ||
        x[1] != records.front()->xref[1]) {
      return std::nullopt;
    }
    const std::string digits = x.substr(2, x.size() - 3);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
      return std::nullopt;
    }
    const int number = std::stoi(digits);
    if (number < 1 || number > pafwriter::kMaxRecordNumber || taken[number]) return std::nullopt;
    taken[number] = true;
    numbers.push_back(number);
  }
  return numbers;
}

// The records by their number (RIN or MRIN) from 1, nullptr where no record has that number:
// the numbers of the cross-references when XrefNumbers gives them, otherwise the file order.
std::vector<const GedcomNode*> Number(const std::vector<const GedcomNode*>& records,
                                      std::unordered_map<std::string, int>& numberOf,
                                      bool& byXref) {
  const std::optional<std::vector<int>> numbers = XrefNumbers(records);
  byXref = numbers.has_value() && !records.empty();
  if (!byXref) return records;
  std::vector<const GedcomNode*> numbered(
      static_cast<std::size_t>(*std::max_element(numbers->begin(), numbers->end())), nullptr);
  for (std::size_t i = 0; i < records.size(); ++i) {
    numbered[static_cast<std::size_t>((*numbers)[i] - 1)] = records[i];
    numberOf[records[i]->xref] = (*numbers)[i];
  }
  return numbered;
}

}  // namespace

std::string NoteBytes(const std::vector<std::string>& lines) {
  constexpr std::size_t kRecord = pafwriter::kNoteTextSize;
  std::vector<std::string> kept;  // runs of empty lines become one, none at either end
  for (const std::string& line : lines) {
    const bool empty = Trim(line).empty();
    if (empty && (kept.empty() || kept.back().empty())) continue;
    kept.push_back(empty ? std::string() : line);
  }
  while (!kept.empty() && kept.back().empty()) kept.pop_back();
  if (kept.empty()) return "";
  std::string out = "\x01" + kept.front();
  for (std::size_t i = 1; i < kept.size(); ++i) {
    // The break before a line: 0 ends the line in the sheets and the chart (a run of 0s in one
    // record ends it once), 1 ends it in the BOOK. The sheets begin a line only from position 3
    // of a follow-on record; the BOOK ignores a 1 at position 1. So a break that would put the
    // next line at positions 1 or 2 of a record fills this record with 0s and begins the next
    // with 1 1. After an empty line (a paragraph break) the sheets' line has ended already and
    // the break needs only the BOOK's 1.
    const std::size_t at = out.size() % kRecord;
    const bool lineEnded = out.back() == '\0' || out.back() == '\x01';
    if (at == 0 && lineEnded) {
      out += "\x01\x01";
    } else if (at == kRecord - 1 || (at == kRecord - 2 && !lineEnded)) {
      out.append(kRecord - at, '\0');
      out += "\x01\x01";
    } else {
      out += lineEnded ? std::string("\x01") : std::string("\0\x01", 2);
    }
    out += kept[i];
  }
  out += '\0';
  return out;
}

Conversion ConvertGedcom(std::string_view bytes) {
  // A UTF-16 file is read as the same text in UTF-8.
  const std::optional<std::string> utf8 = Utf16ToUtf8(bytes);
  if (utf8) bytes = *utf8;
  const std::vector<GedcomNode> records = ParseGedcom(bytes);
  Context c;
  ChooseCharacterSet(c, records.front(), bytes, utf8.has_value());
  c.placeForm = PlaceForm(c, records.front());
  if (records.back().tag != "TRLR") {
    Warn(c, "file end", "TRLR", "the file does not end with a TRLR record; it may be cut short");
  }
  std::vector<const GedcomNode*> inFileOrder[2];
  Index(c, records, inFileOrder[0], inFileOrder[1]);
  Conversion result;
  const std::vector<const GedcomNode*> indis =
      Number(inFileOrder[0], c.rinOf, result.rinsFromXrefs);
  const std::vector<const GedcomNode*> fams =
      Number(inFileOrder[1], c.mrinOf, result.mrinsFromXrefs);

  pafwriter::PafDescription& d = result.description;
  // A number no record has stays an empty record, as a deleted one of a PAF database.
  PafPerson deleted;
  deleted.sex = '\0';
  d.persons.resize(indis.size(), deleted);
  result.personXrefs.resize(indis.size());
  for (std::size_t i = 0; i < indis.size(); ++i) {
    if (indis[i] == nullptr) continue;
    d.persons[i] = ConvertPerson(c, *indis[i]);
    result.personXrefs[i] = indis[i]->xref;
  }
  std::vector<const GedcomNode*> parentsOf(indis.size() + 1, nullptr);
  d.families.resize(fams.size());
  for (std::size_t i = 0; i < fams.size(); ++i) {
    if (fams[i] != nullptr) d.families[i] = ConvertFamily(c, *fams[i], parentsOf);
  }
  for (std::size_t i = 0; i < indis.size(); ++i) {
    if (indis[i] == nullptr) continue;
    d.persons[i].marriages = MarriageOrder(c, *indis[i], static_cast<int>(i + 1), d.families);
    WarnMissingFamilies(c, *indis[i]);
  }
  WarnHusbandsNotMale(c, d, fams);

  for (const auto& [key, seen] : c.repeated) {
    if (seen.second > 0) {
      c.warnings[seen.first] += " (and in " + std::to_string(seen.second) + " more record" +
                                (seen.second == 1 ? ")" : "s)");
    }
  }
  for (std::string& warning : c.warnings) result.warnings.push_back(CodePage437ToUtf8(warning));
  result.warningCounts = std::move(c.warningCounts);
  return result;
}

}  // namespace treeloom::gedcom
