# A new user's first run: no TREELOOM.INI, the "PAF DATA" alert at start, the data directory
# typed in the configuration menu and saved with ESC, and no alert at the next start.
# Usage: bash first_configuration_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
readonly BANNER="P R I N T E R   U T I L I T Y"
readonly ALERT="PAF DATAFILE PATH Not found:"

data_dir="$E2E_DIR/paf data"
e2e_sample_data "$2" "$data_dir"

# From the title screen to the main menu, noting whether the alert showed on the way (it stays
# 3 seconds, far longer than one look at the screen).
saw_alert=
continue_to_main_menu() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) screen
  saw_alert=no
  e2e_keys Enter
  until screen=$(e2e_screen) && grep -qF "MAIN MENU" <<<"$screen"; do
    grep -qF -- "$ALERT" <<<"$screen" && saw_alert=yes
    [ $SECONDS -lt $deadline ] || e2e_fail "the main menu did not come"
    sleep 0.05
  done
  return 0
}

# wait_for_cursor ROW,COLUMN: until the cursor stands there.
wait_for_cursor() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(e2e_cursor)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the cursor is at $(e2e_cursor), not $1"
    sleep 0.05
  done
}

# ESC on the title screen ends the program before any configuration is read.
e2e_start
e2e_wait_for "$BANNER"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC on the title screen gave exit code $E2E_EXIT_CODE"
[ ! -e "$E2E_APP/TREELOOM.INI" ] || e2e_fail "ESC on the title screen wrote TREELOOM.INI"

# First start: the defaults are written and the default data directory has no PAF files.
e2e_start
e2e_wait_for "$BANNER"
continue_to_main_menu
[ "$saw_alert" = yes ] || e2e_fail "no PAF DATA alert at the first start"
grep -qF $'DataFileLocation=C:\\PAF\\DATA\\\r' "$E2E_APP/TREELOOM.INI" ||
  e2e_fail "no TREELOOM.INI with the default data directory"

# The configuration menu: option 1 takes the sample's directory without an alert.
e2e_keys c
e2e_wait_for "Change Configuration Menu"
e2e_wait_for "CHOOSE OPTION:"
wait_for_cursor 6,48
e2e_keys 1
e2e_type "$data_dir"
e2e_keys Enter
# Accepted, the prompt waits again; a refused directory would be asked for again at row 8.
wait_for_cursor 6,48
e2e_wait_for " 1. Drive for--PAF DATA--Disk    :  $data_dir"
grep -qF -- "$ALERT" <<<"$(e2e_screen)" && e2e_fail "the sample's directory gave the alert"

# ESC saves and returns to the main menu; ESC there ends the program.
e2e_keys Escape
e2e_wait_for "MAIN MENU"
grep -qF "DataFileLocation=$data_dir"$'\r' "$E2E_APP/TREELOOM.INI" ||
  e2e_fail "TREELOOM.INI does not hold the new data directory"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC in the main menu gave exit code $E2E_EXIT_CODE"

# The next start finds the PAF files: no alert.
e2e_start
e2e_wait_for "$BANNER"
continue_to_main_menu
[ "$saw_alert" = no ] || e2e_fail "the PAF DATA alert showed although the files are there"
e2e_keys 0
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "0 gave exit code $E2E_EXIT_CODE"
