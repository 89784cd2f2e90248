#include "book/generation_walk.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "book/book_index.h"
#include "book/person_paragraph.h"
#include "format/line_breaks.h"
#include "format/names.h"
#include "screens/screen_helpers.h"

namespace treeloom {
namespace {

constexpr int kProgressRow = 15;
constexpr int kMarginWidth = 7;  // an entry line's margin: the mark, the number and a blank
constexpr int kProgressNameColumn = 35;

constexpr std::array<const char*, 13> kTableWords = {
    "",          "",         " SECOND ", " THIRD ", " FOURTH ",    " FIFTH ",  " SIXTH ",
    " SEVENTH ", " EIGHTH ", " NINTH ",  " TENTH ", " ELEVENETH ", " TWELFTH "};

constexpr std::array<const char*, 10> kUnitOrdinals = {
    "", "FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH", "NINTH"};
constexpr std::array<const char*, 10> kTeenOrdinals = {
    "TENTH",     "ELEVENTH",  "TWELFTH",     "THIRTEENTH", "FOURTEENTH",
    "FIFTEENTH", "SIXTEENTH", "SEVENTEENTH", "EIGHTEENTH", "NINETEENTH"};
constexpr std::array<const char*, 10> kTens = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                               "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
constexpr std::array<const char*, 10> kTensOrdinals = {
    "",         "",         "TWENTIETH",  "THIRTIETH", "FORTIETH",
    "FIFTIETH", "SIXTIETH", "SEVENTIETH", "EIGHTIETH", "NINETIETH"};

std::string OrdinalWords(int n) {
  if (n < 10) return kUnitOrdinals[static_cast<std::size_t>(n)];
  if (n < 20) return kTeenOrdinals[static_cast<std::size_t>(n - 10)];
  const auto tens = static_cast<std::size_t>(n / 10), units = static_cast<std::size_t>(n % 10);
  if (units == 0) return kTensOrdinals[tens];
  return std::string(kTens[tens]) + "-" + kUnitOrdinals[units];
}

void WriteHeading(BookState& state, int generation) {
  MarkupSink& out = state.out;
  out.LineEnd();
  out.Furniture(kGenerationRule);
  out.Furniture("\r\n");
  out.Open(Block::Heading, "generation" + std::to_string(generation));
  out.Words(GenerationHeading(generation));
  out.LineEnd();
  out.Close();
  out.Furniture(kGenerationRule);
  out.Furniture("\r\n");
  out.LineEnd();
}

}  // namespace

std::string GenerationHeading(int generation) {
  if (generation == 1) return "      FIRST GENERATION";
  if (generation < static_cast<int>(kTableWords.size())) {
    return std::string("     ") + kTableWords[static_cast<std::size_t>(generation)] + "GENERATION";
  }
  return "      " + OrdinalWords(generation) + " GENERATION";
}

void EnqueuePerson(BookState& state, char continueFlag, Rin rin) {
  state.queue.Append({continueFlag, state.personNumber, rin, state.queueGeneration});
  if (rin < 0 || NumberGiven(state, rin)) return;
  const auto index = static_cast<std::size_t>(rin);
  if (state.numberOf.size() <= index) state.numberOf.resize(index + 1, 0);
  state.numberOf[index] = static_cast<std::int32_t>(state.personNumber);
}

std::optional<long> NumberGiven(const BookState& state, Rin rin) {
  const auto index = static_cast<std::size_t>(rin);
  if (rin < 0 || index >= state.numberOf.size() || state.numberOf[index] == 0) {
    return std::nullopt;
  }
  return state.numberOf[index];
}

std::string ParagraphAnchor(long number) { return "p" + std::to_string(number); }
std::string EntryAnchor(long number) { return "c" + std::to_string(number); }

void WriteNumberMargin(MarkupSink& out, BookState& state) {
  constexpr int kNumberWidth = 5;
  if (!state.firstLineFlag) {
    out.Align(kMarginWidth);
    return;
  }
  const std::string_view number = state.digits.Of(state.personNumber);
  const int pad = kNumberWidth - static_cast<int>(number.size());
  if (!out.IsHtml()) {
    // The text form's margin in one piece: the mark (or a blank), the blanks that right-align
    // the number, the number and a blank.
    std::array<char, 2 + kNumberWidth + 20> margin;
    char* at = margin.data();
    *at++ = state.continuedMark ? '+' : ' ';
    at = std::fill_n(at, std::max(pad, 0), ' ');
    at = std::copy(number.begin(), number.end(), at);
    *at++ = ' ';
    out.Words(std::string_view(margin.data(), static_cast<std::size_t>(at - margin.data())));
    return;
  }
  out.Open(Block::Number);
  if (state.continuedMark) {
    out.OpenLink(ParagraphAnchor(state.personNumber));
    out.Words("+");
  } else {
    out.Align(1);
  }
  out.Align(pad);
  out.Words(number);
  if (state.continuedMark) out.CloseLink();
  out.Close();
  out.Align(1);
}

std::string NumberMargin(BookState& state) {
  std::string margin;
  MarkupSink text(margin, OutputForm::Text);
  WriteNumberMargin(text, state);
  return margin;
}

void WrapLine(BookState& state, bool numbered, std::string_view linkWords,
              std::string_view linkTarget) {
  state.firstLineFlag = numbered;
  if (state.lineBuffer.empty()) return;  // no entry, no line
  MarkupSink& out = state.out;
  out.Open(Block::ListEntry,
           numbered && out.IsHtml() ? EntryAnchor(state.personNumber) : std::string());
  for (std::size_t start = 0;;) {
    const LineBreak line = BreakLine(state.lineBuffer, start, kEntryWidth);
    // In the text form a margin without a number is the blanks that lead the line.
    const bool blankMargin = !state.firstLineFlag && !out.IsHtml();
    if (!blankMargin) WriteNumberMargin(out, state);
    if (line.last && out.IsHtml()) {
      out.WordsLinking(line.words, linkWords, linkTarget);  // no blanks for a cut word
      out.LineEnd();
    } else {
      // The words, the blanks of a cut word and the line end; in the text form, where words
      // lead nowhere, in one piece.
      out.Line(blankMargin ? kMarginWidth : 0, ' ', line.words, line.last ? 0 : line.blanks);
    }
    state.firstLineFlag = false;
    if (line.last) break;
    start = line.next;
  }
  out.Close();
  state.lineBuffer.clear();
}

std::optional<long> IndexNumber(const BookState& state) {
  if (!state.paragraphPart) return state.personNumber;
  if (state.spouseLine || state.personNumber == 1) return state.paragraphNumber;
  return std::nullopt;
}

void AppendBookName(BookState& state, std::string& text) {
  AppendName(text, state.reader, NameLine{state.childLine, state.spouseLine});
}

void ShowProgressName(BookState& state, std::string_view name) {
  ShowWithinRow(state.console.screen, kProgressRow, kProgressNameColumn, name);
}

namespace {

// EnterInIndex under number, for a BOOK with an index. Kept out of line: most names a paragraph
// shows and enters nothing (a parent named again) leave EnterInIndex at its first tests.
[[gnu::noinline]] void EnterNumbered(BookState& state, long number) {
  NameIndex& index = *state.index;
  const CurrentPerson& person = state.reader.person;
  const std::string_view digits = state.digits.Of(number);
  ListedSpouseEntries& listed = state.listedSpouses;
  std::vector<ListedSpouseEntries::Entry>& entries = listed.entries;
  if (state.spouseLine && state.paragraphPart) {
    // The entries of the children listed before this paragraph's are past repeating; once most
    // of the list is so, it is moved up, so that it holds about what lies ahead.
    while (listed.next < entries.size() && entries[listed.next].number < number) ++listed.next;
    if (listed.next > 1024 && 2 * listed.next > entries.size()) {
      entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(listed.next));
      listed.next = 0;
    }
    if (listed.next < entries.size() && entries[listed.next].number == number &&
        CountRepeatEntry(index, entries[listed.next].entry, person, digits)) {
      ++listed.next;
      return;
    }
  }
  const std::size_t entry = index.size();
  AppendIndexEntry(index, person, digits);
  if (index.size() != entry && state.spouseLine && !state.paragraphPart) {
    entries.push_back({static_cast<std::int32_t>(number), static_cast<std::uint32_t>(entry)});
  }
}

}  // namespace

void EnterInIndex(BookState& state) {
  if (state.index == nullptr) return;
  if (const std::optional<long> number = IndexNumber(state)) EnterNumbered(state, *number);
}

void GenerationWalk(BookState& state, Rin baseRin) {
  TextScreen& screen = state.console.screen;
  screen.ClearScreen();
  WriteAt(screen, 12, 32, "PRINTING TO FILE");
  WriteAt(screen, kProgressRow, 10, "Processing Individual:");
  screen.GotoRowCol(kProgressRow + 1, 1);

  state.lineBuffer.clear();
  // Each person of the file gets one number at most: the lists by RIN and by number, and the
  // queue, get their room at once instead of growing by copies as the numbers are given (for
  // no more than the 65535 RINs there can be, whatever size the file claims).
  constexpr std::int32_t kMaxRin = 65535;
  const auto persons =
      static_cast<std::size_t>(std::clamp(state.reader.db.PersonCount(), 0, kMaxRin));
  state.numberOf.assign(persons + 1, 0);
  state.paragraphWritten.assign(persons + 2, false);
  state.queue.Reserve(persons + 1);
  // The spouses' entries of the children lists wait for their paragraphs: fewer than there
  // are persons, and their room is taken at once too.
  if (state.index != nullptr) state.listedSpouses.entries.reserve(persons);
  state.queueGeneration = 1;
  state.personNumber = 1;
  state.paragraphNumber = 1;
  EnqueuePerson(state, 'Y', baseRin);
  state.queueGeneration = 2;
  state.headingDue = 2;
  state.currentGeneration = 0;
  WriteHeading(state, 1);
  WritePersonParagraph(state, baseRin);

  if (state.generationCount != 1) {
    while (state.paragraphNumber < state.personNumber) {
      ++state.paragraphNumber;
      const QueueRecord record = state.queue.Read(state.paragraphNumber);
      if (record.continueFlag != 'Y') continue;
      state.currentGeneration = record.generation;
      state.out.LineEnd();
      state.queueGeneration = state.currentGeneration + 1;
      if (state.currentGeneration <= state.generationCount &&
          state.headingDue == state.currentGeneration) {
        state.out.PageBreak();
        state.out.LineEnd();
        WriteHeading(state, state.currentGeneration);
        ++state.headingDue;
      }
      if (state.currentGeneration <= state.generationCount) {
        WritePersonParagraph(state, record.rin);
      }
    }
  }
  ClearFrom(screen, kProgressRow, 10);
  if (state.index != nullptr) {
    state.out.PageBreak();
    BuildIndex(*state.index, screen, [&](const SortedIndex& sorted) {
      PrintBookIndex(sorted, state.out, [&](std::string_view line) {
        const std::string_view number = SplitBookEntry(line).number;
        long n = 0;
        for (const char c : number) {
          if (c < '0' || c > '9' || n > 100000000) return std::string();
          n = n * 10 + (c - '0');
        }
        if (n <= 0) return std::string();
        const bool paragraph = n < static_cast<long>(state.paragraphWritten.size()) &&
                               state.paragraphWritten[static_cast<std::size_t>(n)];
        return paragraph ? ParagraphAnchor(n) : EntryAnchor(n);
      });
    });
  }
}

}  // namespace treeloom
