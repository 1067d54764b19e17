#!/usr/bin/env bash
# Runs every fuzz target of a build for a given time each, from its seeds.
# Usage: fuzz/run.sh BUILD_FOLDER SECONDS
# Each target keeps what it learns in BUILD_FOLDER/corpus/<name>; a crash
# leaves its input in BUILD_FOLDER/crashes and fails the run.
set -euo pipefail
build=$1 seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
declare -A seeds=(
  [wordbook]="$root/tests/data/wordbook $root/data/Shelf/Class0/bookA $root/data/Shelf/Class0/bookG $root/data/Shelf/Class0/bookS"
  [settings]="$here/seeds/settings"
  [phonetic]="$root/tests/data/phonetic/viet $root/data/Tbl"
  [reading]="$here/seeds/reading"
)
mkdir -p "$build/crashes"
status=0
for bin in "$build"/fuzz/fuzz_*; do
  name=${bin##*/fuzz_}
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  log=$build/fuzz_$name.log
  # shellcheck disable=SC2086 # the seed folders are a list
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/${name}-" "$corpus" ${seeds[$name]:-} >"$log" 2>&1; then
    echo "fuzz_$name: FAILED (see $log)"; tail -30 "$log"; status=1; continue
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1)
  echo "fuzz_$name: ${seconds}s, $execs runs, $rate runs/s, $cov, $ft, corpus $(ls "$corpus" | wc -l) files"
done
exit $status
