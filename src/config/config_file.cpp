/*
 * Turns the settings into the text of the INI file and back, and settles which directory that file
 * lives in. One key table serves storing and lookup, while ConfigFileText spells the same keys out
 * again, so a key changed in one place must be changed in the other. The directory comes from the
 * executable, then from a search, then from a fixed fallback, and ConfigFilePath joins it to the
 * file name for reading and writing. Parsing overwrites just the keys found in the text, so a
 * setting the file lacks keeps the value it had before.
 */
#include "config/config_file.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/os_files.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "screens/screen_helpers.h"

namespace treeloom {

namespace {

constexpr const char* kProgramFileName = "treeloom";

// Gives "./" when getcwd fails, for example on a path longer than the buffer, so the result is
// never empty and ends in "/" either way.
std::string CurrentDirectory() {
  std::array<char, 4096> buffer{};
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return "./";
  std::string dir = buffer.data();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// The program file in the current directory or along PATH (a ":"-separated list), as a
// directory ending in "/"; nothing when no such file is found.
std::optional<std::string> SearchForProgramFile() {
  // The current directory is tested first, so a program file there wins over one along PATH.
  if (IsRegularFile(std::string("./") + kProgramFileName)) return CurrentDirectory();
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry conventionally means the current directory, which was already tested
    // above.
    if (dir.empty()) continue;
    if (dir.back() != '/') dir += '/';
    if (IsRegularFile(dir + kProgramFileName)) {
      // A relative PATH entry is made absolute, so the result still holds if the current directory
      // changes later: with /home/u/ current, "bin/" becomes "/home/u/bin/".
      if (dir.front() != '/') dir = CurrentDirectory() + dir;
      return dir;
    }
  }
  return std::nullopt;
}

// The 18 stored keys, each with its field and width.
struct TextKey {
  const char* key;
  // A pointer to member, so one loop can read or write the field in whichever Settings object it
  // is given.
  std::string Settings::*field;
  std::size_t width;
};

// Holds the text settings only; the two colours are numbers and are handled apart in StoreSetting
// and SettingText.
const std::array<TextKey, 16>& TextKeys() {
  static const std::array<TextKey, 16> keys = {{
      {"DataFileLocation", &Settings::dataFileLocation, kTextWidth},
      {"OutputFileLocation", &Settings::outputFileLocation, kTextWidth},
      {"Printing Option", &Settings::printingOption, kTextWidth},
      {"Print Size", &Settings::printSize, kLetterWidth},
      {"Print Title", &Settings::printTitle, kLetterWidth},
      {"Title_Name", &Settings::titleName, kTitleWidth},
      {"Print Footnote1", &Settings::printFootnote1, kLetterWidth},
      {"Footnote1", &Settings::footnote1, kTitleWidth},
      {"Print County", &Settings::printCounty, kLetterWidth},
      {"Print Notes", &Settings::printNotes, kLetterWidth},
      {"Include RIN", &Settings::includeRin, kLetterWidth},
      {"Abbreviate Event", &Settings::abbreviateEvent, kLetterWidth},
      {"Preposition Before Places", &Settings::prepositionBeforePlaces, kTextWidth},
      {"Capatilize Surname", &Settings::capatilizeSurname, kTextWidth},
      {"Surname First", &Settings::surnameFirst, kTextWidth},
      {"Print Index", &Settings::printIndex, kLetterWidth},
  }};
  return keys;
}

}  // namespace

// Keys must match exactly, letter case and blanks included: "Print Size" is known, "print size" is
// not.
bool StoreSetting(Settings& settings, std::string_view key, std::string_view value) {
  if (key == "ScreenCharacterColor") {
    settings.screenCharacterColor = ParseColorNumber(value);
    return true;
  }
  if (key == "BackGroundColor") {
    settings.backGroundColor = ParseColorNumber(value);
    return true;
  }
  for (const TextKey& k : TextKeys()) {
    if (key == k.key) {
      // Keeps at most width bytes; a shorter value is stored whole, and an empty one empties the
      // field.
      settings.*k.field = std::string(value.substr(0, k.width));
      return true;
    }
  }
  return false;
}

std::optional<std::string> SettingText(const Settings& settings, std::string_view key) {
  if (key == "ScreenCharacterColor") return std::to_string(settings.screenCharacterColor);
  if (key == "BackGroundColor") return std::to_string(settings.backGroundColor);
  for (const TextKey& k : TextKeys()) {
    if (key == k.key) return settings.*k.field;
  }
  return std::nullopt;
}

// A directory that was found may still be exchanged for the user's settings directory, but the
// fallback in the last line is returned without any test that it exists or can be written.
std::string FindProgramDirectory(ProgramDirectoryVariant variant) {
  if (std::optional<std::string> dir = ExecutableDirectory()) return UsableProgramDirectory(*dir);
  if (std::optional<std::string> dir = SearchForProgramFile()) return UsableProgramDirectory(*dir);
  return variant == ProgramDirectoryVariant::Shell ? CurrentDirectory() : "c:\\";
}

std::string UserSettingsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is to be ignored, as for every program that follows the convention.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/treeloom/";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as missing, since it would otherwise give "/.config/treeloom/" at the
  // root of the file system.
  if (home == nullptr || home[0] == '\0') {
    throw RunTimeError(io_error::kPathNotFound, "finding the settings directory (HOME is not set)",
                       "~/.config/treeloom/");
  }
  return std::string(home) + "/.config/treeloom/";
}

std::string UsableProgramDirectory(const std::string& executableDirectory) {
  // A directory one may write to is taken without looking for its settings file (which, when
  // its name differs in case, means reading the whole directory).
  if (access(executableDirectory.c_str(), W_OK) == 0 ||
      FileExists(executableDirectory + kConfigFileName)) {
    return executableDirectory;
  }
  const std::string dir = UserSettingsDirectory();
  std::error_code error;
  // With the error_code argument a failure does not throw filesystem_error but reaches the test
  // below, which turns it into a RunTimeError. A directory that already exists is no error.
  std::filesystem::create_directories(dir, error);
  if (error || !IsDirectory(dir)) throw RunTimeError(io_error::kPathNotFound, "creating", dir);
  return dir;
}

std::string ConfigFilePath(const SettingsCopy& copy) {
  // A configFile given explicitly wins over the program directory and is returned unchanged,
  // without the ToOsPath conversion.
  if (!copy.configFile.empty()) return copy.configFile;
  std::string dir = ToOsPath(copy.programDirectory);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + kConfigFileName;
}

// When copy.configFile is set, that file is the one tested, though the separator is still added to
// programDirectory and stays there for later callers.
bool ConfigFileExists(SettingsCopy& copy) {
  std::string& dir = copy.programDirectory;
  if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += '/';
  return FileExists(ConfigFilePath(copy));
}

void LoadDefaultSettings(Settings& s) {
  s.dataFileLocation = "C:\\PAF\\DATA\\";
  s.outputFileLocation = "C:\\book.txt";
  s.screenCharacterColor = 0;
  s.backGroundColor = 11;
  s.printingOption = "S";
  s.printSize = "E";
  s.printTitle = "N";
  s.titleName = "Type your own TITLE here";
  s.printFootnote1 = "Y";
  s.footnote1 = "MyName, Anywhere USA 99001";
  s.printCounty = "C";
  s.printNotes = "Y";
  s.includeRin = "N";
  s.abbreviateEvent = "N";
  s.prepositionBeforePlaces = "I";
  s.capatilizeSurname = "Y";
  s.surnameFirst = "N";
  s.printIndex = "Y";
}

// Examples: " 11" gives 11, "-$A" gives -10, "$FFFF" gives -1, and both "40000" and "12 " give 0,
// the first for its size and the second because a blank is no digit.
std::int16_t ParseColorNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  // The index moves past either sign, but only "-" sets negative.
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // A sign or "$" with no digits after it gives 0.
  if (i >= text.size()) return 0;
  long value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    value = value * base + digit;
    // Stopping as soon as the limit is passed keeps value small, so a long row of digits cannot
    // overflow it.
    if (value > 65535) return 0;
  }
  // The sign is applied before the 16-bit wrap, so the two forms differ: "$8001" is 32769 and
  // wraps to -32767, while "-$8001" is -32769, does not wrap, and falls out of range to 0.
  if (negative) value = -value;
  // A hexadecimal number up to $FFFF fills the 16 bits as they stand; a decimal one must fit.
  if (base == 16 && value > 32767) value -= 65536;
  if (value < -32768 || value > 32767) return 0;
  return static_cast<std::int16_t>(value);
}

void ParseConfigText(std::string_view text, Settings& settings) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // start moves on before any continue below, so a skipped line cannot hold up the loop; after a
    // last line without a line feed it lies past the end and the loop stops.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, kTextWidth);  // the rest of a longer line is skipped
    std::size_t eq = line.find('=');
    // Blank lines and section headings are passed over here because they hold no "=". The line was
    // cut first, so an "=" beyond the width does not count.
    if (eq == std::string_view::npos) continue;
    // The first "=" splits the line, so a value may contain more of them: "Title_Name=A=B" stores
    // "A=B". The result is ignored, which lets unknown keys pass, and of a repeated key the last
    // value stays.
    StoreSetting(settings, line.substr(0, eq), line.substr(eq + 1));
  }
}

void ReadConfigFile(SettingsCopy& copy) {
  std::string path = ConfigFilePath(copy);
  std::optional<std::string> found = FindFileIgnoringCase(path);
  // When no name matches, the exact path is read anyway, so that a missing file is reported as a
  // failed read and not taken as an empty one.
  ParseConfigText(ReadWholeFile(found.value_or(path), FileKind::RegularOnly), copy.settings);
}

std::string ConfigFileText(const Settings& s) {
  // The whole text is built from the settings, so lines someone added to the old file are not
  // carried over. Keys with nothing after "=" are not in the key table and are written empty each
  // time. The array size must follow the list: one line too many does not compile, while one too
  // few leaves an empty element that is written as an extra blank line.
  const std::array<std::string, 42> lines = {
      "[Configuration Paramaters]",
      "",
      "[SET PATHS]",
      "DataFileLocation=" + s.dataFileLocation,
      "OutputFileLocation=" + s.outputFileLocation,
      "",
      "[SCREEN CONFIGURATION]",
      "ScreenCharacterColor=" + std::to_string(s.screenCharacterColor),
      "BackGroundColor=" + std::to_string(s.backGroundColor),
      "",
      "[PRINTING CONFIGURATION]",
      "Printing Option=" + s.printingOption,
      "TypeOfPrinter=",
      "Print Size=" + s.printSize,
      "",
      "[PAGE FORMAT]",
      "Print Title=" + s.printTitle,
      "Title_Name=" + s.titleName,
      "Print Footnote1=" + s.printFootnote1,
      "Footnote1=" + s.footnote1,
      "LeftMargin=",
      "RightMargin=",
      "TopMargin=",
      "BottomMargin=",
      "",
      "[GENERAL Configuration]",
      "Print County=" + s.printCounty,
      "Print Notes=" + s.printNotes,
      "Include RIN=" + s.includeRin,
      "Abbreviate Event=" + s.abbreviateEvent,
      "Preposition Before Places=" + s.prepositionBeforePlaces,
      "Capatilize Surname=" + s.capatilizeSurname,
      "Surname First=" + s.surnameFirst,
      "Index=",
      "Include Notes=",
      "BlankLineBetweeNotes=",
      "",
      "[FAMILY GROUP SHEET (STANDARD]",
      "OmitBlankDate/PlaceLines=",
      "",
      "[DESCENDANCY CHART]",
      "Print Index=" + s.printIndex,
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void WriteConfigFile(const SettingsCopy& copy) {
  std::string path = ConfigFilePath(copy);
  // An existing file whose name differs only in case is the one replaced.
  std::string target = FindFileIgnoringCase(path).value_or(path);
  ReplaceFile(target, ConfigFileText(copy.settings));
}

}  // namespace treeloom
