#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_ttf and fmt for WebAssembly from Debian's source packages into a
# cache outside the checkout, once per set of versions; prints the install prefix on the last line.
# Only Debian's archive is reached (the compiler's own -sUSE_SDL ports would download).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CACHE=${DENTIST_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dentist-web}
JOBS=${JOBS:-4}
RECIPE=1  # raise when the way the libraries are built changes
mkdir -p "$CACHE/apt/lists/partial" "$CACHE/apt/parts"
# One run at a time on this machine looks into the cache or builds into it (CI and several
# checkouts share it); the others wait.
exec 9>"$CACHE/lock"
flock -w 1800 9 || { echo "web deps: $CACHE/lock held for 30 minutes by another build" >&2; exit 1; }

# A private deb-src list next to the machine's own sources, so the system's apt setup is untouched.
sources=/etc/apt/sources.list.d/debian.sources
if [[ -f $sources ]]; then
  sed -e 's/^Types: deb$/Types: deb-src/' "$sources" >"$CACHE/apt/parts/debian-src.sources"
else
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$CACHE/apt/parts/debian-src.list"
fi
APT=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$CACHE/apt/parts"
  -o "Dir::State::Lists=$CACHE/apt/lists" -o "Dir::Cache=$CACHE/apt/cache")
if [[ ! -f $CACHE/apt/updated ]] || [[ -n $(find "$CACHE/apt/updated" -mtime +7) ]]; then
  apt-get "${APT[@]}" update -qq >/dev/null
  touch "$CACHE/apt/updated"
fi

version() { apt-cache "${APT[@]}" showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }
EMCC_VERSION=$(dpkg-query -W -f='${Version}' emscripten)
KEY="sdl2-$(version libsdl2)_ttf-$(version libsdl2-ttf)_ft-$(version freetype)_fmt-$(version fmtlib)"
KEY+="_em-$EMCC_VERSION"
KEY+="_r$RECIPE"
PREFIX=$CACHE/$KEY/prefix
if [[ -f $PREFIX/.complete ]]; then
  touch "$CACHE/$KEY"  # in use: kept by the clean-up below
  echo "$PREFIX"
  exit 0
fi

WORK=$CACHE/$KEY/work
rm -rf "$CACHE/$KEY"
mkdir -p "$WORK" "$PREFIX/include/SDL2" "$PREFIX/lib"
echo "web deps: building $KEY (once)" >&2
cd "$WORK"
apt-get "${APT[@]}" source --download-only -qq libsdl2 libsdl2-ttf freetype fmtlib >/dev/null
# The upstream tarballs as released; Debian's patches are packaging fixes we do not need here.
for tarball in libsdl2_*.orig.tar.* libsdl2-ttf_*.orig.tar.* freetype_*.orig.tar.* fmtlib_*.orig.tar.*; do
  tar -xf "$tarball"
done
SDL_SRC=$(find . -maxdepth 1 -type d -name 'SDL2-*' | head -1)
TTF_SRC=$(find . -maxdepth 1 -type d -name 'SDL2_ttf-*' | head -1)
FT_SRC=$(find . -maxdepth 1 -type d -name 'freetype-*' | head -1)
FMT_SRC=$(find . -maxdepth 1 -type d -name 'fmtlib-*' | head -1)

(
  emcmake cmake -S "$SDL_SRC" -B sdl-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  ninja -C sdl-build -j "$JOBS" install
) >sdl.log 2>&1 || { tail -30 sdl.log >&2; echo "web deps: SDL2 failed (log $WORK/sdl.log)" >&2; exit 1; } &
sdl=$!
(
  emcmake cmake -S "$FT_SRC" -B ft-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  ninja -C ft-build -j "$JOBS" install
) >freetype.log 2>&1 || { tail -30 freetype.log >&2; echo "web deps: FreeType failed (log $WORK/freetype.log)" >&2; exit 1; } &
ft=$!
wait "$sdl"
wait "$ft"
emcc -O2 -c "$TTF_SRC/SDL_ttf.c" -I "$PREFIX/include/SDL2" -I "$PREFIX/include/freetype2" -o SDL_ttf.o
emar rcs "$PREFIX/lib/libSDL2_ttf.a" SDL_ttf.o
cp "$TTF_SRC/SDL_ttf.h" "$PREFIX/include/SDL2/"
# fmt as a library: header-only, every source of the game would compile its implementation again.
for part in format os; do
  em++ -O2 -std=c++20 -fexceptions -I "$FMT_SRC/include" -c "$FMT_SRC/src/$part.cc" -o "fmt-$part.o"
done
emar rcs "$PREFIX/lib/libfmt.a" fmt-format.o fmt-os.o
cp -r "$FMT_SRC/include/fmt" "$PREFIX/include/"
touch "$PREFIX/.complete"
rm -rf "$WORK"
# Builds for other versions go once no run has used them for a week (another checkout of an older
# version may still build against one).
touch "$CACHE/$KEY"
find "$CACHE" -mindepth 1 -maxdepth 1 -name 'sdl2-*' ! -name "$KEY" -mtime +7 -exec rm -rf {} +
echo "$PREFIX"
