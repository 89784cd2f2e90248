// The terminal's input bytes, in any order and with the escape delay between any two, turned
// into PC key codes: every code is a byte, an extended key's two codes come together, and after
// the delay no sequence is left open. Each input byte is fed; a byte that follows 0xFF stands
// for the delay instead.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/key_translation.h"

namespace treeloom::fuzz {
namespace {

void CheckCodes(const std::vector<int>& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    Check(codes[i] >= 0 && codes[i] <= 255, "a key code is not a byte");
    if (codes[i] == 0) {
      Check(i + 1 < codes.size(), "an extended key comes without its second code");
      ++i;
    }
  }
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom;
  KeyTranslator translator;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && i + 1 < size) {
      ++i;
      fuzz::CheckCodes(translator.Pause());
      fuzz::Check(!translator.InSequence(), "a sequence stays open after the escape delay");
    }
    fuzz::CheckCodes(translator.Translate(data[i]));
  }
  fuzz::CheckCodes(translator.Pause());
  return 0;
}
