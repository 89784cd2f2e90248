#pragma once
// The user settings (one field per key of TREELOOM.INI) and the texts and flags derived from
// them. The shell and reports 1 to 3 each keep their own SettingsCopy; the two meet only through
// the file.

#include <cstdint>
#include <string>

#include "format/event_words.h"
#include "markup/markup_sink.h"

namespace treeloom {

// Widths of the text fields; longer values are cut to these when stored.
inline constexpr std::size_t kTextWidth = 255;
inline constexpr std::size_t kLetterWidth = 1;
inline constexpr std::size_t kTitleWidth = 66;

struct Settings {
  // Stored in TREELOOM.INI, in the file's order.
  std::string dataFileLocation;         // text 255
  std::string outputFileLocation;       // text 255
  std::int16_t screenCharacterColor = 0;
  std::int16_t backGroundColor = 0;
  std::string printingOption;           // text 255: "S", "F" or "P"
  std::string printSize;                // text 1
  std::string printTitle;               // text 1
  std::string titleName;                // text 66 (key "Title_Name")
  std::string printFootnote1;           // text 1
  std::string footnote1;                // text 66
  std::string printCounty;              // text 1
  std::string printNotes;               // text 1
  std::string includeRin;               // text 1
  std::string abbreviateEvent;          // text 1
  std::string prepositionBeforePlaces;  // text 255
  std::string capatilizeSurname;        // text 255
  std::string surnameFirst;             // text 255
  std::string printIndex;               // text 1
  // Never stored in the file: set at every start, changed only in the configuration menu, used
  // only by the BOOK's notes.
  std::string notesBlankLine;
  std::string notesOneLine;
  std::string notesIndent;
};

struct DerivedSettings {
  std::string countySuffix;
  EventWords eventWords;  // Abbreviate Event and Preposition Before Places
  bool capitalizeSurnames = false;
  bool surnameFirstOn = false;
  bool includeRinOn = false;
  bool printIndexOn = false;
  bool printTitleOn = false;
  bool printFootnoteOn = false;
};

// One copy of the settings with the run state that goes with it.
struct SettingsCopy {
  Settings settings;
  DerivedSettings derived;
  std::string programDirectory;  // ends in "\" or "/"; TREELOOM.INI lives here
  std::string configFile;        // an operating-system path; empty: TREELOOM.INI in programDirectory
  bool utf8OutputFile = false;   // the output file in UTF-8 instead of code page 437
  bool standardOutput = false;   // the report goes to standard output, not OutputFileLocation
  OutputForm outputForm = OutputForm::Text;  // the output file as text or as an HTML document
  bool pafFilesFound = false;
  bool outputFileReady = false;
};

}  // namespace treeloom
