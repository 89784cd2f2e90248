# The demo's set-up: the sample family converted with ged2paf and the demo's TREELOOM.INI beside
# the program. The demo's file is the program's own default file but for the two paths; the
# program opens on the sample without the data alert, finds RIN 1, and on ESC writes back the
# very same file.
# Usage: bash demo_setup_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

# The program's own defaults, written at a first start without a file; "0" leaves at once.
e2e_start_to_menu
e2e_keys 0
e2e_wait_exit
mv "$E2E_APP/TREELOOM.INI" "$E2E_DIR/defaults.ini"

e2e_sample_data "$build" "$E2E_APP/sample-data/"
bash "$E2E_REPO/scripts/write_demo_ini.sh" "$E2E_APP/TREELOOM.INI" "$E2E_APP/sample-data/" \
  "$E2E_APP/treeloom-output.txt"
cp "$E2E_APP/TREELOOM.INI" "$E2E_DIR/written-by-demo.ini"
grep -qxF "DataFileLocation=$E2E_APP/sample-data/"$'\r' "$E2E_APP/TREELOOM.INI" ||
  e2e_fail "the demo's file does not name the sample's folder"
cmp -s "$E2E_DIR/defaults.ini" <(sed -e 's|^DataFileLocation=.*|DataFileLocation=C:\\PAF\\DATA\\\r|' \
  -e 's|^OutputFileLocation=.*|OutputFileLocation=C:\\book.txt\r|' "$E2E_APP/TREELOOM.INI") ||
  e2e_fail "the demo's file differs from the program's defaults in more than the two paths"

# A second conversion into the same folder is refused without --replace.
set +e
message=$("$build/tools/ged2paf" "$E2E_REPO/sample/sample.ged" "$E2E_APP/sample-data/" 2>&1)
code=$?
set -e
[ "$code" = 1 ] || e2e_fail "ged2paf replaced a database without --replace (exit $code)"
grep -q "already holds" <<<"$message" || e2e_fail "ged2paf: $message"

e2e_start_to_menu
sleep 0.3
grep -qF "PAF DATAFILE PATH Not found" <<<"$(e2e_screen)" && e2e_fail "the sample was not found"

e2e_keys 1
e2e_wait_for "SEARCH FOR FAMILY"
e2e_keys 1
e2e_wait_for "Which RIN?:"
e2e_type "1"
e2e_keys Enter
e2e_wait_for "Surname: ASHWORTH"
e2e_wait_for "12 Feb 1731/1732"
# Back to the main menu, one screen at a time, and out with ESC.
for _ in 1 2 3; do
  grep -qF "MAIN MENU" <<<"$(e2e_screen)" && break
  e2e_keys Escape
  sleep 0.3
done
e2e_wait_for "MAIN MENU"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
cmp -s "$E2E_DIR/written-by-demo.ini" "$E2E_APP/TREELOOM.INI" ||
  e2e_fail "the program wrote back another file than the demo's: $(diff \
    <(cat -A "$E2E_DIR/written-by-demo.ini") <(cat -A "$E2E_APP/TREELOOM.INI"))"
