#pragma once
// One key press as the menus read it.

#include "platform/keyboard.h"

namespace treeloom {

// Reads one key. An extended key (F1, Page Down, ...) is one press: its second code is taken
// with it and the key reads as 0, which no menu accepts as a choice.
int ReadMenuKey(Keyboard& keys);

// Lower-case ASCII letters as their upper-case form; every other code unchanged.
int UpperKey(int code);

}  // namespace treeloom
