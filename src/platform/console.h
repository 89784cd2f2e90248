#pragma once
// The platform as the program's screens see it, built once in main.cpp (or a test) and passed
// by reference.

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "platform/text_screen.h"

namespace treeloom {

struct Console {
  TextScreen& screen;
  Keyboard& keys;
  Clock& clock;
  PrinterPort& printer;
};

}  // namespace treeloom
