#!/usr/bin/env bash
# Sets the machine up, builds and runs every test, then the browser build and its test in headless
# Chromium, then the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
bash scripts/web.sh --test
bash fuzz/run.sh
