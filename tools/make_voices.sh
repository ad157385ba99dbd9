#!/usr/bin/env bash
# Speaks the voice lines of every locale with espeak-ng into data/audio/voice/<lang>/.
# The lines come from data/locales/<lang>.json: each entry of "audio" names a term and the clip
# to write, and the term's text in "texts" is what is said. Run it again after editing a locale.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/audio_common.sh
source "$ROOT/tools/audio_common.sh"
ensure_packages sox espeak-ng jq

# Same level as the sound effects, so a voice is neither drowned nor shouting.
VOICE_RMS_DB=-17
VOICE_PEAK_DB=-1
# A bright, slightly slow voice: higher pitch, clear pace for children.
PITCH=72
SPEED=138

# espeak-ng voice for a locale code; the female3 variant sounds the friendliest of the stock ones.
espeak_voice() {
  case $1 in
    en) echo "en-us+f3" ;;
    fr) echo "fr-fr+f3" ;;
    *) echo "$1+f3" ;;
  esac
}

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

made=0
for locale in "$ROOT"/data/locales/*.json; do
  lang=$(jq -r '.language' "$locale")
  if [[ ! $lang =~ ^[a-z]{2,3}(-[A-Za-z]{2,4})?$ ]]; then
    echo "$locale: skipped: '$lang' is not a language code" >&2
    continue
  fi
  voice=$(espeak_voice "$lang")
  while IFS=$'\t' read -r term path; do
    # Clips are written only under this locale's voice folder, whatever the file says.
    if [[ ! $path =~ ^audio/voice/"$lang"/[a-z0-9_]+\.wav$ ]]; then
      echo "$locale: skipping $term: clip path '$path' is not audio/voice/$lang/<name>.wav" >&2
      continue
    fi
    text=$(jq -r --arg t "$term" '.texts[$t] // empty' "$locale")
    if [[ -z $text ]]; then
      echo "$locale: skipping $term: no text to speak" >&2
      continue
    fi
    espeak-ng -v "$voice" -p "$PITCH" -s "$SPEED" -w "$TMP/raw.wav" -- "$text"
    # Trim the silence espeak leaves around the line, then smooth both ends.
    sox -R "$TMP/raw.wav" -b 32 "$TMP/trimmed.wav" rate -v "$RATE" highpass 90 \
      silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
    normalise "$TMP/trimmed.wav" "$ROOT/data/$path" "$VOICE_RMS_DB" "$VOICE_PEAK_DB" \
      fade q 0.01 -0 0.04
    made=$((made + 1))
  done < <(jq -r '.audio | to_entries[] | "\(.key)\t\(.value)"' "$locale")
done
echo "made $made voice clips under data/audio/voice/"
