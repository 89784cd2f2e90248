#include "shell/program.h"

#include "config/config_file.h"
#include "shell/main_menu.h"
#include "shell/opening_screens.h"
#include "shell/start_up.h"

namespace treeloom {

void RunProgram(Console& console, SettingsSource source) {
  if (source.programDirectory.empty())
    source.programDirectory = FindProgramDirectory(ProgramDirectoryVariant::Shell);
  RunProgramIn(console, source);
}

void RunProgramIn(Console& console, const SettingsSource& source) {
  // ESC on the title screen ends the program before any configuration is read.
  if (TitleScreen(console) == TitleOutcome::Exit) return;
  ShellState state;
  InitShell(console, state, source);
  if (MainMenu(console, state) == MenuExit::Escape) {
    // Every run that ends through ESC starts the next one with the screen as destination; values
    // given on the command line and never saved leave the file as it was.
    SettingsCopy saved = state.config;
    for (std::size_t i = 0; i < state.fileValues.size(); ++i) {
      const SettingOverride& file = state.fileValues[i];
      if (SettingText(saved.settings, file.key) == state.commandLineValues[i].value) {
        StoreSetting(saved.settings, file.key, file.value);
      }
    }
    saved.settings.printingOption.assign(1, 'S');
    WriteConfigFile(saved);
  }
  console.screen.SetTextColor(15);
  console.screen.SetBackground(0);
  console.screen.ClearScreen();
}

}  // namespace treeloom
