#include "gedcom/converter.h"

#include <algorithm>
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

void ConvertName(Context& c, const GedcomNode& indi, PafPerson& p) {
  const GedcomNode* name = indi.Child("NAME");
  if (name == nullptr) return;
  const std::string value = Text(c, name->value);
  std::string given = value;
  std::string surname;
  std::string suffix;
  const std::size_t open = value.find('/');
  if (open != std::string::npos) {
    given = value.substr(0, open);
    const std::size_t close = value.find('/', open + 1);
    surname = value.substr(open + 1, close == std::string::npos ? close : close - open - 1);
    if (close != std::string::npos) suffix = Trim(value.substr(close + 1));
  }
  if (Trim(value).empty()) {
    if (const GedcomNode* givn = name->Child("GIVN")) given = Text(c, givn->value);
    if (const GedcomNode* surn = name->Child("SURN")) surname = Text(c, surn->value);
  }
  const std::vector<std::string> words = Words(given);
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

PafPlace ConvertPlace(Context& c, const GedcomNode& event, const std::string& record) {
  PafPlace place;
  const GedcomNode* plac = event.Child("PLAC");
  if (plac == nullptr) return place;
  const std::string text = Text(c, plac->value);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(Trim(text.substr(start, comma == std::string::npos ? comma : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() > place.levels.size()) {
    // Five or more levels: the empty ones go first, so that no level stays empty between two
    // filled ones; what is still beyond level 4 joins level 4.
    const std::size_t given = parts.size();
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    if (parts.size() > place.levels.size()) {
      for (std::size_t i = place.levels.size(); i < parts.size(); ++i) {
        parts[3] += ", " + parts[i];
      }
      WarnOnce(c, "place levels", "levels\n" + text, record,
               "place \"" + text + "\" has " + std::to_string(given) +
                   " levels; the fourth and later are kept together as level 4");
    }
    parts.resize(place.levels.size());
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    place.levels[i] = Fit(c, parts[i], record, "place level");
  }
  return place;
}

PafDate ConvertDate(Context& c, const GedcomNode& event, const std::string& record) {
  const GedcomNode* date = event.Child("DATE");
  if (date == nullptr) return {};
  ParsedDate parsed = ParseGedcomDate(date->value);
  if (!parsed.problem.empty()) Warn(c, "date", record, Text(c, parsed.problem));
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

PafPerson ConvertPerson(Context& c, const GedcomNode& indi) {
  PafPerson p;
  ConvertName(c, indi, p);
  p.sex = ConvertSex(indi);
  ConvertEvent(c, indi, "BIRT", p.birthDate, p.birthPlace);
  ConvertEvent(c, indi, "CHR", p.christeningDate, p.christeningPlace);
  ConvertEvent(c, indi, "DEAT", p.deathDate, p.deathPlace);
  ConvertEvent(c, indi, "BURI", p.burialDate, p.burialPlace);
  p.notes = PersonNotes(c, indi);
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

}  // namespace

std::string NoteBytes(const std::vector<std::string>& lines) {
  std::string out;
  bool paragraphBreak = false;
  for (const std::string& line : lines) {
    if (Trim(line).empty()) {
      paragraphBreak = !out.empty();
      continue;
    }
    out += out.empty()      ? std::string("\x01")
           : paragraphBreak ? std::string("\0\x01", 2)
                            : std::string(1, '\0');
    out += line;
    paragraphBreak = false;
  }
  if (!out.empty()) out += '\0';
  return out;
}

Conversion ConvertGedcom(std::string_view bytes) {
  // A UTF-16 file is read as the same text in UTF-8.
  const std::optional<std::string> utf8 = Utf16ToUtf8(bytes);
  if (utf8) bytes = *utf8;
  const std::vector<GedcomNode> records = ParseGedcom(bytes);
  Context c;
  ChooseCharacterSet(c, records.front(), bytes, utf8.has_value());
  if (records.back().tag != "TRLR") {
    Warn(c, "file end", "TRLR", "the file does not end with a TRLR record; it may be cut short");
  }
  std::vector<const GedcomNode*> indis, fams;
  Index(c, records, indis, fams);

  Conversion result;
  pafwriter::PafDescription& d = result.description;
  d.persons.reserve(indis.size());
  for (const GedcomNode* indi : indis) d.persons.push_back(ConvertPerson(c, *indi));
  std::vector<const GedcomNode*> parentsOf(indis.size() + 1, nullptr);
  d.families.reserve(fams.size());
  for (const GedcomNode* fam : fams) {
    d.families.push_back(ConvertFamily(c, *fam, parentsOf));
  }
  for (std::size_t i = 0; i < indis.size(); ++i) {
    d.persons[i].marriages = MarriageOrder(c, *indis[i], static_cast<int>(i + 1), d.families);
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
