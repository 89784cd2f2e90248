# Reports to the printer through the real printer port (TREELOOM_PRINTER): a printer that takes
# nothing gives the "Printer Not Responding" screen, a working one receives the report's bytes.
# Usage: bash printer_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_sample_data "$2" "$E2E_DIR/paf"

# A first run writes the defaults; then the sample's data, an output file and the printer.
e2e_start_to_menu
e2e_keys Escape
e2e_wait_exit
ini="$E2E_APP/TREELOOM.INI"
sed -i -e "s|^DataFileLocation=.*|DataFileLocation=$E2E_DATA/"$'\r|' \
  -e "s|^OutputFileLocation=.*|OutputFileLocation=$E2E_DIR/out.txt"$'\r|' \
  -e $'s|^Printing Option=.*|Printing Option=P\r|' "$ini"
grep -q $'^Printing Option=P\r$' "$ini" || e2e_fail "TREELOOM.INI has no Printing Option line"

# Printers that take nothing: the alert, then back to the menu.
mkfifo "$E2E_DIR/fifo"
for printer in "|false" "|exit 0" "$E2E_DIR/no-such-lp0" "$E2E_DIR/fifo"; do
  e2e_start_to_menu "TREELOOM_PRINTER=$printer"
  e2e_keys 1
  e2e_wait_for "Printer Not Responding"
  e2e_wait_for "Check to See if Printer is turned on"
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
  e2e_keys 0
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "printer $printer: exit code $E2E_EXIT_CODE"
done
[ ! -e "$E2E_DIR/no-such-lp0" ] || e2e_fail "a missing printer device was created"

# Working printers: a command, and a file the bytes are appended to. The text sheet of RIN 1.
printf 'before\n' > "$E2E_DIR/printer.out"
for printer in "|cat >> '$E2E_DIR/piped.out'" "$E2E_DIR/printer.out"; do
  e2e_start_to_menu "TREELOOM_PRINTER=$printer"
  e2e_keys 1
  e2e_wait_for "SEARCH FOR FAMILY"
  e2e_keys 1
  e2e_wait_for "Which RIN?"
  e2e_type 1
  e2e_keys Enter
  e2e_wait_for "Is this the individual you want?"
  e2e_keys Y
  e2e_wait_for "MAIN MENU"
  e2e_keys 0
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "printer $printer: exit code $E2E_EXIT_CODE"
done
# Each holds what was there before, PicaInit twice (the printer test), the sheet and a form feed.
pica=$'\e0\x12'
for expected in "piped.out:" "printer.out:before"$'\n'; do
  file=${expected%%:*} before=${expected#*:}
  printed=$(cat "$E2E_DIR/$file")
  [ "${printed:0:${#before}+6}" = "$before$pica$pica" ] ||
    e2e_fail "$file does not start as expected: $(head -c 20 "$E2E_DIR/$file" | od -An -c)"
  grep -q "ASHWORTH" <<<"$printed" || e2e_fail "$file holds no sheet"
  grep -q $'\f' <<<"$printed" || e2e_fail "$file has no form feed"
done

# A printer of plain text (TREELOOM_PRINTER_CODES=text): the sheet of John Henry and Amélie in
# UTF-8 with its form feed, and not one control group.
e2e_start_to_menu "TREELOOM_PRINTER=|cat > '$E2E_DIR/text.out'" TREELOOM_PRINTER_CODES=text
e2e_keys 1
e2e_wait_for "SEARCH FOR FAMILY"
e2e_keys 1
e2e_wait_for "Which RIN?"
e2e_type 3
e2e_keys Enter
e2e_wait_for "Is this the individual you want?"
e2e_keys Y
e2e_wait_for "INDIVIDUAL MARIAGES"
e2e_keys 2
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_exit
text=$(cat "$E2E_DIR/text.out")
grep -q "Amélie DUBOIS" <<<"$text" || e2e_fail "no UTF-8 sheet: $(head -c 300 "$E2E_DIR/text.out")"
grep -q $'' <<<"$text" || e2e_fail "the text form has no form feed"
! grep -q $'[\e]' <<<"$text" || e2e_fail "the text form holds control groups"
iconv -f UTF-8 -t UTF-8 "$E2E_DIR/text.out" >/dev/null || e2e_fail "the text form is not UTF-8"

# A printer command that cannot start: the alert, and after the program one line naming it.
e2e_start_to_menu "TREELOOM_PRINTER=|no-such-printer-command -x"
e2e_keys 1
e2e_wait_for "Printer Not Responding"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_exit
e2e_wait_for 'treeloom: the printer command "no-such-printer-command -x" could not be started'
grep -q '^(not found)' <<<"$(e2e_screen)" || e2e_fail "the reason is missing"
echo "printer test passed"
