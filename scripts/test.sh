#!/usr/bin/env bash
# Builds the program and runs every test: the normal build (unit, screen, report and end-to-end
# tests) and a build with AddressSanitizer and UndefinedBehaviorSanitizer (all but the
# end-to-end tests, which drive the normal build in a real terminal); then every fuzz target for
# 20 seconds (scripts/fuzz.sh), when clang is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

# The real-data tests read these GEDCOM files from TREELOOM_GEDCOM_DIR, by default the shared
# data folder beside the repository; without them they skip.
gedcom_dir=${TREELOOM_GEDCOM_DIR:-$(pwd)/../shared/data}
export TREELOOM_GEDCOM_DIR=$gedcom_dir

# run_ctest BUILD-DIR [ARG...]: the tests of a build, then how many were skipped and why.
run_ctest() {
  local log
  log=$(mktemp)
  ctest --test-dir "$@" --output-on-failure -j "$jobs" | tee "$log"
  local skipped missing=()
  skipped=$(grep -c '(Skipped)' "$log" || true)
  rm -f "$log"
  [ "$skipped" -gt 0 ] || return 0
  for name in royal92.ged Queen.ged pres2020.ged kennedy.ged bach.ged; do
    [ -f "$gedcom_dir/$name" ] || missing+=("$name")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "test.sh: $skipped tests skipped: ${missing[*]} not in $gedcom_dir;" \
      "set TREELOOM_GEDCOM_DIR to the folder that holds them"
  else
    echo "test.sh: $skipped tests skipped (ctest -V -R NAME shows the reason)"
  fi
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
run_ctest build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTREELOOM_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target treeloom_tests fuzz_targets
(
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  run_ctest build-sanitize -E '^e2e\.'
)

if command -v clang++ >/dev/null 2>&1; then
  bash scripts/fuzz.sh 20
else
  echo "test.sh: no clang++, so the fuzz targets are not run (.ci/run installs it)"
fi
