#include "shell/program.h"

namespace treeloom {

void RunProgram(Console& console) {
  console.screen.SetTextColor(15);
  console.screen.SetBackground(0);
  console.screen.ClearScreen();
}

}  // namespace treeloom
