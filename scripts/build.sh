#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): everything, or only the targets given
# (scripts/play.sh asks for the program alone). JOBS sets the parallel jobs (default: all cores).
# SANITIZE=undefined (or address,undefined) builds with those sanitizers into build-$SANITIZE/.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZE=${SANITIZE:-}
BUILD_DIR=${BUILD_DIR:-build${SANITIZE:+-${SANITIZE//,/-}}}
LAUNCHER=()
if command -v ccache >/dev/null; then
  # Paths under the checkout's parent are hashed relative, so checkouts side by side share objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd .. && pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
[[ -f $BUILD_DIR/build.ninja ]] || echo "build: configuring $BUILD_DIR/"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DDENTIST_SANITIZE="$SANITIZE" "${LAUNCHER[@]}" >/dev/null
TARGETS=()
for target in "$@"; do TARGETS+=(--target "$target"); done
echo "build: building ${*:-everything} in $BUILD_DIR/"
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" "${TARGETS[@]}"
