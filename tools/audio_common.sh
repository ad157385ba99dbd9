# shellcheck shell=bash
# Shared by the data-making scripts (sounds, voices, fonts): package installs and loudness
# normalisation.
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

# loudness FILE: prints "PEAK-dB LOUDNESS-dB". The loudness is the mean power of the 50 ms blocks
# (hopping by 10 ms) that come within 20 dB of the loudest block, so a clip's quiet tail or its
# pauses do not count and a short blip does not measure as loud as a long sound: clips of one
# loudness sound about as loud as each other. A sound shorter than a block counts as padded with
# silence.
loudness() {
  sox "$1" -t dat - | awk -v w=$((RATE / 20)) -v hop=$((RATE / 100)) '
    /^;/ { next }
    {
      x = $2; a = x < 0 ? -x : x; if (a > pk) pk = a
      i = n % w; sum += x * x - (i in sq ? sq[i] : 0); sq[i] = x * x; n++
      if (n >= w && n % hop == 0) block[nb++] = sum
    }
    END {
      if (nb == 0) block[nb++] = sum
      for (b = 0; b < nb; b++) if (block[b] > top) top = block[b]
      for (b = 0; b < nb; b++) if (block[b] >= top / 100) { gated += block[b]; kept++ }
      power = kept ? gated / kept / w : 0
      printf "%.2f %.2f\n", 20 * log(pk > 0 ? pk : 1e-9) / log(10), 10 * log(power > 0 ? power : 1e-18) / log(10)
    }'
}

# normalise SRC DST RMS_DB PEAK_DB [EFFECT...]: writes DST as 16-bit mono at RATE, raised or
# lowered so that its loudness (above) reaches RMS_DB unless that would push its peak over PEAK_DB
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
