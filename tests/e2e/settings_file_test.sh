# TREELOOM.INI that is not a regular file (a FIFO, a device) ends the program at once with the
# run-time error naming it, never a hang; and SIGTERM while the program waits in a write (an
# output file that is a FIFO nobody reads) still ends it with the terminal restored.
# Usage: bash settings_file_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2
ini="$E2E_APP/TREELOOM.INI"

# A FIFO and a device in the settings file's place: the error at once, the thing left as it was.
for kind in fifo device; do
  rm -rf "$ini"
  if [ "$kind" = fifo ]; then mkfifo "$ini"; else ln -s /dev/null "$ini"; fi
  e2e_start
  e2e_wait_for "[ESC] Exit  [I] VIEW FILE ID"
  e2e_keys Enter
  e2e_wait_exit 3
  [ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "a $kind as TREELOOM.INI gave exit code $E2E_EXIT_CODE"
  e2e_expect_normal_terminal
  e2e_wait_for "treeloom: run-time error 5"
  e2e_screen | tr -d '\n' | grep -qF "$ini" || e2e_fail "the error does not name $ini"
done
[ -p "$ini" ] || [ -L "$ini" ] || e2e_fail "TREELOOM.INI was replaced"

# The output file is a FIFO whose reader reads nothing and whose pipe is already full: the sheet
# sent to the file waits in its write until SIGTERM ends the program.
output="$E2E_DIR/out.fifo"
e2e_sample_data "$build"
rm -f "$ini"
e2e_write_ini "$output" "Printing Option=F"
mkfifo "$output"
sleep 3600 3<>"$output" &
holder=$!
trap 'kill "$holder" 2>/dev/null; e2e_cleanup' EXIT
timeout 1 head -c 4194304 /dev/zero >"$output" || true

e2e_start_to_menu
e2e_keys 1
e2e_family_by_rin 3 2
deadline=$((SECONDS + E2E_TIMEOUT))
until grep -qE 'pipe_write|poll' "/proc/$E2E_PID/wchan" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the program does not wait in its write"
  sleep 0.05
done
kill -s TERM "$E2E_PID"
e2e_wait_exit 3
[ "$E2E_EXIT_CODE" = 143 ] || e2e_fail "SIGTERM in a waiting write gave exit code $E2E_EXIT_CODE"
e2e_expect_normal_terminal
e2e_screen | grep -q "run-time error" && e2e_fail "SIGTERM was reported as a file error"
echo "settings file test passed"
