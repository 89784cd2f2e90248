#pragma once
// One run of the reports packed into a fuzz input: the RIN typed at the family search, the
// settings chosen, the generations of the chart and the BOOK, the keys typed after the RIN is
// confirmed, and the four PAF files. Any byte
// string unpacks to some run, so every mutation of an input is a database and a session that
// the program must hold up against.
//
// Layout: the RIN and the option bits (16 bits each, least significant byte first), the number of
// generations, a key count and that many key codes, the lengths in bytes of NAME2.DAT, INDIV2.DAT
// and MARR2.DAT (16 bits each), their bytes, and the rest of the input as NOTES2.DAT. Whatever the
// input lacks is empty.

#include <cstdint>
#include <span>
#include <string>

#include "config/settings.h"
#include "pafwriter/paf_writer.h"

namespace treeloom::fuzz {

// Option bits; with none set the run has the default settings and writes to the output file.
namespace option {
inline constexpr std::uint16_t kScreen = 1 << 0;   // Printing Option "S"
inline constexpr std::uint16_t kPrinter = 1 << 1;  // Printing Option "P" (without kScreen)
inline constexpr std::uint16_t kIncludeRin = 1 << 2;
inline constexpr std::uint16_t kSurnameFirst = 1 << 3;
inline constexpr std::uint16_t kNoCapitals = 1 << 4;
inline constexpr std::uint16_t kNoNotes = 1 << 5;
inline constexpr std::uint16_t kAbbreviateEvent = 1 << 6;
inline constexpr std::uint16_t kTitle = 1 << 7;
inline constexpr std::uint16_t kNoFootnote = 1 << 8;
inline constexpr std::uint16_t kNoIndex = 1 << 9;
inline constexpr std::uint16_t kCountyShift = 10;       // 2 bits: "C", "A", "N", "X"
inline constexpr std::uint16_t kPrepositionShift = 12;  // 2 bits: "I", "A", "N", "X"
inline constexpr std::uint16_t kPrintSizeShift = 14;    // 2 bits: "E", "N", "C", "F"
}  // namespace option

struct PackedRun {
  std::uint16_t rin = 1;  // 0: no RIN is typed, the keys alone make the search
  std::uint16_t options = 0;
  std::uint8_t generations = 2;  // typed before the search of the chart and the BOOK
  std::string keys;              // key codes, one byte each
  pafwriter::PafFiles files;
};

std::string PackRun(const PackedRun& run);
PackedRun UnpackRun(std::span<const std::uint8_t> bytes);

// Sets the settings that the option bits choose; the others keep their values.
void ApplyRunOptions(std::uint16_t options, Settings& settings);

}  // namespace treeloom::fuzz
