#include "book/book_request.h"

#include <optional>

#include "book/book_output.h"
#include "book/generation_walk.h"
#include "book/name_index.h"
#include "book/person_queue.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "paf/paf_reader.h"
#include "platform/os_files.h"
#include "screens/menu_key.h"
#include "screens/screen_helpers.h"
#include "search/search_for_family.h"

namespace treeloom {
namespace {

constexpr int kFinishedColor = 24;  // dark grey, blinking

bool IsDigit(int code, char first) { return code >= first && code <= '9'; }

// Shows the key typed at the cursor: its glyph, or a blank for Enter and other control keys.
void Echo(TextScreen& screen, int code) {
  screen.Write(code >= 32 ? static_cast<char>(code) : ' ');
}

// Closes the PAF files when the request ends, whichever way.
struct PafFilesOpen {
  explicit PafFilesOpen(PafDatabase& db) : db(db) { OpenPafFiles(db); }
  ~PafFilesOpen() { ClosePafFiles(db); }
  PafDatabase& db;
};

void ShowFinished(Console& console, const Settings& settings) {
  TextScreen& screen = console.screen;
  ClearFrom(screen, 14, 30);
  console.clock.Tone(520, 400);
  screen.SetTextColor(kFinishedColor);
  WriteAt(screen, 14, 36, "FINISHED");
  screen.SetTextColor(settings.screenCharacterColor);
  PressAnyKey(console);
}

}  // namespace

void BookRun(Console& console, SettingsCopy& config, PafReader& reader, BookOutput& out,
             Rin baseRin, int generationCount) {
  std::optional<NameIndex> index;
  if (config.derived.printIndexOn) {
    index.emplace(IndexReport::Book, config.derived);
    OpenIndexFiles(*index, console);
  }
  PersonQueue queue(config.derived.persListPath);
  BookState state(console, config, reader, out, queue, index ? &*index : nullptr, generationCount);
  GenerationWalk(state, baseRin);
  queue.CloseAndDelete();
  out.Close();
  config.outputFileReady = false;
  ShowFinished(console, config.settings);
}

int EnterGenerationCount(Console& console, const Settings& settings) {
  TextScreen& screen = console.screen;
  screen.SetTextColor(HighlightColor);
  WriteAt(screen, 20, 38, ":");
  screen.SetTextColor(settings.screenCharacterColor);
  WriteAt(screen, 22, 25, "Enter a number from 1 to 30 ");
  for (;;) {
    screen.GotoRowCol(20, 40);
    const int first = ReadMenuKey(console.keys);
    Echo(screen, first);
    screen.GotoRowCol(20, 41);
    const int second = ReadMenuKey(console.keys);
    Echo(screen, second);
    if (IsDigit(first, '1') && (second == key::kEnter || IsDigit(second, '0'))) {
      if (second == key::kEnter) return first - '0';
      screen.GotoRowCol(20, 42);
      ReadMenuKey(console.keys);
      return (first - '0') * 10 + (second - '0');
    }
    WriteAt(screen, 20, 40, "  ");
    screen.SetTextColor(HighlightColor);
    WriteAt(screen, 21, 35, "NOT A NUMBER");
    console.clock.Delay(kShortMessageMs);
    WriteAt(screen, 21, 35, std::string(46, ' '));
    screen.SetTextColor(settings.screenCharacterColor);
  }
}

void BookRequest(Console& console, SettingsCopy& config, PafDatabase& db) {
  TextScreen& screen = console.screen;
  TestOutputFile(console, config);
  if (!config.outputFileReady) {
    screen.SetTextColor(HighlightColor);
    WriteAt(screen, 17, 22, "OUTPUT FILE NOT YET CORRECTLY CONFIGURED");
    console.clock.Delay(kShortMessageMs);
    screen.SetTextColor(config.settings.screenCharacterColor);
    return;
  }
  BookOutput out(OpenOutputFile(config), ToOsPath(config.settings.outputFileLocation));
  const int generationCount = EnterGenerationCount(console, config.settings);

  AssignPafFiles(config.settings, db);
  PafFilesOpen open(db);
  CurrentPerson person;
  CurrentMarriage marriage;
  PafReader reader{db, ReaderTextsOf(config.derived), Variant::Book, person, marriage};
  const SearchResult found = SearchForFamily(console, config, reader);
  if (found.personChosen) {
    // A marriage without husband: the BOOK starts from the wife, with all her marriages.
    const Rin base = found.husbandRin != 0 ? found.husbandRin : found.wifeRin;
    BookRun(console, config, reader, out, base, generationCount);
  }
  out.Close();
  config.outputFileReady = false;
}

}  // namespace treeloom
