#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a while, each from its checked-in seeds, and
# says how fast it ran and how much of the code it reached.
# usage: fuzz.sh BIN_FOLDER SECONDS_EACH
set -euo pipefail
bin=$1
seconds=$2
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The longest input of each target: a file at the program's limits, with room to spare
# (128 nodes and 256 members, 64 member types, 8 load cases of 128 and 128 loads).
longest_input() {
  case $1 in
    launch_block) echo 320 ;;
    mesh_file) echo 16384 ;;
    property_file) echo 8192 ;;
    load_file) echo 131072 ;;
    exchange_list) echo 65536 ;;
    journal) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

failed=0
shopt -s nullglob
fuzzers=("$bin"/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin" >&2
  exit 1
fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  target=${name%_fuzzer}
  corpus="$bin/../fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="$top/tests/fuzz/seeds/$target"
  echo "-- $name for ${seconds}s"
  folders=("$corpus")
  [ -d "$seeds" ] && folders+=("$seeds")
  # A failing input is kept beside the corpus, not in the folder the script runs in. Without
  # the hit counts as features, a longer file is no new find for going round the same loops
  # more often: the corpus stays small and quick, and in a minute it reached more edges.
  log="$corpus/../$name.log"
  status=0
  "$fuzzer" -max_total_time="$seconds" -max_len="$(longest_input "$target")" -timeout=10 \
    -use_counters=0 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$corpus/../$name-" \
    "${folders[@]}" >"$log" 2>&1 || status=$?
  grep -E "DONE|ERROR|SUMMARY|round trip|Test unit|exec_per_sec" "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "$name failed (status $status); the input that failed is beside its corpus:" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
exit "$failed"
