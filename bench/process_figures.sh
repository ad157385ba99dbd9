#!/usr/bin/env bash
# Whole-process figures of the built program (builds nothing), as `name: value` lines:
#   peak_rss_mib    peak resident size of a headless two-level autoplay run at 1280x720
#   peak_rss_8_levels_ratio  peak resident size of an eight-level headless run over a one-level
#                   one (memory that grows with play; at most 1.05)
#   idle_cpu_share  CPU seconds per wall second of a window showing a static screen (the first
#                   start's privacy popup) for 5 s under Xvfb
#   idle_office_cpu_share  the same for the office left alone: a save past the privacy popup, the
#                   reception's auto-start takes the patient in, and nobody touches anything; 5 s
#                   measured once the patient sits and the first tool waits (at most 0.30)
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

# Peak resident size of N headless levels (kibibytes).
levels_rss() {
    /usr/bin/time -f "%M" -o "$work/rss_$1" "$dentist" --headless --autoplay --levels "$1" --seed 1 --window 1280x720 \
        --save-dir "$work/rss_save_$1" >/dev/null 2>"$work/rss_$1.log" || { echo "process_figures: the $1-level run failed:" >&2; tail -5 "$work/rss_$1.log" >&2; exit 1; }
    cat "$work/rss_$1"
}
one=$(levels_rss 1)
eight=$(levels_rss 8)
awk -v a="$eight" -v b="$one" 'BEGIN { printf "peak_rss_8_levels_ratio: %.3f (%.1f MiB over %.1f MiB)\n", a / b, a / 1024, b / 1024 }'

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

# CPU seconds per wall second of a window left alone with save folder $2, measured for 5 s after
# $3 s, printed as figure $1.
idle_share() {
    "$dentist" --window 1280x720 --mute --save-dir "$2" >/dev/null 2>"$work/$1.log" &
    app_pid=$!
    sleep "$3"
    kill -0 "$app_pid" 2>/dev/null || { echo "process_figures: the window run for $1 ended early:" >&2; tail -5 "$work/$1.log" >&2; exit 1; }
    local before start after end
    before=$(ticks "$app_pid")
    start=$(date +%s.%N)
    sleep 5
    after=$(ticks "$app_pid")
    end=$(date +%s.%N)
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v hz="$(getconf CLK_TCK)" -v name="$1" \
        'BEGIN { printf "%s: %.3f\n", name, (a - b) / hz / (e - s) }'
}

# 2. Idle share: a fresh save shows the privacy popup and waits for the player.
idle_share idle_cpu_share "$work/idle_save" 3

# 3. The office left alone: the one-level run's save is past the privacy popup; the reception
# takes the next patient in by itself, and the office then waits for the player.
cp -r "$work/rss_save_1" "$work/office_save"
idle_share idle_office_cpu_share "$work/office_save" 20

# 4. Frame times of one level played in the window.
"$dentist" --window 1280x720 --mute --autoplay --levels 1 --seed 1 --frame-stats --save-dir "$work/play_save" \
    >/dev/null 2>"$work/play.log" || { echo "process_figures: the window run failed:" >&2; tail -5 "$work/play.log" >&2; exit 1; }
sed -n 's/.*frame_p99_ms \([0-9.]*\), renderer \(.*\)$/frame_p99_ms: \1 (renderer \2)/p' "$work/play.log" | grep . ||
    { echo "process_figures: the window run printed no frame times" >&2; exit 1; }
awk '{ printf "load_average: %s %s %s\n", $1, $2, $3 }' /proc/loadavg
