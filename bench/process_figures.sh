#!/usr/bin/env bash
# Whole-process figures of the built program (builds nothing), as `name: value` lines:
#   peak_rss_mib    peak resident size of a headless two-level autoplay run at 1280x720
#   idle_cpu_share  CPU seconds per wall second of a window showing a static screen (the first
#                   start's privacy popup) for 5 s under Xvfb
#   frame_p99_ms    99th-percentile frame time of a one-level autoplay in a window under Xvfb at
#                   1280x720 (without the pacing wait), with the renderer used
# Usage: bash bench/process_figures.sh [path/to/dentist]   (default: build/dentist)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dentist="${1:-$here/build/dentist}"
[[ -x "$dentist" ]] || { echo "process_figures: no program at $dentist (build it first)" >&2; exit 1; }
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# 1. Peak resident size.
/usr/bin/time -f "%M" -o "$work/rss" "$dentist" --headless --autoplay --levels 2 --seed 1 --window 1280x720 \
    --save-dir "$work/rss_save" >/dev/null 2>"$work/rss.log" || { echo "process_figures: the headless run failed:" >&2; tail -5 "$work/rss.log" >&2; exit 1; }
awk '{ printf "peak_rss_mib: %.1f\n", $1 / 1024 }' "$work/rss"

# A private X server for the window figures.
if ! command -v Xvfb >/dev/null; then
    echo "process_figures: Xvfb is not installed; idle_cpu_share and frame_p99_ms need it" >&2
    exit 1
fi
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "process_figures: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# CPU ticks (user + system) of a process.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# 2. Idle share: a fresh save shows the privacy popup and waits for the player.
"$dentist" --window 1280x720 --mute --save-dir "$work/idle_save" >/dev/null 2>"$work/idle.log" &
app_pid=$!
sleep 3  # loaded and settled
before=$(ticks "$app_pid")
start=$(date +%s.%N)
sleep 5
after=$(ticks "$app_pid")
end=$(date +%s.%N)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "idle_cpu_share: %.3f\n", (a - b) / hz / (e - s) }'

# 3. Frame times of one level played in the window.
"$dentist" --window 1280x720 --mute --autoplay --levels 1 --seed 1 --frame-stats --save-dir "$work/play_save" \
    >/dev/null 2>"$work/play.log" || { echo "process_figures: the window run failed:" >&2; tail -5 "$work/play.log" >&2; exit 1; }
sed -n 's/.*frame_p99_ms \([0-9.]*\), renderer \(.*\)$/frame_p99_ms: \1 (renderer \2)/p' "$work/play.log"
