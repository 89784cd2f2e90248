#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), as many at once as there are processors
# (TREELOOM_FUZZ_JOBS sets another number, TREELOOM_FUZZ_BUILD another build directory). Further
# arguments go to every target, e.g. -fork=1 -ignore_crashes=1 to go on after a crash. Each target starts from the seeds that
# make_fuzz_seeds writes and keeps what it learns in build-fuzz/corpus/<target>/; an input that
# crashes (or leaks, or hangs) is kept as build-fuzz/findings/<target>-crash-... until the next
# run, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${TREELOOM_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
build=${TREELOOM_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTREELOOM_FUZZ=ON -DTREELOOM_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs"

read -r -a targets <<<"$(tr ';' ' ' <"$build/fuzz_targets.txt")"
rm -rf "$build/seeds" "$build/logs" "$build/findings"
mkdir -p "$build/logs" "$build/findings"
"$build/fuzz/make_fuzz_seeds" sample/sample.ged "$build/seeds"

run_target() {
  local target=$1
  shift
  mkdir -p "$build/corpus/$target"
  local rc=0
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$@" \
    "$build/corpus/$target" "$build/seeds/$target" >"$build/logs/$target.log" 2>&1 || rc=$?
  echo "$rc" >"$build/logs/$target.rc"
}

running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" "$@" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  # The final statistics, or in fork mode the count of the last progress line.
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1 ||
    true)
  [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
  found=$(find "$build/findings" -name "$target-*" | wc -l)
  if [ "$(cat "$build/logs/$target.rc")" = 0 ] && [ "$found" = 0 ]; then
    echo "fuzz: $target: ${runs:-?} inputs in $seconds s, nothing found"
  else
    failed=1
    echo "fuzz: $target FAILED after ${runs:-?} inputs, $found finding(s); see $log:"
    grep -E 'ERROR|SUMMARY|property failed|Test unit written|CRASH' "$log" | head -8
  fi
done
exit "$failed"
