# The Descendency Chart from the main menu on the sample family: choice 3 to the output file with
# its index (Thomas Ashworth, RIN 1, all generations), the file compared with its expected
# content; then choice 3 to the screen, paged with Page Down to its closing bar.
# Usage: bash descendancy_chart_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

output="$E2E_DIR/out.txt"
e2e_sample_data "$build"

# The default settings with the sample's data directory, an output file of this test, notes and
# the index.
write_ini() { e2e_write_ini "$output" "Printing Option=$1"; }

# Choice 3 for Thomas Ashworth (RIN 1) and all 30 generations, up to his confirmation.
chart_of_thomas() {
  e2e_keys 3
  e2e_wait_for "Enter a number from 1 to 30"
  e2e_keys 3 0 Enter
  e2e_family_by_rin 1
}

write_ini F
e2e_start_to_menu
chart_of_thomas
e2e_wait_for "#Pages Printed =   3"
e2e_wait_for "#Persons Indexed = 46"
[ ! -e "$E2E_APP/index.\$\$\$" ] || e2e_fail "index.\$\$\$ was left behind"
[ ! -e "$E2E_APP/sorted.\$\$\$" ] || e2e_fail "sorted.\$\$\$ was left behind"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
expected="$E2E_REPO/tests/data/chart/sample_thomas_index.txt"
cmp -s "$output" "$expected" ||
  e2e_fail "the output file differs: $(diff <(tr -d '\r' <"$output") <(tr -d '\r' <"$expected") |
    head -20)"

# To the screen: the first screen with the title, Page Down to a fresh one, then to the end.
write_ini S
chart_of_thomas
prompt="[F1] Scroll   [PAGE DOWN] Page Down"
e2e_wait_for "$prompt"
[ "$(e2e_row 1)" = "$(printf '%25s' '')Descendants of Thomas ASHWORTH" ] ||
  e2e_fail "row 1: $(e2e_row 1)"
[ "$(e2e_row 4)" = "1 Thomas ASHWORTH was born 12 Feb 1731/1732 in Leeds, York Shire, England; died" ] ||
  e2e_fail "row 4: $(e2e_row 4)"
e2e_keys NPage
e2e_wait_for "......3 Mary ASHWORTH was born 2 Jan 1781"
[ "$(e2e_row 25)" = "$prompt" ] || e2e_fail "row 25: $(e2e_row 25)"
# Page Down at each pause, each once its screen has been drawn, until the closing bar.
deadline=$((SECONDS + E2E_TIMEOUT))
pauses=1
while [ "$(e2e_row 25)" != "    [ ANY KEY ] Press Any Key to Continue" ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the chart did not reach its closing bar"
  if [ "$(e2e_row 25)" = "$prompt" ]; then
    first=$(e2e_row 1)
    e2e_keys NPage
    pauses=$((pauses + 1))
    while [ "$(e2e_row 1)" = "$first" ]; do
      [ $SECONDS -lt $deadline ] || e2e_fail "Page Down drew no new screen"
      sleep 0.05
    done
  fi
  sleep 0.05
done
[ "$pauses" = 5 ] || e2e_fail "$pauses screens instead of 5"
e2e_wait_for "[ ANY KEY ] Press Any Key to Continue"
e2e_wait_for "......3 Lucy ASHWORTH was born  Mar 1792 in Hartford, Hartford, Connecticut,"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
[ ! -s "$output" ] || e2e_fail "the screen run left text in the output file"

e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
