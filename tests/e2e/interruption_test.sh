# The ways out of a report that is under way: Ctrl-C, SIGINT, SIGTERM and SIGHUP end a BOOK at
# once, interactively and from the batch command, with the terminal restored, no work file left
# and the exit status of the signal; the time from the signal to the exit is shown. The BOOK
# writes into a FIFO whose pipe is full and whose reader reads nothing, so it waits in its
# writing until it is ended. Then the batch command's standard output: written as the report
# goes, kept when it is appended to, and a reader that closes the pipe ends the run quietly.
# Usage: bash interruption_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2
e2e_sample_data "$build"

fifo="$E2E_DIR/book.fifo"
mkfifo "$fifo"
sleep 3600 3<>"$fifo" &
holder=$!
trap 'kill "$holder" 2>/dev/null; e2e_cleanup' EXIT
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"

# fill_fifo: the pipe of the FIFO made full, so that the next write waits.
fill_fifo() { timeout 0.3 head -c 4194304 /dev/zero >"$fifo" || true; }
drain_fifo() { timeout 0.3 cat "$fifo" >/dev/null || true; }

# wait_writing PID: until the program waits for room in the FIFO.
wait_writing() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until grep -qE 'poll|pipe_write' "/proc/$1/wchan" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program does not wait in its writing"
    sleep 0.02
  done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# expect_no_work_files: nothing of the run is left in the program directory or TMPDIR.
expect_no_work_files() {
  local name
  for name in 'perslist.$$$' 'index.$$$' 'sorted.$$$'; do
    [ ! -e "$E2E_APP/$name" ] || e2e_fail "$1: $name was left behind"
  done
  [ -z "$(ls -A "$TMPDIR")" ] || e2e_fail "$1: left in TMPDIR: $(ls -A "$TMPDIR")"
}

# Interactively: the BOOK of Thomas Ashworth, all generations, to the FIFO.
e2e_write_ini "$fifo"
for way in C-c INT:0 TERM:143 HUP:129; do
  drain_fifo
  fill_fifo
  e2e_start_to_menu
  e2e_keys 4
  e2e_wait_for "Enter a number from 1 to 30"
  e2e_keys 9 9 Enter
  e2e_family_by_rin 1
  wait_writing "$E2E_PID"
  start=$(now_ms)
  if [ "$way" = C-c ]; then
    e2e_keys C-c
    code=0
  else
    kill -s "${way%:*}" "$E2E_PID"
    code=${way#*:}
  fi
  deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -s "$E2E_DIR/exit_code" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$way did not end the BOOK"
    sleep 0.005
  done
  echo "interactive BOOK, ${way%:*}: ended $(($(now_ms) - start)) ms after the signal"
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = "$code" ] || e2e_fail "$way gave exit code $E2E_EXIT_CODE, not $code"
  e2e_expect_normal_terminal
  e2e_screen | grep -q "run-time error" && e2e_fail "$way was reported as a file error"
  expect_no_work_files "interactive $way"
done

# The batch command: the same BOOK to standard output, into the FIFO.
for way in INT:130 TERM:143 HUP:129; do
  drain_fifo
  fill_fifo
  "$E2E_APP/treeloom" report book --rin 1 --generations 99 --out - >"$fifo" 2>"$E2E_DIR/err" &
  pid=$!
  wait_writing "$pid"
  start=$(now_ms)
  kill -s "${way%:*}" "$pid"
  status=0
  wait "$pid" 2>/dev/null || status=$?
  echo "batch BOOK, ${way%:*}: ended $(($(now_ms) - start)) ms after the signal"
  [ "$status" = "${way#*:}" ] || e2e_fail "batch $way gave status $status, not ${way#*:}"
  [ ! -s "$E2E_DIR/err" ] || e2e_fail "batch $way said: $(cat "$E2E_DIR/err")"
  expect_no_work_files "batch $way"
done

# Standard output as the report goes: a file appended to keeps what it held, and the report is
# the very one written to a file.
"$E2E_APP/treeloom" report book --rin 1 --generations 99 --out "$E2E_DIR/book.txt" ||
  e2e_fail "the BOOK to a file failed"
echo "kept" >"$E2E_DIR/appended.txt"
"$E2E_APP/treeloom" report book --rin 1 --generations 99 --out - >>"$E2E_DIR/appended.txt" ||
  e2e_fail "the BOOK to standard output failed"
cmp -s "$E2E_DIR/appended.txt" <(echo "kept"; cat "$E2E_DIR/book.txt") ||
  e2e_fail "standard output appended to did not keep its line and then the report"

# A reader that closes the pipe: the run ends quietly, as SIGPIPE ends a program, with no file
# left. The reader closes its end before the program starts, as "head" does once it has enough.
set +o pipefail
{
  until [ -e "$E2E_DIR/closed" ]; do sleep 0.01; done
  exec "$E2E_APP/treeloom" report book --rin 1 --generations 99 --out - 2>"$E2E_DIR/err"
} | { exec 0<&-; touch "$E2E_DIR/closed"; sleep 0.5; }
status=${PIPESTATUS[0]}
set -o pipefail
[ "$status" = 141 ] || e2e_fail "a closed pipe gave status $status"
[ ! -s "$E2E_DIR/err" ] || e2e_fail "a closed pipe was reported: $(cat "$E2E_DIR/err")"
expect_no_work_files "closed pipe"
echo "interruption test passed"
