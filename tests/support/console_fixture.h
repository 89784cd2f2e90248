#pragma once
// The platform's test twins wired into one Console: the in-memory screen, a scripted keyboard,
// a virtual clock and a memory printer.

#include "platform/console.h"
#include "platform/printer_port.h"
#include "platform/scripted_keyboard.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"

namespace treeloom::testing {

struct ConsoleFixture {
  TextScreen screen;
  ScriptedKeyboard keys;
  VirtualClock clock;
  MemoryPrinter printer;
  Console console{screen, keys, clock, printer};
};

}  // namespace treeloom::testing
