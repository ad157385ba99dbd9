#!/usr/bin/env bash
# Installs the Debian packages the project and its own tools need, when missing: the build, the
# tests and the browser build; the font the game ships (tools/copy_fonts.sh); the sound and voice
# makers (sox, espeak-ng, jq); the hand check (xdotool, ImageMagick's import, Xvfb); the process
# figures (time).
set -euo pipefail
PACKAGES=(g++ clang cmake python3 ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev nlohmann-json3-dev
  libfmt-dev libstb-dev libgtest-dev libgmock-dev googletest libbenchmark-dev librsvg2-bin
  fonts-dejavu-core fonts-sil-andika xvfb xauth ccache mold emscripten chromium
  sox espeak-ng jq xdotool imagemagick time pngquant vorbis-tools)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
