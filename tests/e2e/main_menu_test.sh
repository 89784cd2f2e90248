# A first start with no TREELOOM.INI: the defaults are written, the alert shows, the main menu
# comes up black on cyan and answers its keys; ESC saves the configuration (with the screen as
# destination), "0" saves nothing, and both leave the terminal in its normal mode.
# Usage: bash main_menu_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

expected_ini=$(printf '%s\r\n' "[Configuration Paramaters]" "" "[SET PATHS]" \
  'DataFileLocation=C:\PAF\DATA\' 'OutputFileLocation=C:\book.txt' "" "[SCREEN CONFIGURATION]" \
  "ScreenCharacterColor=0" "BackGroundColor=11" "" "[PRINTING CONFIGURATION]" \
  "Printing Option=S" "TypeOfPrinter=" "Print Size=E" "" "[PAGE FORMAT]" "Print Title=N" \
  "Title_Name=Type your own TITLE here" "Print Footnote1=Y" "Footnote1=MyName, Anywhere USA 99001" \
  "LeftMargin=" "RightMargin=" "TopMargin=" "BottomMargin=" "" "[GENERAL Configuration]" \
  "Print County=C" "Print Notes=Y" "Include RIN=N" "Abbreviate Event=N" \
  "Preposition Before Places=I" "Capatilize Surname=Y" "Surname First=N" "Index=" \
  "Include Notes=" "BlankLineBetweeNotes=" "" "[FAMILY GROUP SHEET (STANDARD]" \
  "OmitBlankDate/PlaceLines=" "" "[DESCENDANCY CHART]" "Print Index=Y"; printf x)
expected_ini=${expected_ini%x}

# First start: the title screen, then the alert over the menu, then the menu itself.
[ ! -e "$E2E_APP/TREELOOM.INI" ] || e2e_fail "TREELOOM.INI exists before the first start"
e2e_start
e2e_wait_for "[ESC] Exit  [I] VIEW FILE ID"
e2e_keys Enter
e2e_wait_for "PAF DATAFILE PATH Not found:"
[ "$(cat "$E2E_APP/TREELOOM.INI")" = "$(printf '%s' "$expected_ini")" ] ||
  e2e_fail "the defaults were not written before the menu"
e2e_wait_gone "ALERT"
e2e_wait_for "MAIN MENU"
[ "$(e2e_row 9)" = "$(printf '%34s' '')MAIN MENU" ] || e2e_fail "row 9: $(e2e_row 9)"
e2e_screen_colors | grep -q $'\e\\[[0-9;]*30m' || e2e_fail "the menu is not black text"
e2e_screen_colors | grep -q $'\e\\[[0-9;]*46m' || e2e_fail "the menu is not on cyan"
[ "$(e2e_cursor)" = "11,54" ] || e2e_fail "cursor at $(e2e_cursor), not 11,54"

# A wrong key explains itself; ESC leaves and writes the file.
e2e_keys x
e2e_wait_for "You Must enter 1,2,3,5, or 0"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC gave exit code $E2E_EXIT_CODE"
e2e_expect_normal_terminal
cmp -s "$E2E_APP/TREELOOM.INI" <(printf '%s' "$expected_ini") ||
  e2e_fail "TREELOOM.INI after ESC differs: $(od -c "$E2E_APP/TREELOOM.INI" | head -5)"
[ "$(wc -l <"$E2E_APP/TREELOOM.INI")" = 42 ] || e2e_fail "TREELOOM.INI has not 42 lines"

# A printer destination in the file: "0" leaves it as it is, ESC resets it to the screen.
sed -i 's/^Printing Option=S/Printing Option=P/' "$E2E_APP/TREELOOM.INI"
before=$(md5sum <"$E2E_APP/TREELOOM.INI")
e2e_start_to_menu
e2e_wait_gone "ALERT"
e2e_keys 0
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "0 gave exit code $E2E_EXIT_CODE"
e2e_expect_normal_terminal
[ "$(md5sum <"$E2E_APP/TREELOOM.INI")" = "$before" ] || e2e_fail "0 wrote TREELOOM.INI"

e2e_start
e2e_wait_for "[ESC] Exit  [I] VIEW FILE ID"
e2e_keys Enter
e2e_wait_gone "ALERT"
e2e_wait_for "MAIN MENU"
e2e_keys Escape
e2e_wait_exit
grep -q $'^Printing Option=S\r$' "$E2E_APP/TREELOOM.INI" || e2e_fail "ESC did not reset the destination"

# A fatal error: a TREELOOM.INI that cannot be written (here a directory of that name) ends the
# program with the terminal restored first, then one line that names the error and the file.
rm -f "$E2E_APP/TREELOOM.INI"
mkdir "$E2E_APP/TREELOOM.INI"
e2e_start
e2e_wait_for "[ESC] Exit  [I] VIEW FILE ID"
e2e_keys Enter
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "a configuration that cannot be written exited $E2E_EXIT_CODE"
e2e_expect_normal_terminal
e2e_wait_for "treeloom: run-time error"
e2e_screen | grep -q "TREELOOM.INI" || e2e_fail "the error report does not name the file"
echo "main menu test passed"
