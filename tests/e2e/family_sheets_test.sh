# The two Family Group Sheets from the main menu on the sample family: choice 1 to the screen
# (a person found by RIN, one of his three marriages chosen, paged with Page Down), choice 2 to
# the output file (a person found by name and birth year), the file compared with its expected
# content.
# Usage: bash family_sheets_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

output="$E2E_DIR/out.txt"
e2e_sample_data "$build"

# The default settings with the sample's data directory and an output file of this test.
write_ini() { e2e_write_ini "$output" "Printing Option=$1"; }

prompt="[F1] Scroll   [PAGE DOWN] Page Down"

write_ini S
e2e_start_to_menu

# Choice 1: John Henry ASHWORTH (RIN 3), his second marriage.
e2e_keys 1
e2e_family_by_rin 3 2
e2e_wait_for "$prompt"
[ "$(e2e_row 1)" = "$(printf '%26s' '')Family of John Henry ASHWORTH" ] || e2e_fail "row 1: $(e2e_row 1)"
[ "$(e2e_row 4)" = "HUSBAND:  - John Henry ASHWORTH was born 3 Mar 1756 in Leeds, York Shire," ] ||
  e2e_fail "row 4: $(e2e_row 4)"
e2e_wait_for "WIFE:  - Amélie DUBOIS was born 8 Aug 1762 in Lyon, Rhone, France; died 1799 in"
[ "$(e2e_row 25)" = "$prompt" ] || e2e_fail "row 25: $(e2e_row 25)"
# Page Down: a fresh screen, without a header, for the notes; then the closing prompt.
e2e_keys NPage
e2e_wait_for "NOTES FOR John Henry ASHWORTH:"
[ "$(e2e_row 1)" = "NOTES FOR John Henry ASHWORTH:" ] || e2e_fail "row 1: $(e2e_row 1)"
e2e_wait_for "NOTES FOR Amélie DUBOIS:"
[ "$(e2e_row 25)" = "$prompt" ] || e2e_fail "row 25: $(e2e_row 25)"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
[ ! -s "$output" ] || e2e_fail "the screen run left text in the output file"

# Choice 2 to the file: Thomas Ashworth, born 1731, found by name.
write_ini F
e2e_keys 2
e2e_wait_for "SEARCH FOR FAMILY"
e2e_keys 2
e2e_wait_for "Names must be Capitalized/Non-Capitalized exactly as in PAF FIles"
e2e_type Ashworth
e2e_keys Enter
e2e_type Thomas
e2e_keys Enter
e2e_wait_for "Date is year only"
e2e_type 1731
e2e_keys Enter
e2e_wait_for "Is this the individual you want? (Y/N):"
e2e_keys y
e2e_wait_for "MAIN MENU"
cmp -s "$output" "$E2E_REPO/tests/data/sheets/sample_thomas_regular.txt" ||
  e2e_fail "the output file differs: $(diff <(tr -d '\r' <"$output") \
    <(tr -d '\r' <"$E2E_REPO/tests/data/sheets/sample_thomas_regular.txt") | head -20)"

e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
