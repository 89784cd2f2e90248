#include "shell/program.h"

#include "config/config_file.h"
#include "shell/main_menu.h"
#include "shell/opening_screens.h"
#include "shell/start_up.h"

namespace treeloom {

void RunProgram(Console& console) {
  RunProgramIn(console, FindProgramDirectory(ProgramDirectoryVariant::Shell));
}

void RunProgramIn(Console& console, const std::string& programDirectory) {
  // ESC on the title screen ends the program before any configuration is read.
  if (TitleScreen(console) == TitleOutcome::Exit) return;
  ShellState state;
  InitShell(console, state, programDirectory);
  if (MainMenu(console, state) == MenuExit::Escape) {
    // Every run that ends through ESC starts the next one with the screen as destination.
    state.config.settings.printingOption.assign(1, 'S');
    WriteConfigFile(state.config);
  }
  console.screen.SetTextColor(15);
  console.screen.SetBackground(0);
  console.screen.ClearScreen();
}

}  // namespace treeloom
