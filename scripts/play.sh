#!/usr/bin/env bash
# Sets the machine up, builds the game (the program and its art, no tests) and starts it.
# Arguments go to the game: bash scripts/play.sh --autoplay, bash scripts/play.sh --help.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh dentist
echo "play: starting ${BUILD_DIR:-build}/dentist $*"
exec "${BUILD_DIR:-build}/dentist" "$@"
