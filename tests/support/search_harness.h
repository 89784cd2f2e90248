#pragma once
// The family search run on a small PAF database with the test twins of the platform: keys go
// in as a script, the screen and the result are looked at afterwards, or at every key read.

#include <functional>

#include "config/settings.h"
#include "paf/paf_reader.h"
#include "pafwriter/paf_writer.h"
#include "search/search_for_family.h"
#include "support/console_fixture.h"
#include "support/paf_fixture.h"

namespace treeloom::testing {

// Keys of a script, with a look at the screen before each one is read.
class WatchedKeyboard : public Keyboard {
 public:
  explicit WatchedKeyboard(ScriptedKeyboard& script) : script_(script) {}
  int ReadKey() override {
    if (beforeKey) beforeKey();
    return script_.ReadKey();
  }
  std::function<void()> beforeKey;

 private:
  ScriptedKeyboard& script_;
};

struct SearchHarness {
  explicit SearchHarness(const pafwriter::PafDescription& description,
                         Variant variant = Variant::Reports)
      : paf(description), reader(paf.Reader(variant)) {
    copy.pafFilesFound = true;
    copy.settings.screenCharacterColor = 0;  // black text, as with the default settings
    f.screen.SetTextColor(0);
  }

  // Runs the search with the keys of script; a script that runs out throws KeyScriptExhausted,
  // leaving the screen as it was at that key read.
  SearchResult Run(const char* script) {
    f.keys.Add(script);
    return SearchForFamily(console, copy, reader);
  }

  ConsoleFixture f;
  WatchedKeyboard keys{f.keys};
  Console console{f.screen, keys, f.clock, f.printer};
  SettingsCopy copy;
  PafFixture paf;
  PafReader reader;
};

}  // namespace treeloom::testing
