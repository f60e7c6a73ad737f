#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a while, each from its checked-in seeds.
# usage: fuzz.sh BIN_FOLDER SECONDS_EACH
set -euo pipefail
bin=$1
seconds=$2
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shopt -s nullglob
fuzzers=("$bin"/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin" >&2
  exit 1
fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus="$bin/../fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="$top/tests/fuzz/seeds/${name%_fuzzer}"
  echo "-- $name for ${seconds}s"
  folders=("$corpus")
  [ -d "$seeds" ] && folders+=("$seeds")
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${folders[@]}" 2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
done
