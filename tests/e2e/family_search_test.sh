# The family search in a real terminal, on the sample family: a RIN out of range, a man with
# three marriages picked by RIN and his second marriage handed to the text sheet, a name typed
# with an accent found by name, an unknown name, and the ways back to the main menu.
# Usage: bash family_search_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_sample_data "$2"

wait_for_cursor() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(e2e_cursor)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the cursor is at $(e2e_cursor), not $1"
    sleep 0.05
  done
}

to_search_menu() {
  e2e_start_to_menu
  e2e_keys 1
  e2e_wait_for "SEARCH FOR FAMILY"
  wait_for_cursor 21,42
}

# The first start writes TREELOOM.INI with the defaults; point it at the sample's files.
e2e_start_to_menu
e2e_keys 0
e2e_wait_exit
sed -i "s|^DataFileLocation=.*\$|DataFileLocation=$E2E_DATA\\r|" "$E2E_APP/TREELOOM.INI"

# By RIN: the sample has 50 persons.
to_search_menu
e2e_keys 1
wait_for_cursor 14,62
e2e_type 51
e2e_keys Enter
e2e_wait_for "RIN must be only 1 to 50"
wait_for_cursor 21,42
e2e_keys 1
wait_for_cursor 14,62
e2e_type 3
e2e_keys Enter
e2e_wait_for "Is this the individual you want? (Y/N):"
wait_for_cursor 21,41
[[ "$(e2e_row 4)" == *"Surname: ASHWORTH"*"Given1: John "*"RIN:3"* ]] ||
  e2e_fail "RIN 3 is not John Henry ASHWORTH"
e2e_keys y
e2e_wait_for "INDIVIDUAL MARIAGES"
e2e_wait_for "Please choose marriage 1-3 or press <Enter>:"
wait_for_cursor 25,48
[[ "$(e2e_row 13)" == "2     3   Amélie DUBOIS-8"*"about 1786" ]] ||
  e2e_fail "the second marriage line is not Amélie DUBOIS's"
e2e_keys 2
e2e_wait_for "Family of John Henry ASHWORTH"
e2e_wait_for "WIFE:  - Amélie DUBOIS"

# By name, typed in UTF-8 with an accent; then an unknown name, and "0" back to the menu.
to_search_menu
e2e_keys 2
e2e_wait_for "Names must be Capitalized/Non-Capitalized exactly as in PAF FIles"
wait_for_cursor 4,19
e2e_type Dubois
e2e_keys Enter
wait_for_cursor 4,45
e2e_type Amélie
e2e_keys Enter
wait_for_cursor 7,19
e2e_keys Enter
e2e_wait_for "Is this the individual you want? (Y/N):"
[[ "$(e2e_row 4)" == *"Surname: DUBOIS"*"Given1: Amélie "*"RIN:8"* ]] ||
  e2e_fail "the name search did not offer Amélie DUBOIS"
e2e_keys Escape
e2e_wait_for "(Search)"
wait_for_cursor 4,19
e2e_type dubois
e2e_keys Enter
e2e_wait_for 'Could Not Find the name "dubois".  Press Enter'
wait_for_cursor 25,47
e2e_keys Enter
wait_for_cursor 4,19
e2e_type 0
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "0 gave exit code $E2E_EXIT_CODE"
