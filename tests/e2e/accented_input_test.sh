# Letters with accents typed in a UTF-8 terminal reach the program as code page 437 bytes, are
# shown as their glyphs, and are kept as those bytes in TREELOOM.INI; a character the code page
# lacks becomes what the converter writes for it ("Ł" gives "L", "ź" gives "z", "–" gives "-").
# Usage: bash accented_input_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_start
e2e_wait_for "P R I N T E R   U T I L I T Y"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys c
e2e_wait_for "Change Configuration Menu"
e2e_wait_for "CHOOSE OPTION:"
e2e_keys 2
e2e_type "Łódź–Müllér.txt"
e2e_wait_for ": Lódz-Müllér.txt"
e2e_keys Enter
e2e_wait_gone "Previous Output File will be cleared"
e2e_keys Escape
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"

expected="OutputFileLocation=L"$'\xA2'"dz-M"$'\x81'"ll"$'\x82'"r.txt"$'\r'
LC_ALL=C grep -qxF -- "$expected" "$E2E_APP/TREELOOM.INI" ||
  e2e_fail "TREELOOM.INI does not hold the code page bytes: $(LC_ALL=C grep -a Output "$E2E_APP/TREELOOM.INI" | od -c | head)"
echo "accented input test passed"
