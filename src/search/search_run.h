#pragma once
// The run state the screens of the family search share: the platform, the calling report's
// settings copy and PAF reader, and the result being filled.

#include "config/settings.h"
#include "platform/console.h"
#include "search/search_for_family.h"

namespace treeloom {

struct SearchRun {
  Console& console;
  const SettingsCopy& copy;
  PafReader& reader;
  SearchResult& result;
};

// Text colour 24 (dark grey, blinking) of the search's progress and timed messages.
inline constexpr int kSearchMessageColor = 24;

// Sets the text colour back to the configured ScreenCharacterColor.
inline void RestoreTextColor(SearchRun& run) {
  run.console.screen.SetTextColor(run.copy.settings.screenCharacterColor);
}

}  // namespace treeloom
