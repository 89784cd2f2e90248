#!/usr/bin/env bash
# Builds TREELOOM, converts the sample family (sample/sample.ged) into PAF files in
# build/sample-data/, writes build/TREELOOM.INI beside the program with the default settings
# except the data directory and the output file, and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$jobs" -gt 4 ]; then jobs=4; fi

cmake -S . -B build
cmake --build build -j "$jobs" --target treeloom ged2paf

root=$(pwd)
data_dir="$root/build/sample-data/"
output_file="$root/build/treeloom-output.txt"
# TREELOOM keeps at most 255 characters of a path.
for path in "$data_dir" "$output_file"; do
  if [ ${#path} -gt 255 ]; then
    echo "demo: the path $path is longer than the 255 characters TREELOOM keeps;" \
      "move the repository to a shorter path" >&2
    exit 1
  fi
done

mkdir -p "$data_dir"
build/tools/ged2paf --replace sample/sample.ged "$data_dir"

bash scripts/write_demo_ini.sh build/TREELOOM.INI "$data_dir" "$output_file"

exec build/treeloom
