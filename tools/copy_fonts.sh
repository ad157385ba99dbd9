#!/usr/bin/env bash
# Copies the game's typeface into data/fonts from its Debian package: Andika Bold, SIL's face for
# beginning readers (fonts-sil-andika, SIL Open Font License 1.1), with the package's copyright
# file, which carries the licence. The window, headless and browser builds all draw with it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tools/audio_common.sh"  # ensure_packages
ensure_packages fonts-sil-andika
mkdir -p "$ROOT/data/fonts"
cp /usr/share/fonts/truetype/andika/Andika-Bold.ttf "$ROOT/data/fonts/"
cp /usr/share/doc/fonts-sil-andika/copyright "$ROOT/data/fonts/Andika-LICENSE.txt"
