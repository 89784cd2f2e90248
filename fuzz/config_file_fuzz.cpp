// The settings-file parser on any text: the settings read from it, written back as a file and
// read again, give the same file a second time (a value longer than a line keeps its first part
// once); the file is always its 42 lines; the derived settings and colours take any values.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/config_file.h"
#include "config/derive_settings.h"
#include "fuzz/fuzz_check.h"
#include "platform/text_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  SettingsCopy copy;
  LoadDefaultSettings(copy.settings);
  ParseConfigText(text, copy.settings);
  const std::string written = ConfigFileText(copy.settings);
  fuzz::Check(std::count(written.begin(), written.end(), '\n') == 42,
              "the settings file is not 42 lines");

  Settings reread;
  LoadDefaultSettings(reread);
  ParseConfigText(written, reread);
  const std::string rewritten = ConfigFileText(reread);
  Settings third;
  LoadDefaultSettings(third);
  ParseConfigText(rewritten, third);
  fuzz::Check(ConfigFileText(third) == rewritten, "writing the settings again changes the file");

  TextScreen screen;
  copy.programDirectory = std::string(1, '/');
  DeriveSettings(screen, copy);
  ParseColorNumber(text);
  return 0;
}
