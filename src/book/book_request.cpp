/*
 * Takes the BOOK from the menu to the finished file. BookRequest settles the output file, the
 * generations and the family in that order, then BookRun sets up the queue, the optional index and
 * the state that the walk shares. Once the file is open, a run and an abandoned search both end by
 * closing it and clearing outputFileReady.
 */
#include "book/book_request.h"

#include <optional>

#include "book/generation_walk.h"
#include "book/name_index.h"
#include "book/person_queue.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "paf/paf_reader.h"
#include "paf/paf_session.h"
#include "paf/shared_phrases.h"
#include "screens/finished_screen.h"
#include "screens/generation_prompt.h"
#include "screens/screen_helpers.h"
#include "search/search_for_family.h"

namespace treeloom {
namespace {

constexpr int kFinishedToneHz = 520;

// The end of the BOOK's output file, written or left empty.
void CloseBookFile(SettingsCopy& config, TextOutputFile& out) {
  out.Close();
  config.outputFileReady = false;
}

}  // namespace

void BookRun(Console& console, SettingsCopy& config, PafReader& reader, TextOutputFile& out,
             Rin baseRin, int generationCount) {
  std::optional<NameIndex> index;
  if (config.derived.printIndexOn) {
    index.emplace(IndexReport::Book);
  }
  PersonQueue queue;
  // The state keeps references to the queue and the index, so both are declared before it and
  // outlive it; without an index it gets a null pointer.
  BookState state(console, config, reader, out, queue, index ? &*index : nullptr, generationCount);
  BuildNameTexts(reader, ReadPerson(reader, baseRin));
  const CurrentPerson& base = reader.person;
  state.out.BeginDocument("Descendants of " + JoinedNameTexts(base));
  GenerationWalk(state, baseRin);
  state.out.EndDocument();
  // Closed before the key wait, so a failing close is raised before the finished screen appears.
  CloseBookFile(config, out);
  ShowFinished(console, config.settings.screenCharacterColor, {kFinishedToneHz, true});
}

void BookRequest(Console& console, SettingsCopy& config, const FamilyChooser& chooseFamily,
                 std::optional<int> generations) {
  TextScreen& screen = console.screen;
  TestOutputFile(console, config);
  if (!config.outputFileReady) {
    screen.SetTextColor(HighlightColor);
    WriteAt(screen, 17, 22, "OUTPUT FILE NOT YET CORRECTLY CONFIGURED");
    console.clock.Delay(kShortMessageMs);
    screen.SetTextColor(config.settings.screenCharacterColor);
    return;
  }
  TextOutputFile out = OpenOutputFile(config);
  // A given count such as 5 skips the prompt; none, 0 or a negative one leads to it.
  const int generationCount =
      generations.value_or(0) > 0
          ? *generations
          : AskGenerations(console, config.settings.screenCharacterColor, kMaxGenerations);

  // Lives until the function returns, because BookRun borrows its reader.
  PafSession paf(DataDirectory(config.settings), ReaderTextsOf(config.derived), Variant::Book);
  const SearchResult found = chooseFamily(console, config, paf.reader);
  if (found.personChosen) {
    // A marriage without husband: the BOOK starts from the wife, with all her marriages.
    const Rin base = found.husbandRin != 0 ? found.husbandRin : found.wifeRin;
    BookRun(console, config, paf.reader, out, base, generationCount);
  } else {
    CloseBookFile(config, out);
  }
}

}  // namespace treeloom
