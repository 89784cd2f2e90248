#pragma once
// The run state of one BOOK: where it writes and reads, the numbers and generations of the walk,
// the line buffer of the children lists, the flags of the paragraph being written and the event
// words in force. One value, passed to every step of the BOOK.

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/name_index.h"
#include "book/person_queue.h"
#include "config/settings.h"
#include "format/event_words.h"
#include "format/place_phrases.h"
#include "markup/markup_sink.h"
#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "platform/console.h"
#include "platform/text_files.h"

namespace treeloom {

// The spouse of each of a paragraph person's first four marriages: read by the notes and the
// children headings after the paragraph.
struct SpouseSlot {
  Rin rin = 0;
  NotesRef notesRef = 0;  // the spouse's first notes record, 0 for none
  std::string name;       // "[*UNKNOWN*]" when the marriage has no spouse
};
inline constexpr int kSpouseSlotCount = 4;

// The event words of each part: the paragraph person's, the spouses' (and other spouses') in
// the paragraph, and those of the children lists.
enum class WordSet { Paragraph, Spouse, ChildrenList };
using SpouseSlots = std::array<SpouseSlot, kSpouseSlotCount>;

// The parents a parents clause named last, by the marriage they were read from: brothers and
// sisters get their paragraphs one after the other, and each names the same parents.
struct ParentsNamed {
  Mrin mrin = 0;                               // none named yet
  bool childLine = false, spouseLine = false;  // the line flags the names were formatted with
  std::array<Rin, 2> rins{};                   // father, mother: 0 when not known
  std::array<std::string, 2> names;            // as AppendBookName wrote them
};

// The digits of the number asked for last: a child's number goes into his margin and into each
// index entry of his line, a paragraph's into its head and the entries of its marriages, one
// after the other, so each is made once.
class NumberDigits {
 public:
  std::string_view Of(long number) {
    if (number != number_) {
      number_ = number;
      size_ = static_cast<std::size_t>(
          std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
          digits_.data());
    }
    return {digits_.data(), size_};
  }

 private:
  long number_ = 0;
  std::array<char, 20> digits_{'0'};
  std::size_t size_ = 1;
};

// The index entries of the spouses a child's list line names, with the child's number, in the
// order made. The child's paragraph comes later with that number and names the same spouses:
// an entry of it that repeats one of them word for word is counted there and not made again
// (CountRepeatEntry). The paragraphs come in the order of the numbers, so the entries are taken
// from the front.
struct ListedSpouseEntries {
  struct Entry {
    std::int32_t number;  // a number is given once to a person of the file: 32 bits hold it
    std::uint32_t entry;  // the line in the index
  };
  std::vector<Entry> entries;
  std::size_t next = 0;  // the first entry no paragraph has reached yet
};

struct BookState {
  // file: the output file, written in the output form of config.
  BookState(Console& console, const SettingsCopy& config, PafReader& reader, TextOutputFile& file,
            PersonQueue& queue, NameIndex* index, int generationCount)
      : console(console),
        config(config),
        reader(reader),
        out(file, config.outputForm),
        queue(queue),
        index(index),
        generationCount(generationCount) {}

  Console& console;
  const SettingsCopy& config;
  PafReader& reader;    // the Book variant; its about word follows the event words
  MarkupSink out;    // the output file: text with lines ended by CR LF, or an HTML document
  PersonQueue& queue;
  NameIndex* index;  // when Print Index is "Y"

  int generationCount;
  // The walk: numbers are counted from 1 for the base person, without a 16-bit limit.
  long personNumber = 0;     // the number given last
  long paragraphNumber = 0;  // the number of the person whose paragraph is being written
  int queueGeneration = 1;   // written into the records queued now
  int headingDue = 2;        // the next generation that still needs its heading
  int currentGeneration = 0;
  // By RIN: the number each person was given first (the base person, or a child listed
  // before), 0 for none yet; a person listed again gets a reference to it instead of a second
  // number. A RIN is at most 65535 and each person has one number, so both fit in 32 bits and a
  // list by RIN holds four bytes per person of the file.
  std::vector<std::int32_t> numberOf;
  // By number: whether the person got a paragraph (the index's links lead there, else to the
  // children-list entry).
  std::vector<bool> paragraphWritten;
  NumberDigits digits;  // of the numbers written in margins, heads and index entries
  ListedSpouseEntries listedSpouses;

  // The children lists' line writer.
  std::string lineBuffer;
  // The line of the notes being written (WriteBookNotes).
  std::string notesLine;
  // The texts of the notes records being read, refilled for each person's notes; each text
  // keeps its room.
  std::vector<std::string> notesTexts;
  // The place phrases made so far, kept for the run.
  PlacePhrases placePhrases;
  bool firstLineFlag = false;
  bool continuedMark = false;  // the child being listed gets a paragraph later

  // The paragraph.
  bool paragraphPart = false;
  bool spouseLine = false;
  bool otherMarriagesPart = false;
  bool childLine = false;
  bool severalMarriages = false;
  const EventWords* words = nullptr;  // BookEventWords of wordSet, none before the first part
  WordSet wordSet = WordSet::Paragraph;
  std::string paragraphName, paragraphGiven1, spouseGiven1, rinText;
  char relationSex = '\0';  // the described person's sex letter, 'M' or 'F', else 0
  Mrin currentMrin = 0;
  SpouseSlots slots;
  ParentsNamed parentsNamed;
  // The paragraph person's marriages with their records, read for the paragraph and used again
  // by the children lists; and those of the spouse or child whose other marriages are told. Each
  // is refilled for the next person.
  std::vector<ChainMarriage> marriages, otherMarriages;
  // The children of the marriage whose list is being written, refilled for each.
  std::vector<Rin> children;
};

}  // namespace treeloom
