// Whole reports in process on a database built from the input (a packed run): the RIN is typed
// at the family search and the person confirmed (or the keys alone search), the run's keys
// follow, and each report runs to its end or until the keys run out, with the in-memory screen,
// the virtual clock, the memory printer and the destination the options choose (the output file
// unless they say otherwise).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "config/config_file.h"
#include "fuzz/packed_run.h"
#include "fuzz/scratch_dir.h"
#include "platform/console.h"
#include "platform/printer_port.h"
#include "platform/scripted_keyboard.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"
#include "reports/regular_sheet.h"
#include "reports/text_sheet.h"

namespace treeloom::fuzz {
namespace {

// The keys of a run as a keyboard script: the search by RIN ("1", the RIN, Enter) and Y, then
// every key code. With RIN 0 the keys alone drive the search.
std::string KeyScript(const PackedRun& run) {
  std::string script = run.rin == 0 ? "" : "1" + std::to_string(run.rin) + "<Enter>Y";
  for (const char key : run.keys) {
    script += "<" + std::to_string(static_cast<std::uint8_t>(key)) + ">";
  }
  return script;
}

void WriteProgramDirectory(const PackedRun& run) {
  const std::string dataDir = ScratchDir() + "data/";
  std::filesystem::create_directories(dataDir);
  pafwriter::WritePafFiles(run.files, dataDir);
  Settings settings;
  LoadDefaultSettings(settings);
  settings.dataFileLocation = dataDir;
  settings.outputFileLocation = ScratchDir() + "out.txt";
  ApplyRunOptions(run.options, settings);
  WriteScratchFile(kConfigFileName, ConfigFileText(settings));
}

using Report = std::function<void(Console&, const std::string&)>;

void RunReport(const Report& report, const std::string& script) {
  TextScreen screen;
  ScriptedKeyboard keys(script);
  VirtualClock clock;
  MemoryPrinter printer;
  Console console{screen, keys, clock, printer};
  try {
    report(console, ScratchDir());
  } catch (const KeyScriptExhausted&) {
    // The session ended at a prompt; what the report wrote so far is checked all the same.
  }
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom;
  const fuzz::PackedRun run = fuzz::UnpackRun(std::span<const std::uint8_t>(data, size));
  fuzz::WriteProgramDirectory(run);
  const std::string script = fuzz::KeyScript(run);
  fuzz::RunReport(RunTextSheet, script);
  fuzz::RunReport(RunRegularSheet, script);
  return 0;
}
