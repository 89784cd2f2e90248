#pragma once
// Paths and files of the operating system. Setting texts keep the user's backslashes; a path is
// turned into an operating-system path only when it is handed to the system.

#include <optional>
#include <string>

namespace treeloom {

// Every "\" read as "/". Letters typed with accents are kept in settings as code page 437
// bytes; the system's names are UTF-8, so such bytes are turned into UTF-8 (a text that already
// is valid UTF-8, as the program's own directory is, is left as it is).
std::string ToOsPath(const std::string& text);

// The directory of the running executable, ending in "/", or nothing when it cannot be found.
std::optional<std::string> ExecutableDirectory();

// True when something of any kind (a file, a directory, a FIFO, a device) stands at osPath.
bool PathExists(const std::string& osPath);
bool IsRegularFile(const std::string& osPath);
bool IsDirectory(const std::string& osPath);
// True when both paths name one existing file (another spelling, a link).
bool IsSameFile(const std::string& osPathA, const std::string& osPathB);

// The path of an existing regular file: osPath itself when it exists, otherwise a file in the same
// directory whose name matches the last part of osPath without regard to case (PAF files copied
// from DOS media are often lower case). Nothing when neither exists.
std::optional<std::string> FindFileIgnoringCase(const std::string& osPath);

// True when writing to osPathA could reach the file osPathB names, whether it exists or not:
// both are one existing file (another spelling, a link), or, once the links of their last parts
// are followed (a link to a file not yet there included), their names stand in one directory
// and differ at most in case, as the program's own file lookup treats them.
bool MayReachSameFile(const std::string& osPathA, const std::string& osPathB);

}  // namespace treeloom
