#!/usr/bin/env bash
# Builds the browser version into build-web/ (dentist.html with its .js, .wasm and .data) with
# Debian's emscripten; prints the package's sizes. With --test it then plays
# one level in headless Chromium (tests/web/browser_test.py). JOBS sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_TEST=0
for arg in "$@"; do
  case $arg in
    --test) RUN_TEST=1 ;;
    *) echo "web: unknown argument $arg (use --test)" >&2; exit 2 ;;
  esac
done
OUT=${WEB_BUILD_DIR:-build-web}
JOBS=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's emscripten needs Debian's node modules
export BINARYEN_CORES=$JOBS                       # wasm-opt takes every core otherwise

PREFIX=$(JOBS=$JOBS bash scripts/web/deps.sh | tail -1)
libraries_done=$SECONDS
LAUNCHER=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd .. && pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
STAGE=$PWD/$OUT/stage
emcmake cmake -S . -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release "${LAUNCHER[@]}" \
  -DDENTIST_WEB_PREFIX="$PREFIX" -DDENTIST_WEB_STAGE="$STAGE" >/dev/null
cmake --build "$OUT" --parallel "$JOBS" --target art sounds

# The package: data without the SVG sources and notes (its fonts included: the browser has no font
# folders), the sounds as Ogg Vorbis instead of WAV, and the art rendered at 2x. The stamp moves
# only when the package changed, so the link reruns then and only then.
rm -rf "$STAGE.new"
mkdir -p "$STAGE.new/data"
tar -C data --exclude='*.svg' --exclude='*.md' --exclude='*.wav' -cf - . | tar -C "$STAGE.new/data" -xf -
cp -r "$OUT/audio/." "$STAGE.new/data/audio/"
mkdir -p "$STAGE.new/art"
cp -r "$OUT/art/2x" "$STAGE.new/art/2x"  # the browser loads the 2x art only
if [[ -f $STAGE/stamp ]] && diff -rq -x stamp "$STAGE" "$STAGE.new" >/dev/null; then
  rm -rf "$STAGE.new"
else
  rm -rf "$STAGE"
  mv "$STAGE.new" "$STAGE"
  touch "$STAGE/stamp"
fi
cmake --build "$OUT" --parallel "$JOBS" --target dentist web_page

size() { stat -c %s "$OUT/dentist.$1"; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
wasm=$(size wasm) data=$(size data) js=$(size js) html=$(size html)
total=$((wasm + data + js + html))
echo "web: $OUT/dentist.html built"
echo "web: dentist.wasm $(mb "$wasm"), dentist.data $(mb "$data"), dentist.js $(mb "$js"), dentist.html $(mb "$html"):" \
  "$(awk -v b="$total" 'BEGIN { printf "%.2f MiB", b / 1048576 }') (the browser test measures the whole download against its 12 MiB goal)"
built=$SECONDS
status=0
((total <= 12 * 1048576)) || echo "web: warning: the package is over the download's 12 MiB goal" >&2
tested=$built
if ((RUN_TEST)); then
  # The test bounds each of its waits; this bounds the whole run as well.
  timeout 900 python3 -B tests/web/browser_test.py "$OUT" || status=$?
  ((status != 124)) || echo "web test FAILED: not done within 900 s" >&2
  tested=$SECONDS
fi
echo "web: took $((SECONDS))s: libraries ${libraries_done}s, build $((built - libraries_done))s," \
  "browser test $((tested - built))s"
exit $status
