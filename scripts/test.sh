#!/usr/bin/env bash
# Builds the program and runs every test: the normal build (unit, screen, report and end-to-end
# tests) and a build with AddressSanitizer and UndefinedBehaviorSanitizer (all but the
# end-to-end tests, which drive the normal build in a real terminal); then every fuzz target for
# 20 seconds (scripts/fuzz.sh), when clang is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTREELOOM_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target treeloom_tests fuzz_targets
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -E '^e2e\.'

if command -v clang++ >/dev/null 2>&1; then
  bash scripts/fuzz.sh 20
else
  echo "test.sh: no clang++, so the fuzz targets are not run (.ci/run installs it)"
fi
