# The terminal made smaller than 80 x 25 and large again at the family search, at the RIN prompt
# and at a report's screen pause: each screen comes back whole and takes its keys as before
# (ESC, digits and Enter, Page Down, F1).
# Usage: bash resize_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

e2e_sample_data "$build"
e2e_write_ini "$E2E_DIR/out.txt"

readonly PAUSE="[F1] Scroll   [PAGE DOWN] Page Down"

# shrink_and_grow TEXT COLUMNS ROWS: the window made COLUMNS x ROWS (the message shows) and
# 80 x 25 again; TEXT of the screen is shown again.
shrink_and_grow() {
  local text=$1
  e2e_resize "$2" "$3"
  e2e_wait_for "This one is $2 x $3."
  e2e_resize 80 25
  e2e_wait_gone "needs a terminal"
  e2e_wait_for "$text"
}

# to_first_pause COLUMNS ROWS: John Henry ASHWORTH (RIN 3), his second marriage, to the screen;
# the window made COLUMNS x ROWS and large again at the RIN prompt and at the pause.
to_first_pause() {
  e2e_keys 1
  e2e_wait_for "SEARCH FOR FAMILY"
  e2e_keys 1
  e2e_wait_for "Which RIN?"
  shrink_and_grow "Which RIN?" "$1" "$2"
  [ "$(e2e_cursor)" = "14,62" ] || e2e_fail "cursor at $(e2e_cursor) after the resize"
  e2e_type 3
  e2e_keys Enter
  e2e_wait_for "Is this the individual you want? (Y/N):"
  e2e_keys y
  e2e_wait_for "INDIVIDUAL MARIAGES"
  e2e_keys 2
  e2e_wait_for "$PAUSE"
  shrink_and_grow "$PAUSE" "$1" "$2"
  [ "$(e2e_row 1)" = "$(printf '%26s' '')Family of John Henry ASHWORTH" ] ||
    e2e_fail "row 1 after the resize: $(e2e_row 1)"
}

e2e_start_to_menu

# ESC at the family search, after a resize.
e2e_keys 1
e2e_wait_for "SEARCH FOR FAMILY"
shrink_and_grow "SEARCH FOR FAMILY" 60 20
e2e_keys Escape
e2e_wait_for "MAIN MENU"

# Page Down after a resize: a fresh screen for the notes.
to_first_pause 60 20
e2e_keys NPage
e2e_wait_for "NOTES FOR Amélie DUBOIS:"
[ "$(e2e_row 1)" = "NOTES FOR John Henry ASHWORTH:" ] || e2e_fail "row 1: $(e2e_row 1)"
e2e_keys Enter
e2e_wait_for "MAIN MENU"

# F1 after the window lost one row: the rest of the sheet follows.
to_first_pause 80 24
e2e_keys F1
e2e_wait_for "NOTES FOR Amélie DUBOIS:"
e2e_keys Enter
e2e_wait_for "MAIN MENU"

e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC gave exit code $E2E_EXIT_CODE"
echo "resize test passed"
