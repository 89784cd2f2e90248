/*
 * Turns a run into the flat bytes of a fuzz input and back, and its option bits into settings.
 * PackRun and UnpackRun must handle the fields in the same order, since nothing in the bytes marks
 * where a field starts. Packing cuts keys and files to what their length fields can express, so an
 * oversized run comes back shortened, not misaligned.
 */
#include "fuzz/packed_run.h"

#include <algorithm>
#include <array>

namespace treeloom::fuzz {
namespace {

void PutU16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Reads the input front to back; a read past the end gives what is left.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t Byte() { return pos_ < bytes_.size() ? bytes_[pos_++] : 0; }
  std::uint16_t U16() {
    // Read in its own statement because the operands of | have no fixed order; two Byte() calls
    // there could swap the bytes.
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  std::string Bytes(std::size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap; a length of 65535 with 10 bytes
    // left gives 10.
    n = std::min(n, bytes_.size() - pos_);
    std::string out(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return out;
  }
  std::string Rest() { return Bytes(bytes_.size() - pos_); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A file of 65537 bytes, left uncut, would store the length 1 and shift all that follows.
std::string Cut(const std::string& bytes) { return bytes.substr(0, 0xFFFF); }

}  // namespace

std::string PackRun(const PackedRun& run) {
  std::string out;
  PutU16(out, run.rin);
  PutU16(out, run.options);
  out += static_cast<char>(run.generations);
  const std::string keys = run.keys.substr(0, 0xFF);
  out += static_cast<char>(keys.size());
  out += keys;
  const std::array<std::string, 3> files = {Cut(run.files.name2), Cut(run.files.indiv2),
                                            Cut(run.files.marr2)};
  for (const std::string& file : files) PutU16(out, file.size());
  for (const std::string& file : files) out += file;
  return out + run.files.notes2;
}

PackedRun UnpackRun(std::span<const std::uint8_t> bytes) {
  Cursor in(bytes);
  PackedRun run;
  run.rin = in.U16();
  run.options = in.U16();
  run.generations = in.Byte();
  run.keys = in.Bytes(in.Byte());
  // Declarators are initialized left to right, so the lengths are read in stored order.
  const std::uint16_t nameSize = in.U16(), indivSize = in.U16(), marrSize = in.U16();
  run.files.name2 = in.Bytes(nameSize);
  run.files.indiv2 = in.Bytes(indivSize);
  run.files.marr2 = in.Bytes(marrSize);
  run.files.notes2 = in.Rest();
  return run;
}

void ApplyRunOptions(std::uint16_t options, Settings& s) {
  using namespace option;
  // The kNo bits pass false: kNoNotes set gives "N", clear gives "Y".
  const auto yesNo = [options](std::uint16_t bit, bool setMeansYes) {
    return ((options & bit) != 0) == setMeansYes ? "Y" : "N";
  };
  s.printingOption = (options & kScreen) ? "S" : (options & kPrinter) ? "P" : "F";
  s.includeRin = yesNo(kIncludeRin, true);
  s.surnameFirst = yesNo(kSurnameFirst, true);
  s.capatilizeSurname = yesNo(kNoCapitals, false);
  s.printNotes = yesNo(kNoNotes, false);
  s.abbreviateEvent = yesNo(kAbbreviateEvent, true);
  s.printTitle = yesNo(kTitle, true);
  s.printFootnote1 = yesNo(kNoFootnote, false);
  s.printIndex = yesNo(kNoIndex, false);
  static constexpr std::array<const char*, 4> kCounty = {"C", "A", "N", "X"};
  static constexpr std::array<const char*, 4> kPreposition = {"I", "A", "N", "X"};
  static constexpr std::array<const char*, 4> kPrintSize = {"E", "N", "C", "F"};
  // The mask keeps the index within 0 to 3: options 0x0800 gives 2, hence "N".
  s.printCounty = kCounty[(options >> kCountyShift) & 3];
  s.prepositionBeforePlaces = kPreposition[(options >> kPrepositionShift) & 3];
  s.printSize = kPrintSize[(options >> kPrintSizeShift) & 3];
}

}  // namespace treeloom::fuzz
