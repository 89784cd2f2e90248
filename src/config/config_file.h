#pragma once
// TREELOOM.INI: the program directory it lives in, its defaults, and reading and writing it.

#include <optional>
#include <string>
#include <string_view>

#include "config/settings.h"

namespace treeloom {

inline constexpr const char* kConfigFileName = "TREELOOM.INI";

// The shell uses the current directory when the program file cannot be found; the reports use
// "c:\" (which, read as a Linux path, is a relative folder "c:" that normally does not exist).
enum class ProgramDirectoryVariant { Shell, Report };

// The directory of the running program, ending in "/". It is found from the executable itself,
// then by a search for a file named "treeloom" in the current directory and along PATH.
// A directory that holds no TREELOOM.INI and may not be written (a read-only install) gives way
// to the user's settings directory (UsableProgramDirectory).
std::string FindProgramDirectory(ProgramDirectoryVariant variant);

// executableDirectory itself when it holds TREELOOM.INI or may be written; otherwise
// UserSettingsDirectory(), created when missing. A directory that cannot be made is a
// RunTimeError naming it.
std::string UsableProgramDirectory(const std::string& executableDirectory);
// $XDG_CONFIG_HOME/treeloom/ (an absolute XDG_CONFIG_HOME only), else $HOME/.config/treeloom/.
std::string UserSettingsDirectory();

// The settings file of copy as the system names it: configFile, or TREELOOM.INI in the program
// directory.
std::string ConfigFilePath(const SettingsCopy& copy);

// Makes programDirectory end in a separator, then tests for TREELOOM.INI there.
bool ConfigFileExists(SettingsCopy& copy);
// Every stored field to its default.
void LoadDefaultSettings(Settings& settings);
// Reads TREELOOM.INI from the program directory into copy.settings. A file that cannot be read,
// or that is not a regular file (a FIFO, a device, a directory), is a RunTimeError.
void ReadConfigFile(SettingsCopy& copy);
// Stores value under key as a line of the file would (texts cut to their widths, colours
// parsed); false when key is none of the file's keys.
bool StoreSetting(Settings& settings, std::string_view key, std::string_view value);
// The value of key as the file would hold it, or nothing for an unknown key.
std::optional<std::string> SettingText(const Settings& settings, std::string_view key);
// Parses the text of a configuration file (lines ending in CR LF or LF) into settings.
void ParseConfigText(std::string_view text, Settings& settings);
// The 42 lines of the file, each ending in CR LF.
std::string ConfigFileText(const Settings& settings);
// Replaces TREELOOM.INI in the program directory whole (see ReplaceFile): a failure is a
// RunTimeError and leaves the old file as it was.
void WriteConfigFile(const SettingsCopy& copy);

// A colour value as the file holds it: leading blanks skipped, an optional sign, "$" for
// hexadecimal; anything else, trailing blanks included, or an empty text gives 0.
std::int16_t ParseColorNumber(std::string_view text);

}  // namespace treeloom
