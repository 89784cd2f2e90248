# The command line of treeloom and ged2paf: help and version without a terminal, a bad option,
# --data for one run, and the batch command run with no terminal at all (setsid, standard input
# from /dev/null).
# Usage: bash command_line_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2
tl="$E2E_APP/treeloom"
out="$E2E_DIR/stdout"
err="$E2E_DIR/stderr"

# run PROGRAM ARG...: with no controlling terminal; exit code in $code.
run() {
  set +e
  setsid "$@" </dev/null >"$out" 2>"$err"
  code=$?
  set -e
}

for program in "$tl" "$build/tools/ged2paf"; do
  name=$(basename "$program")
  run "$program" --help
  [ "$code" = 0 ] || e2e_fail "$name --help exits $code"
  head -1 "$out" | grep -q "^usage: $name " || e2e_fail "$name --help: $(head -1 "$out")"
  [ ! -s "$err" ] || e2e_fail "$name --help wrote to standard error: $(cat "$err")"
  run "$program" --version
  [ "$code" = 0 ] && grep -qx "$name [0-9.]*" "$out" || e2e_fail "$name --version: $(cat "$out")"
  run "$program" --frobnicate
  [ "$code" = 2 ] || e2e_fail "$name --frobnicate exits $code"
  [ "$(head -1 "$err")" = "$name: unknown option --frobnicate" ] || e2e_fail "$(cat "$err")"
  sed -n 2p "$err" | grep -q "^usage: $name " || e2e_fail "no usage after the error"
  [ ! -s "$out" ] || e2e_fail "$name wrote to standard output on a bad option"
done

# ged2paf: a directory as input is refused; options after the operands; --quiet keeps the summary.
run "$build/tools/ged2paf" "$E2E_REPO/sample" "$E2E_DIR/x"
[ "$code" = 1 ] && grep -q "is a directory" "$err" || e2e_fail "ged2paf on a directory: $(cat "$err")"
data="$E2E_DIR/data"
run "$build/tools/ged2paf" "$E2E_REPO/sample/sample.ged" "$data" --quiet
[ "$code" = 0 ] || e2e_fail "ged2paf exits $code: $(cat "$err")"
[ "$(wc -l <"$err")" = 1 ] || e2e_fail "ged2paf --quiet: $(cat "$err")"
grep -q "^ged2paf: 50 persons, 19 families, [0-9]* notes written to $data; RINs from the cross-references; " "$err" ||
  e2e_fail "ged2paf summary: $(cat "$err")"

# The batch command: no terminal, the report to a file and to standard output alike.
run "$tl" report text --data "$data" --rin 3 --marriage 2 --out "$E2E_DIR/sheet.txt"
[ "$code" = 0 ] || e2e_fail "report text exits $code: $(cat "$err")"
[ ! -s "$err" ] && [ ! -s "$out" ] || e2e_fail "report text wrote messages: $(cat "$err" "$out")"
head -1 "$E2E_DIR/sheet.txt" | grep -q "Family of John Henry ASHWORTH"$'\r$' ||
  e2e_fail "sheet: $(head -1 "$E2E_DIR/sheet.txt")"
run "$tl" report text --rin 3 --data "$data" --marriage=2 --out -
[ "$code" = 0 ] && cmp -s "$out" "$E2E_DIR/sheet.txt" || e2e_fail "--out - differs from the file"
! grep -q $'\e' "$out" || e2e_fail "the report holds an escape byte"
# Standard output appended to a file: what the file held stays.
echo "earlier" >"$E2E_DIR/log"
setsid "$tl" report text --rin 3 --data "$data" --marriage 2 --out - </dev/null >>"$E2E_DIR/log"
cmp -s "$E2E_DIR/log" <(echo "earlier"; cat "$E2E_DIR/sheet.txt") || e2e_fail "--out - >> emptied the file"
# The same sheet in UTF-8 (an accented wife, Amélie): iconv of the code page 437 file gives it.
run env TREELOOM_CHARSET=UTF-8 "$tl" report text --data "$data" --rin 3 --marriage 2 --out -
[ "$code" = 0 ] && grep -q "Amélie" "$out" || e2e_fail "no UTF-8 sheet: $(cat "$err")"
iconv -f CP437 -t UTF-8 "$E2E_DIR/sheet.txt" | cmp -s - "$out" || e2e_fail "UTF-8 differs from iconv"
cp "$out" "$E2E_DIR/charset.txt"
run "$tl" --utf8 report text --data "$data" --rin 3 --marriage 2 --out "$E2E_DIR/utf8.txt"
cmp -s "$E2E_DIR/charset.txt" "$E2E_DIR/utf8.txt" || e2e_fail "--utf8 differs from TREELOOM_CHARSET"
[ ! -e "$E2E_APP/TREELOOM.INI" ] || e2e_fail "the batch command wrote a settings file"
run "$tl" report regular --data "$data" --rin 3 --out -
[ "$code" = 2 ] || e2e_fail "several marriages without --marriage exits $code"
grep -q "^treeloom: RIN 3 (John Henry ASHWORTH) has 3 marriages" "$err" || e2e_fail "$(cat "$err")"
run "$tl" report text --data "$E2E_DIR/none" --rin 1 --out -
[ "$code" = 1 ] && [ "$(wc -l <"$err")" = 1 ] || e2e_fail "missing data: $code $(cat "$err")"

# data_for_one_run WHAT [ENV=VALUE...] -- ARG...: an interactive run with those arguments finds
# the PAF files, and TREELOOM.INI keeps its own data directory at the way out.
data_for_one_run() {
  local what=$1
  shift
  e2e_start_to_menu "$@"
  ! grep -q "Not found" <<<"$(e2e_screen)" || e2e_fail "$what was not used"
  e2e_keys 1
  e2e_wait_for "SEARCH FOR FAMILY"
  e2e_keys Escape
  e2e_wait_for "MAIN MENU"
  e2e_keys Escape
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$what: exit code $E2E_EXIT_CODE"
  grep -qxF 'DataFileLocation=C:\PAF\DATA\'$'\r' "$E2E_APP/TREELOOM.INI" ||
    e2e_fail "$what reached the file: $(grep DataFileLocation "$E2E_APP/TREELOOM.INI")"
}

data_for_one_run --data -- --data "$data/"
# --config names the settings file: created with the defaults, used by the batch command too.
e2e_start_to_menu -- --config "$E2E_DIR/my.ini" --data "$data/"
e2e_keys Escape
e2e_wait_exit
[ -f "$E2E_DIR/my.ini" ] || e2e_fail "--config did not create the file"
sed -i "s|^DataFileLocation=.*|DataFileLocation=$data/"$'\r|' "$E2E_DIR/my.ini"
run "$tl" report regular --config "$E2E_DIR/my.ini" --rin 1 --out -
[ "$code" = 0 ] && grep -q "HUSBAND: Thomas ASHWORTH" "$out" || e2e_fail "--config: $(cat "$err")"

# --gedcom: the GEDCOM file converted into the user's cache at the first run, with its summary,
# found there at the next, silently; the same sheet as from the converted PAF files.
cache="$E2E_DIR/cache"
run env XDG_CACHE_HOME="$cache" "$tl" report text --gedcom "$E2E_REPO/sample/sample.ged" \
  --rin 3 --marriage 2 --out "$E2E_DIR/gedcom.txt"
[ "$code" = 0 ] && cmp -s "$E2E_DIR/gedcom.txt" "$E2E_DIR/sheet.txt" || e2e_fail "--gedcom: $(cat "$err")"
grep -q "^treeloom: .*sample.ged: 50 persons, 19 families, 4 notes; RINs from the cross-references; no warnings$" "$err" ||
  e2e_fail "--gedcom summary: $(cat "$err")"
run env XDG_CACHE_HOME="$cache" "$tl" report text --gedcom "$E2E_REPO/sample/sample.ged" \
  --rin 3 --marriage 2 --out "$E2E_DIR/gedcom.txt"
[ "$code" = 0 ] && [ ! -s "$err" ] || e2e_fail "--gedcom from the cache: $code $(cat "$err")"
run env XDG_CACHE_HOME="$cache" "$tl" report text --gedcom "$E2E_DIR/none.ged" --rin 1 --out -
[ "$code" = 1 ] && [ "$(wc -l <"$err")" = 1 ] && grep -q "none.ged" "$err" ||
  e2e_fail "--gedcom of a missing file: $code $(cat "$err")"
# Interactively the converted file is the data directory; the settings file keeps its own.
data_for_one_run --gedcom XDG_CACHE_HOME="$cache" -- --gedcom "$E2E_REPO/sample/sample.ged"
echo "PASS"
