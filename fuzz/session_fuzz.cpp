// The whole program from its title screen, driven by the keys of a packed run on the database
// built from it: the menus, the configuration with the paths typed into it, the searches and
// the reports. Typed paths can only name files of the scratch directory, where the program
// runs: the keys hold no "/" and no "\". A run ends when the user leaves, when the keys run out
// or at a run-time error (a typed output file that cannot be made); the PAF files are then as
// they were and no temporary file is left.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/packed_run.h"
#include "fuzz/program_directory.h"
#include "fuzz/scratch_dir.h"
#include "platform/console.h"
#include "platform/printer_port.h"
#include "platform/run_time_error.h"
#include "platform/scripted_keyboard.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"
#include "shell/program.h"

namespace treeloom::fuzz {
namespace {

// Runs in the scratch directory while it lives, so that a relative path typed at a prompt names
// a file there, and back where it was afterwards, where libFuzzer keeps its files.
class InScratchDir {
 public:
  InScratchDir() : previous_(open(".", O_RDONLY | O_DIRECTORY)) {
    Check(previous_ >= 0 && chdir(ScratchDir().c_str()) == 0, "cannot enter the scratch directory");
  }
  ~InScratchDir() {
    Check(fchdir(previous_) == 0, "cannot leave the scratch directory");
    close(previous_);
  }
  InScratchDir(const InScratchDir&) = delete;
  InScratchDir& operator=(const InScratchDir&) = delete;

 private:
  int previous_;
};

std::string KeyScript(const PackedRun& run) {
  std::string script;
  for (const char key : run.keys) {
    if (key == '/' || key == '\\') continue;
    script += "<" + std::to_string(static_cast<std::uint8_t>(key)) + ">";
  }
  return script;
}

}  // namespace
}  // namespace treeloom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace treeloom;
  const fuzz::PackedRun run = fuzz::UnpackRun(std::span<const std::uint8_t>(data, size));
  fuzz::WriteProgramDirectory(run);
  TextScreen screen;
  ScriptedKeyboard keys(fuzz::KeyScript(run));
  VirtualClock clock;
  MemoryPrinter printer;
  Console console{screen, keys, clock, printer};
  const fuzz::InScratchDir inScratchDir;
  try {
    RunProgramIn(console, SettingsSource(fuzz::ScratchDir()));
  } catch (const KeyScriptExhausted&) {
  } catch (const RunTimeError&) {
  }
  fuzz::CheckUnchanged(run);
  fuzz::CheckNoTemporaryFile();
  return 0;
}
