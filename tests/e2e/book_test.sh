# The BOOK from the main menu on the sample family: choice 4, all generations, Thomas Ashworth
# found by RIN; the output file compared with its expected content, no temporary file left.
# Then an output file that takes no text: the fatal error, the terminal given back, exit 1.
# Usage: bash book_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

output="$E2E_DIR/book.txt"
e2e_sample_data "$build"

# write_ini OUTPUT-FILE: the default settings with the sample, OUTPUT-FILE and the title.
write_ini() { e2e_write_ini "$1" "Print Title=Y"; }

# choose_thomas: choice 4, all generations, RIN 1 confirmed.
choose_thomas() {
  e2e_keys 4
  e2e_wait_for "Enter a number from 1 to 30"
  e2e_keys 9 9 Enter
  e2e_family_by_rin 1
}

write_ini "$output"

e2e_start_to_menu
choose_thomas
e2e_wait_for "FINISHED"
e2e_wait_for "#Persons Indexed = 47"
[ "$(e2e_row 25)" = "Press Any Key to Continue" ] || e2e_fail "row 25: $(e2e_row 25)"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
expected="$E2E_REPO/tests/data/book/sample_thomas.txt"
cmp -s "$output" "$expected" ||
  e2e_fail "the output file differs: $(diff <(tr -d '\r' <"$output") <(tr -d '\r' <"$expected") | head -20)"
for name in 'perslist.$$$' 'index.$$$' 'sorted.$$$'; do
  [ ! -e "$E2E_APP/$name" ] || e2e_fail "$name was left behind"
done

e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"

if [ -w /dev/full ]; then
  write_ini /dev/full
  e2e_start_to_menu
  choose_thomas
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "exit code $E2E_EXIT_CODE after the failed write"
  e2e_wait_for "treeloom: run-time error 101 (disk write error) writing /dev/full"
  for name in 'perslist.$$$' 'index.$$$' 'sorted.$$$'; do
    [ ! -e "$E2E_APP/$name" ] || e2e_fail "$name was left behind by the fatal error"
  done
fi
