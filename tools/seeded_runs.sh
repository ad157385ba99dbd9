#!/usr/bin/env bash
# tools/seeded_runs.sh BUILD_DIR OUT_DIR: seeded headless runs of every level asset, played by the
# built-in player in its two styles, and of the level alternation. OUT_DIR keeps each run's
# analytics (without wall-clock times), saved store, key-moment and final screenshots, and an md5
# list of them all: a change meant to leave behaviour alone leaves that list as it was
# (diff the lists of a run before and after the change).
set -euo pipefail
if [[ $# -ne 2 ]]; then echo "usage: tools/seeded_runs.sh BUILD_DIR OUT_DIR" >&2; exit 2; fi
bin=$1/dentist; out=$2; data=${DATA:-data}
# Only an earlier output (or nothing) is replaced.
if [[ -d $out && -n $(ls -A "$out") && ! -f $out/md5 ]]; then echo "seeded_runs: $out holds other files" >&2; exit 2; fi
rm -rf "$out"; mkdir -p "$out"
run() {
  local name=$1; shift
  local d=$out/$name; mkdir -p "$d/shots"
  "$bin" --headless --autoplay --seed 11 --save-dir "$d/save" --screenshot-dir "$d/shots" --screenshot "$d/final.png" "$@" >"$d/log" 2>&1 || echo "rc=$?" >>"$d/log"
  sed -E 's/,"time":[0-9]+//' "$d/save/analytics.jsonl" >"$d/analytics.txt"
  rm -f "$d/save/analytics.jsonl"
}
for f in "$data"/config/Levels/*.json; do
  n=$(basename "$f" .json)
  run "$n" --levels 1 --level "$n" &
  run "$n-still" --levels 1 --level "$n" --autoplay-style still --access steady-hands,calm,left-hand &
  wait
done
run alternation --levels 3
(cd "$out" && find . -type f ! -name log ! -name md5 | sort | xargs md5sum > md5)
wc -l < "$out/md5"
