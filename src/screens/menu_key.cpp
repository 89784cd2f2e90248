/*
 * Turns raw key codes into one value per press for menus to compare.
 */
#include "screens/menu_key.h"

namespace treeloom {

int ReadMenuKey(Keyboard& keys) {
  int code = keys.ReadKey();
  if (code == key::kExtended) keys.ReadKey();
  return code;
}

int UpperKey(int code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }

}  // namespace treeloom
