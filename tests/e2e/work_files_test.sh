# Reports that run at once, and what lies in the program directory: charts, BOOKs and sheets
# started together from one program directory, by the batch command and in a terminal, each
# write exactly the bytes they write alone; links, a FIFO and plain files planted under the old
# work-file names are neither followed, changed nor deleted; a program directory that may not be
# written runs the chart and the BOOK all the same; a signal during a BOOK leaves no file.
# The larger database is Queen.ged of the shared data folder when it is there, else the sample.
# Usage: bash work_files_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2
tl="$E2E_APP/treeloom"

queen="$E2E_REPO/../shared/data/Queen.ged"
if [ -f "$queen" ]; then
  E2E_DATA="$E2E_DIR/data/"
  "$build/tools/ged2paf" --quiet "$queen" "$E2E_DATA" >/dev/null || e2e_fail "Queen.ged did not convert"
  rin=1924 generations=40 long_generations=99
else
  e2e_sample_data "$build"
  rin=1 generations=99 long_generations=99
fi
e2e_write_ini "$E2E_DIR/menu.txt" "Print Index=Y"
ini="$E2E_APP/TREELOOM.INI"
cp "$ini" "$E2E_DIR/ini.kept"

# report NAME KIND ARG...: the batch report KIND into $E2E_DIR/NAME, from the program directory.
report() {
  local name=$1 kind=$2
  shift 2
  (cd "$E2E_APP" && setsid "$tl" report "$kind" --rin "$rin" --marriage 1 "$@" \
    --out "$E2E_DIR/$name" </dev/null >"$E2E_DIR/$name.stdout" 2>"$E2E_DIR/$name.stderr")
}
# the listing of the program directory, to compare before and after
listing() { (cd "$E2E_APP" && ls -lA --time-style=+); }

# Each report alone: the bytes every run at once must write.
report chart.alone chart --generations 30 || e2e_fail "chart: $(cat "$E2E_DIR/chart.alone.stderr")"
report book.alone book --generations "$generations" || e2e_fail "book: $(cat "$E2E_DIR/book.alone.stderr")"
report text.alone text || e2e_fail "text: $(cat "$E2E_DIR/text.alone.stderr")"
grep -q 'INDEX' "$E2E_DIR/book.alone" || e2e_fail "the BOOK has no index"
before=$(listing)

# compare NAME...: each output file is the one written alone.
compare() {
  local name kind
  for name in "$@"; do
    kind=${name%%[0-9.]*}
    cmp -s "$E2E_DIR/$name" "$E2E_DIR/$kind.alone" ||
      e2e_fail "$name differs from the $kind written alone ($(wc -c <"$E2E_DIR/$name") bytes)"
  done
}

# worker KIND ARG...: runs the batch report KIND five times, each output compared with the
# one written alone; a difference or a failure is left in $E2E_DIR/failed.
worker() {
  local kind=$1 name=$1$BASHPID i
  shift
  for i in 1 2 3 4 5; do
    if ! report "$name" "$kind" "$@"; then
      echo "$kind exited: $(head -1 "$E2E_DIR/$name.stderr")" >>"$E2E_DIR/failed"
    elif ! cmp -s "$E2E_DIR/$name" "$E2E_DIR/$kind.alone"; then
      echo "$kind differs from the one written alone" >>"$E2E_DIR/failed"
    fi
  done
  rm -f "$E2E_DIR/$name" "$E2E_DIR/$name".*
}

# Four workers of each kind at once, and a BOOK in the terminal meanwhile, all from the one
# program directory; the terminal's BOOK goes to OutputFileLocation.
pids=()
for i in 1 2 3 4; do
  worker book --generations "$generations" &
  pids+=($!)
  worker chart --generations 30 &
  pids+=($!)
  worker text &
  pids+=($!)
done
e2e_start_to_menu
e2e_keys 4
e2e_wait_for "Enter a number from 1 to 30"
e2e_type "$generations"
e2e_keys Enter
e2e_family_by_rin "$rin"
e2e_wait_for "FINISHED" 30
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_exit
for pid in "${pids[@]}"; do wait "$pid"; done
[ ! -e "$E2E_DIR/failed" ] || e2e_fail "reports run at once: $(sort "$E2E_DIR/failed" | uniq -c)"
cp "$E2E_DIR/menu.txt" "$E2E_DIR/book.menu"
compare book.menu
cp "$E2E_DIR/ini.kept" "$ini"
[ "$(listing)" = "$before" ] || e2e_fail "the program directory changed: $(listing)"

# Files planted under the old work-file names: a link to a precious file, a link to a file not
# yet there, and a FIFO. None is followed, opened, changed or removed.
echo precious >"$E2E_DIR/precious"
ln -s "$E2E_DIR/precious" "$E2E_APP/index.\$\$\$"
ln -s "$E2E_DIR/planted-new" "$E2E_APP/sorted.\$\$\$"
mkfifo "$E2E_APP/perslist.\$\$\$"
planted=$(listing)
report book6 book --generations "$generations" || e2e_fail "book: $(cat "$E2E_DIR/book6.stderr")"
report chart5 chart --generations 30 || e2e_fail "chart: $(cat "$E2E_DIR/chart5.stderr")"
compare book6 chart5
[ "$(cat "$E2E_DIR/precious")" = precious ] || e2e_fail "the file behind the link was changed"
[ ! -e "$E2E_DIR/planted-new" ] || e2e_fail "a file was made through a dangling link"
[ "$(listing)" = "$planted" ] || e2e_fail "the planted files changed: $(listing)"
rm -f "$E2E_APP/index.\$\$\$" "$E2E_APP/sorted.\$\$\$" "$E2E_APP/perslist.\$\$\$"

# A program directory that may not be written (as root, the reports run as "nobody").
as_user=()
outdir="$E2E_DIR/out"
mkdir -p "$outdir"
chmod 755 "$E2E_DIR"
chmod -R a+rX "$E2E_DIR"
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$outdir"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  chmod 777 "$outdir"
fi
chmod 555 "$E2E_APP"
for kind in chart book; do
  (cd "$E2E_APP" && setsid "${as_user[@]}" "$tl" report "$kind" --rin "$rin" --marriage 1 \
    --generations "$([ $kind = chart ] && echo 30 || echo "$generations")" \
    --out "$outdir/$kind" </dev/null 2>"$E2E_DIR/$kind.ro.stderr") ||
    e2e_fail "$kind in a read-only program directory: $(cat "$E2E_DIR/$kind.ro.stderr")"
  cmp -s "$outdir/$kind" "$E2E_DIR/$kind.alone" || e2e_fail "$kind differs in a read-only directory"
done
chmod 755 "$E2E_APP"

# A signal (or a kill) during a long BOOK leaves nothing in the program directory or in the
# temporary directory.
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"
for signal in TERM INT HUP KILL; do
  (cd "$E2E_APP" && exec setsid "$tl" report book --rin "$rin" --marriage 1 \
    --generations "$long_generations" --out "$E2E_DIR/long" </dev/null 2>/dev/null) &
  pid=$!
  sleep 0.2
  kill "-$signal" "$pid" 2>/dev/null || true
  for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(listing)" = "$before" ] || e2e_fail "SIG$signal left: $(listing)"
  [ -z "$(ls -A "$TMPDIR")" ] || e2e_fail "SIG$signal left in the temporary directory: $(ls -A "$TMPDIR")"
done
echo "PASS"
