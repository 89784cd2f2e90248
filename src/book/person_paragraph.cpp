#include "book/person_paragraph.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "book/book_notes.h"
#include "book/generation_walk.h"
#include "format/names.h"
#include "format/places.h"
#include "format/short_copy.h"
#include "paf/chains.h"
#include "paf/shared_phrases.h"

namespace treeloom {
namespace {

constexpr const char* kUnknownSlotName = "[*UNKNOWN*]";

// The event words by surname first, then by WordSet: made once, before the run, so that a
// part's change of words is a look-up.
const std::array<std::array<EventWords, 3>, 2> kBookEventWords = {{
    {{{"was born ", " Married ", " died ", " buried", "about ", " in "},
      {"born ", " Married ", " died ", " buried", "about ", " in "},
      {" b ", " M ", " d ", " bu", "abt ", " "}}},
    {{{"was born ", " Married ", " died ", " buried", "about ", " in "},
      {"born ", " Married ", " died ", " buried", "about ", " in "},
      {"b ", " M ", " d ", " bu", "abt ", " "}}},
}};

// Appends the current person's name as the BOOK writes it to text, shows it as progress and
// enters it in the index; returns where it starts in text.
std::size_t AppendNameShownAndIndexed(BookState& state, std::string& text) {
  const std::size_t start = text.size();
  AppendBookName(state, text);
  ShowProgressName(state, std::string_view(text).substr(start));
  EnterInIndex(state);
  return start;
}

// The event words of the part and the reader's "about" word for the dates it loads next.
void SetEventAndDateWords(BookState& state, WordSet set) {
  if (state.words != nullptr && state.wordSet == set) return;
  state.wordSet = set;
  state.words = &BookEventWords(set, state.config.derived.surnameFirstOn);
  state.reader.texts.aboutText = state.words->aboutText;
}

// Writes LineBuffer into the file without a line end and empties it.
void WriteBuffer(BookState& state) {
  state.out.Words(state.lineBuffer);
  state.lineBuffer.clear();
}

bool IncludeRin(const BookState& state) { return state.config.derived.includeRinOn; }

// The RIN text of rin into RinText: made only when RINs are included, else RinText is emptied.
void SetRinText(BookState& state, Rin rin) {
  if (IncludeRin(state)) {
    state.rinText = RinText(true, rin);
  } else {
    state.rinText.clear();
  }
}

// Appends RinText to buffer; it is empty unless RINs are included, and then nothing is done.
void AppendRinText(const BookState& state, std::string& buffer) {
  if (!state.rinText.empty()) buffer += state.rinText;
}

// The letter RelationSex keeps of a sexLetter: 'M' or 'F', or 0 for any other text.
char RelationLetter(const std::string& sexLetter) {
  return sexLetter == "M" || sexLetter == "F" ? sexLetter[0] : '\0';
}

// The relationship words of a child of sex (RelationLetter) after a comma, ", son of ", as a
// parents clause writes them before the first parent.
std::string_view RelationClause(char sex) {
  if (sex == 'M') return ", son of ";
  if (sex == 'F') return ", daughter of ";
  return ", child of ";
}

// The relationship words alone: "son of".
std::string_view RelationWords(char sex) {
  const std::string_view clause = RelationClause(sex);
  return clause.substr(2, clause.size() - 3);
}

const std::string& CountySuffix(const BookState& state) {
  return state.config.derived.countySuffix;
}

// Appends the current person's name (AppendNameShownAndIndexed) and the RIN text of rin to buffer,
// keeping that RIN text in RinText.
void AppendNameAndRin(BookState& state, std::string& buffer, Rin rin) {
  SetRinText(state, rin);
  AppendNameShownAndIndexed(state, buffer);
  AppendRinText(state, buffer);
}

// Appends the place phrase of levels (read from refs) in style to buffer; the phrases made are
// kept for the run (PlacePhrases).
void AppendPlace(BookState& state, std::string& buffer, const PlaceKey& refs,
                 const PlaceTexts& levels, PlaceStyle style) {
  state.placePhrases.Append(buffer, refs, levels, style, CountySuffix(state));
}

// The person's marriages with their records into marriages, in chain order, each followed by
// the link of the role held in it.
void ReadMarriages(BookState& state, const PersonRecord& record, Rin rin,
                   std::vector<ChainMarriage>& marriages) {
  PersonMarriageChain(state.reader.db, rin, record.firstMarriageMrin, record.sex, marriages);
}

// Whether WriteMarriageSentence writes the marriage's date and place (or, in a paragraph, lets
// them choose between " to " and "to "): a continued child's marriages are told in his own
// paragraph.
bool MarriageTextsShown(const BookState& state) {
  return state.paragraphPart || !state.continuedMark;
}

// Whether the marriage mrin (marriage, read already) is the only one of person rin (record): his
// chain of marriages starts there and his link out of it leads to none or back to it. Such a
// spouse has no other marriages to tell, and his chain need not be walked.
bool OnlyMarriage(const PersonRecord& record, Rin rin, const MarriageRecord& marriage,
                  Mrin mrin) {
  if (record.firstMarriageMrin != mrin) return false;
  const Mrin next =
      IsHusbandIn(marriage, rin, record.sex) ? marriage.husbandNextMrin : marriage.wifeNextMrin;
  return next == 0 || next == mrin;
}

// The notes of rin, whose first notes record is notesRef: none to write for 0.
void WriteNotesOf(BookState& state, Rin rin, NotesRef notesRef) {
  if (notesRef != 0) WriteBookNotes(state, rin);
}

// A child who already has a number in this BOOK (reached again through a cousins' marriage, or
// recorded as his own descendant) is listed as "<name>, see <n>." under seven blanks: every
// person keeps one number and at most one paragraph.
void WriteSeeEntry(BookState& state, Rin child, long number) {
  ReadPersonNames(state.reader, child);
  state.continuedMark = false;
  std::string& line = state.lineBuffer;
  line.clear();
  AppendBookName(state, line);
  ShowProgressName(state, line);
  RemoveTrailingBlank(line);
  line += RinText(IncludeRin(state), child);
  line += ", see ";
  line += std::to_string(number);
  line += '.';
  // The number leads to that person's paragraph, or to the entry of a person who has none.
  const bool paragraph = state.queue.Read(number).continueFlag == 'Y';
  WrapLine(state, false, std::to_string(number),
           paragraph ? ParagraphAnchor(number) : EntryAnchor(number));
}

// The children of the paragraph person's marriages (as the paragraph read them).
void WriteChildrenLists(BookState& state, const std::vector<ChainMarriage>& marriages) {
  PafReader& reader = state.reader;
  state.childLine = true;
  SetEventAndDateWords(state, WordSet::ChildrenList);
  for (std::size_t i = 1; i <= marriages.size(); ++i) {
    state.currentMrin = marriages[i - 1].mrin;
    const Rin firstChild = marriages[i - 1].record.firstChildRin;
    if (firstChild == 0) continue;
    if (i <= kSpouseSlotCount) {
      state.out.LineEnd();
      state.out.Open(Block::Subheading);
      // The heading's words in their pieces, which the file receives as it would them joined.
      for (const std::string_view words : {std::string_view("===CHILDREN of "),
                                           std::string_view(state.paragraphName),
                                           std::string_view("and "),
                                           std::string_view(state.slots[i - 1].name)}) {
        state.out.Words(words);
      }
      state.out.LineEnd();
      state.out.Close();
    }
    state.out.LineEnd();
    // The list starts with the last child of the chain, whose load (or, with a number given
    // already, the load of his name) writes what reading him would.
    std::vector<Rin>& children = state.children;
    ChildChain(reader, firstChild, false, children);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (const std::optional<long> number = NumberGiven(state, *child)) {
        WriteSeeEntry(state, *child, *number);
        continue;
      }
      ++state.personNumber;
      const PersonRecord record = ReadPerson(reader, *child);
      const char flag = record.firstMarriageMrin != 0 || record.notesRef != 0 ? 'Y' : 'N';
      state.continuedMark = flag == 'Y';
      // A child continued in a paragraph of his own has his death and burial told there: his
      // line tells his birth alone (AppendLifeEvents).
      LoadPersonTexts(reader, record,
                      state.continuedMark ? PersonTexts::BirthOnly : PersonTexts::All);
      WritePersonLine(state, *child);
      EnqueuePerson(state, flag, *child);
      WriteOtherMarriages(state, record, *child);
      WrapLine(state);
    }
  }
  state.childLine = false;
}

}  // namespace

const EventWords& BookEventWords(WordSet set, bool surnameFirstOn) {
  return kBookEventWords[surnameFirstOn ? 1 : 0][static_cast<std::size_t>(set)];
}

void WritePersonParagraph(BookState& state, Rin rin) {
  PafReader& reader = state.reader;
  const CurrentPerson& current = reader.person;

  // The paragraph.
  const auto number = static_cast<std::size_t>(state.paragraphNumber);
  if (state.paragraphWritten.size() <= number) state.paragraphWritten.resize(number + 1);
  state.paragraphWritten[number] = true;
  state.out.Open(Block::Paragraph,
                 state.out.IsHtml() ? ParagraphAnchor(state.paragraphNumber) : std::string());
  state.paragraphPart = true;
  state.continuedMark = false;
  SetEventAndDateWords(state, WordSet::Paragraph);
  const PersonRecord person = LoadPerson(reader, rin);
  std::vector<ChainMarriage>& marriages = state.marriages;
  ReadMarriages(state, person, rin, marriages);
  const std::size_t count = marriages.size();
  // The children lists come after the paragraph, and their headings name the spouses.
  const bool childrenListed =
      state.currentGeneration < state.generationCount && state.generationCount != 1;
  // The line is put together in the line buffer itself, which keeps its room from line to line.
  std::string& head = state.lineBuffer;
  head.clear();
  AppendPieces(head, std::string_view("***** "), state.digits.Of(state.paragraphNumber),
               std::string_view(" ***** "));
  state.paragraphName.assign(head, AppendNameShownAndIndexed(state, head));
  // The given name starts each marriage's sentence only when there are several.
  if (count > 1) state.paragraphGiven1 = current.given1Text;
  state.relationSex = RelationLetter(current.sexLetter);
  WriteParentsClause(state, person);
  WritePersonLine(state, rin);

  for (SpouseSlot& slot : state.slots) {
    slot.rin = 0;
    slot.notesRef = 0;
    slot.name.clear();  // keeps its room for the next paragraph's spouse
  }
  for (std::size_t i = 1; i <= count; ++i) {
    state.spouseLine = true;
    const MarriageRecord& marriage = marriages[i - 1].record;
    state.currentMrin = marriages[i - 1].mrin;
    state.severalMarriages = count != 1;
    LoadMarriageTexts(reader, marriage);
    WriteMarriageSentence(state, static_cast<int>(i));
    SetEventAndDateWords(state, WordSet::Spouse);  // "born " for the spouse and the other spouses
    const Rin spouse = SpouseIn(marriage, rin, person.sex);
    SpouseSlot* slot = i <= kSpouseSlotCount ? &state.slots[i - 1] : nullptr;
    if (spouse != 0) {
      const PersonRecord spouseRecord = LoadPerson(reader, spouse);
      state.lineBuffer.clear();
      AppendNameShownAndIndexed(state, state.lineBuffer);
      // The spouse's given name starts the sentences of his other marriages, when he has any.
      const bool otherMarriages =
          !OnlyMarriage(spouseRecord, spouse, marriage, state.currentMrin);
      if (otherMarriages) state.spouseGiven1 = current.given1Text;
      if (slot) {
        slot->rin = spouse;
        slot->notesRef = spouseRecord.notesRef;
        if (childrenListed && marriage.firstChildRin != 0) slot->name = state.lineBuffer;
      }
      state.relationSex = RelationLetter(current.sexLetter);
      WriteParentsClause(state, spouseRecord);
      WriteNotesParents(state, spouseRecord);
      WritePersonLine(state, spouse);
      if (otherMarriages) {
        state.otherMarriagesPart = true;
        WriteOtherMarriages(state, spouseRecord, spouse);
        state.otherMarriagesPart = false;
      }
    } else {
      if (slot) slot->name = kUnknownSlotName;
      state.out.Words(std::string(kUnknownSlotName) + ".");
    }
    state.spouseLine = false;
  }
  state.out.LineEnd();
  state.out.Close();
  state.paragraphPart = false;

  // The notes.
  const bool printNotes = state.config.settings.printNotes == "Y";
  if (printNotes) WriteNotesOf(state, rin, person.notesRef);
  state.spouseLine = true;
  for (std::size_t k = 1; k <= kSpouseSlotCount && k <= count && printNotes; ++k) {
    WriteNotesOf(state, state.slots[k - 1].rin, state.slots[k - 1].notesRef);
  }
  state.spouseLine = false;

  // The children lists.
  if (childrenListed) {
    WriteChildrenLists(state, marriages);
  }
}

void WriteParentsClause(BookState& state, const PersonRecord& record) {
  std::string& buffer = state.lineBuffer;
  ParentsNamed& named = state.parentsNamed;
  // The words before the parent, his name (shown as progress and entered in the index) with his
  // RIN text, and the words after.
  const auto appendParent = [&](Parent parent, const std::string& name) {
    const Rin father = named.rins[0], mother = named.rins[1];
    std::string_view words = " and ";
    if (parent == Parent::Father || father == 0) {
      // The first parent named takes the relationship words, after up to three blanks go.
      for (int i = 0; i < 3 && !buffer.empty() && buffer.back() == ' '; ++i) buffer.pop_back();
      words = RelationClause(state.relationSex);
    } else {
      RemoveTrailingBlank(buffer);
    }
    SetRinText(state, parent == Parent::Father ? father : mother);
    ShowProgressName(state, name);
    EnterInIndex(state);
    AppendPieces(buffer, words, name, state.rinText);
    if (parent == Parent::Mother || mother == 0) {
      RemoveTrailingBlank(buffer);
      buffer += ", ";
    }
  };
  // The parents named last are named again without reading them, when their names come out the
  // same (the same line flags) and enter no index entry, which would need the parent's years.
  if (record.parentsMrin != 0 && record.parentsMrin == named.mrin &&
      named.childLine == state.childLine && named.spouseLine == state.spouseLine &&
      !IndexNumber(state)) {
    if (named.rins[0] != 0) appendParent(Parent::Father, named.names[0]);
    if (named.rins[1] != 0) appendParent(Parent::Mother, named.names[1]);
  } else if (record.parentsMrin != 0) {
    named.mrin = 0;
    named.rins = {};
    ParentsLookup(state.reader, record, [&](Parent parent, Rin father, Rin mother) {
      named.rins = {father, mother};
      std::string& name = named.names[parent == Parent::Father ? 0 : 1];
      name.clear();
      AppendBookName(state, name);
      appendParent(parent, name);
    });
    named.mrin = record.parentsMrin;
    named.childLine = state.childLine;
    named.spouseLine = state.spouseLine;
  }
  WriteBuffer(state);
}

void WriteNotesParents(BookState& state, const PersonRecord& spouse) {
  PafReader& reader = state.reader;
  if (spouse.notesRef == 0) return;
  std::vector<std::string>& notes = state.notesTexts;
  NotesChainTexts(reader.db, spouse.notesRef, notes);
  if (notes.empty()) return;
  std::string_view text = std::string_view(notes.front()).substr(1);
  if (text.find("PARENTS") == std::string_view::npos &&
      text.find("Parents") == std::string_view::npos) {
    return;
  }
  // Without a colon there is no list of names to take, and the relation words would stand
  // before the note's own words.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return;
  text.remove_prefix(std::min(text.size(), colon + 2));
  // The names end at the first full stop, or where the stored line ends (bytes 0 and 1 are no
  // characters of the text).
  text = text.substr(0, text.find_first_of(std::string_view(".\0\1", 3)));
  state.out.Words(RelationWords(state.relationSex));
  state.out.Words(text);
  state.out.Words(", ");
}

void WritePersonLine(BookState& state, Rin rin) {
  std::string& buffer = state.lineBuffer;
  state.rinText.clear();
  if (!state.childLine) buffer.clear();
  const bool unknownOther = state.otherMarriagesPart && rin == 0;
  if (unknownOther) buffer += kUnknownSpouse;
  if (state.spouseLine && !state.paragraphPart) {
    if (rin != 0) {
      AppendNameAndRin(state, buffer, rin);
    } else {
      buffer += " to *UNKNOWN*";
    }
  }
  if (!unknownOther && (state.paragraphPart || (state.childLine && !state.spouseLine))) {
    AppendLifeEvents(state, rin);
  }
  RemoveTrailingBlank(buffer);
  buffer += '.';
  if (!state.childLine) WriteBuffer(state);
}

void AppendLifeEvents(BookState& state, Rin rin) {
  const CurrentPerson& person = state.reader.person;
  const EventWords& words = *state.words;
  std::string& buffer = state.lineBuffer;
  if (IncludeRin(state)) state.rinText = RinText(IncludeRin(state), rin);
  if (state.childLine || state.otherMarriagesPart) AppendNameShownAndIndexed(state, buffer);
  AppendRinText(state, buffer);

  if (!person.birthDateText.empty() || HasAnyLevel(person.birthPlaceText)) {
    if (HasAnyLevel(person.birthPlaceText)) {
      AppendPieces(buffer, words.bornText, person.birthDateText, words.placeText);
      AppendPlace(state, buffer, person.birthPlaceRefs, person.birthPlaceText,
                  PlaceStyle::TrailingStyle);
    } else {
      AppendPieces(buffer, words.bornText, person.birthDateText);
    }
  }
  if (!state.continuedMark) {
    const PlaceTexts& death = person.deathPlaceText;
    if (!person.deathDateText.empty() || HasAnyLevel(death)) {
      // Without a date the words lose their last blank (" died" before the place).
      std::string_view died = words.diedText;
      if (person.deathDateText.empty() && !died.empty() && died.back() == ' ') {
        died.remove_suffix(1);
      }
      const bool placeWords = !death[0].empty() || !death[1].empty() || !death[2].empty();
      AppendPieces(buffer, std::string_view(","), died, person.deathDateText,
                   placeWords ? std::string_view(words.placeText) : std::string_view());
      AppendPlace(state, buffer, person.deathPlaceRefs, death, PlaceStyle::TrailingStyle);
    }
    if (HasAnyLevel(person.burialPlaceText)) {
      AppendPieces(buffer, std::string_view(","), words.buriedText, words.placeText);
      AppendPlace(state, buffer, person.burialPlaceRefs, person.burialPlaceText,
                  PlaceStyle::BurialStyle);
    }
  }
  if (!state.childLine) WriteBuffer(state);
}

void WriteMarriageSentence(BookState& state, int i) {
  const CurrentMarriage& marriage = state.reader.marriage;
  std::string& buffer = state.lineBuffer;
  if (!state.childLine) buffer.clear();
  if (state.severalMarriages && state.paragraphPart) {
    AppendPieces(buffer, std::string_view("  "),
                 state.otherMarriagesPart ? state.spouseGiven1 : state.paragraphGiven1,
                 std::string_view("married "));
  } else {
    AppendPieces(buffer, std::string_view(" "), state.words->marriedText);
  }
  if (state.severalMarriages) {
    buffer += '(';
    buffer += std::to_string(i);
    buffer += ") ";
  }
  const bool hasPlace = HasAnyLevel(marriage.marriagePlaceText);
  if (!state.continuedMark) {
    if (hasPlace) {
      // A place of level 4 alone joins to nothing: no preposition before an empty phrase.
      const std::size_t before = buffer.size() + marriage.marriageDateText.size();
      AppendPieces(buffer, marriage.marriageDateText, state.words->placeText);
      AppendPlace(state, buffer, marriage.marriagePlaceRefs, marriage.marriagePlaceText,
                  PlaceStyle::JoinedStyle);
      if (buffer.size() == before + state.words->placeText.size()) buffer.resize(before);
    } else {
      buffer += marriage.marriageDateText;
    }
  }
  if (state.paragraphPart) {
    buffer += !marriage.marriageDateText.empty() || hasPlace ? " to " : "to ";
  }
  if (!state.childLine) WriteBuffer(state);
}

void WriteOtherMarriages(BookState& state, const PersonRecord& record, Rin rin) {
  PafReader& reader = state.reader;
  state.spouseLine = false;
  if (record.firstMarriageMrin == 0) return;
  std::vector<ChainMarriage>& marriages = state.otherMarriages;
  ReadMarriages(state, record, rin, marriages);
  for (std::size_t i = 1; i <= marriages.size(); ++i) {
    if (marriages[i - 1].mrin == state.currentMrin) continue;
    const MarriageRecord& marriage = marriages[i - 1].record;
    state.severalMarriages = marriages.size() > 1;
    if (MarriageTextsShown(state)) LoadMarriageTexts(reader, marriage);
    WriteMarriageSentence(state, static_cast<int>(i));
    state.spouseLine = true;
    // In a paragraph the other spouse's events follow his name; a children list names him only
    // (his name texts, with the sex FormatName needs and the years of his index entry).
    const Rin other = SpouseIn(marriage, rin, record.sex);
    if (other != 0 && state.paragraphPart) LoadPerson(reader, other);
    if (other != 0 && !state.paragraphPart) ReadPersonNames(reader, other);
    WritePersonLine(state, other);
    state.spouseLine = false;
  }
}

}  // namespace treeloom
