# shellcheck shell=bash
# Shared by make_sounds.sh and make_voices.sh: package installs and loudness normalisation.
# Sourced, not run.

RATE=44100

# Installs the Debian packages named, when missing (apt-get, through sudo when not root).
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# loudness FILE: prints "PEAK-dB RMS-dB", the RMS being that of the loudest 50 ms window (a
# window sliding by 10 ms; a sound shorter than a window counts as padded with silence), so a
# short sound measures as loud as it sounds.
loudness() {
  sox "$1" -t dat - | awk -v w=$((RATE / 20)) -v hop=$((RATE / 100)) '
    /^;/ { next }
    {
      x = $2; a = x < 0 ? -x : x; if (a > pk) pk = a
      i = n % w; sum += x * x - (i in sq ? sq[i] : 0); sq[i] = x * x; n++
      if (n >= w && n % hop == 0 && sum > top) top = sum
    }
    END {
      if (sum > top) top = sum
      printf "%.2f %.2f\n", 20 * log(pk > 0 ? pk : 1e-9) / log(10), 10 * log(top > 0 ? top / w : 1e-18) / log(10)
    }'
}

# normalise SRC DST RMS_DB PEAK_DB [EFFECT...]: writes DST as 16-bit mono at RATE, raised or
# lowered so that its windowed RMS reaches RMS_DB unless that would push its peak over PEAK_DB
# (then the peak decides, and the sound ends up a little quieter, never louder). Any sox effects
# given after the levels run after the gain.
normalise() {
  local src=$1 dst=$2 rms_db=$3 peak_db=$4 pk rms gain
  shift 4
  read -r pk rms < <(loudness "$src")
  gain=$(awk -v p="$pk" -v r="$rms" -v tr="$rms_db" -v tp="$peak_db" \
    'BEGIN { a = tr - r; b = tp - p; printf "%.2f", (a < b ? a : b) }')
  mkdir -p "$(dirname "$dst")"
  sox -R "$src" -r "$RATE" -c 1 -b 16 "$dst" gain "$gain" "$@"
}
