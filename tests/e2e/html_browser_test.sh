# Reports as web pages in a real browser: the HTML BOOK and chart of the sample family and of
# the converted royal92.ged (12 generations, to keep the test short) written by the batch
# command, opened in headless Chromium: in the DOM it builds every link finds its target, and
# printing to PDF gives at least one page per BOOK generation heading; tidy finds no errors.
# Usage: bash html_browser_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

command -v chromium >/dev/null || e2e_fail "chromium is not installed"
command -v tidy >/dev/null || e2e_fail "tidy is not installed"
e2e_sample_data "$build"
royal=$E2E_REPO/../shared/data/royal92.ged

# browser ARGS...: headless Chromium with a profile of its own, nothing fetched, nothing synced.
browser() {
  local sandbox=()
  [ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
  timeout 60 chromium --headless --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$(mktemp -d "$E2E_DIR/profile.XXXXXX")" "${sandbox[@]}" "$@" \
    2>>"$E2E_DIR/browser.log"
}

# check KIND DATA-DIR GENERATIONS: the report to HTML, then tidy, the DOM's links and the PDF.
check() {
  local kind=$1 data=$2 generations=$3
  local page="$E2E_DIR/$kind-$(basename "$data").html" dom="$E2E_DIR/dom.html"
  "$E2E_APP/treeloom" report "$kind" --config "$E2E_DIR/settings.ini" --data "$data" \
    --rin 1 --generations "$generations" --set "Print Index=Y" --set "Print Notes=Y" \
    --format html --out "$page" || e2e_fail "$kind of $data: the batch command failed"
  local status=0
  tidy -errors -q "$page" >"$E2E_DIR/tidy.log" 2>&1 || status=$?
  [ "$status" -lt 2 ] || e2e_fail "tidy finds errors in $page: $(head -3 "$E2E_DIR/tidy.log")"

  browser --dump-dom "file://$page" >"$dom" || e2e_fail "no DOM of $page"
  grep -q '<h1>\|<h2' "$dom" || e2e_fail "the DOM of $page has no heading"
  grep -o 'id="[^"]*"' "$dom" | sed 's/^id="//; s/"$//' | sort -u >"$E2E_DIR/ids"
  grep -o 'href="#[^"]*"' "$dom" | sed 's/^href="#//; s/"$//' | sort -u >"$E2E_DIR/targets"
  [ -s "$E2E_DIR/targets" ] || e2e_fail "$page has no links"
  local missing
  missing=$(comm -13 "$E2E_DIR/ids" "$E2E_DIR/targets" | head -3)
  [ -z "$missing" ] || e2e_fail "links of $page without a target: $missing"

  local pdf="${page%.html}.pdf"
  browser --no-pdf-header-footer --print-to-pdf="$pdf" "file://$page" >/dev/null ||
    e2e_fail "$page did not print"
  local pages headings
  pages=$(grep -a -o -E '/Type ?/Page([^s]|$)' "$pdf" | wc -l)
  headings=$(grep -c '<h2 id="generation' "$dom" || true)
  [ "$pages" -ge 1 ] && [ "$pages" -ge "$headings" ] ||
    e2e_fail "$pdf has $pages pages for $headings generation headings"
  echo "$kind of $(basename "$data"): $(wc -l <"$E2E_DIR/targets") link targets, $pages pages"
}

check book "$E2E_DATA" 99
check chart "$E2E_DATA" 30
if [ -f "$royal" ]; then
  "$build/tools/ged2paf" "$royal" "$E2E_DIR/royal/" >/dev/null || e2e_fail "royal92.ged did not convert"
  check book "$E2E_DIR/royal/" 12
  check chart "$E2E_DIR/royal/" 12
else
  echo "no shared data folder: royal92.ged skipped"
fi
echo PASS
