#!/usr/bin/env bash
# Synthesises the game's sound effects (data/audio/sfx/) and its two music loops
# (data/audio/music/) with sox. Everything is made from sine, triangle, square, sawtooth, pluck
# and noise generators, so the script needs nothing but sox. The output is the same on every run.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/audio_common.sh
source "$ROOT/tools/audio_common.sh"
ensure_packages sox

SFX=$ROOT/data/audio/sfx
MUSIC=$ROOT/data/audio/music
# Every effect is brought to the same loudness. The music sits 14 dB under it, so that a tool
# playing at the 0.35 effect coefficient of the working tools (-9 dB) still sits 5 dB above it.
FX_RMS_DB=-17
FX_PEAK_DB=-1
MUSIC_RMS_DB=-31
MUSIC_PEAK_DB=-12

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ---------------------------------------------------------------------------------------------
# Building blocks. Scratch files are 32-bit mono at RATE; generators start 12 dB under full scale
# and the mixes below scale them down, so nothing clips before the final normalisation.

# tmp: prints the name of a fresh scratch file.
tmp() { mktemp -p "$TMP" XXXXXX.wav; }

# gen OUT SYNTH-ARGUMENT... [-- EFFECT...]: one sox synth tone or noise, 12 dB under full scale
# so that the effects after it have room, then the effects. Sweeps of waveforms other than sine
# are linear (A:B): sox turns a falling exponential sweep (A/B) of those into a flat DC line.
gen() {
  local out=$1 synth=()
  shift
  while (($#)) && [[ $1 != -- ]]; do synth+=("$1"); shift; done
  (($#)) && shift
  sox -R -r "$RATE" -c 1 -n -b 32 "$out" synth "${synth[@]}" gain -12 "$@"
}

# silence OUT SAMPLES
silence() { sox -R -r "$RATE" -c 1 -n -b 32 "$1" trim 0 "$2s"; }

# fx FILE EFFECT...: runs effects over FILE in place.
fx() {
  local file=$1 out
  shift
  out=$(tmp)
  sox -R "$file" -b 32 "$out" "$@"
  mv "$out" "$file"
}

# fit FILE SECONDS: pads FILE with silence or cuts it to exactly SECONDS.
fit() {
  local have want
  have=$(soxi -s "$1")
  want=$(awk -v s="$2" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }')
  if ((have < want)); then fx "$1" pad 0 "$((want - have))s"; elif ((have > want)); then fx "$1" trim 0 "${want}s"; fi
}

# mix OUT PART...: mixes parts, each written FILE[@DELAY][*VOLUME]; a part starts DELAY seconds
# in (default 0) at VOLUME (default 1/number of parts). The result is as long as the longest part.
mix() {
  local out=$1 spec file delay vol padded
  shift
  local args=() share
  share=$(awk -v n=$# 'BEGIN { print 1 / n }')
  for spec in "$@"; do
    file=${spec%%[@*]*}
    delay=0
    vol=$share
    if [[ $spec == *@* ]]; then delay=${spec#*@}; delay=${delay%%\**}; fi
    if [[ $spec == *\** ]]; then vol=${spec##*\*}; fi
    if [[ $delay != 0 ]]; then
      padded=$(tmp)
      sox -R "$file" -b 32 "$padded" pad "$delay"
      file=$padded
    fi
    args+=(-v "$vol" "$file")
  done
  if (($# == 1)); then
    sox -R "${args[@]}" -b 32 "$out"
  else
    sox -R -m "${args[@]}" -b 32 "$out"
  fi
}

# wobble OUT SECONDS TYPE FROM TO RATE CENTS [EFFECT...]: a tone gliding from FROM to TO Hz
# (evenly in pitch) with a vibrato RATE times a second, CENTS wide. It is made of short linear
# sweeps, each started at the phase where the one before ended, so the wave runs on unbroken
# (sox's own bend effect leaves a click near its start).
wobble() {
  local out=$1 dur=$2 type=$3 from=$4 to=$5 rate=$6 cents=$7 parts=() n fa fb ph p
  shift 7
  while read -r n fa fb ph; do
    p=$(tmp)
    gen "$p" "${n}s" "$type" "$fa:$fb" 0 "$ph"
    parts+=("$p")
  done < <(awk -v r="$RATE" -v d="$dur" -v f0="$from" -v f1="$to" -v vr="$rate" -v c="$cents" '
    function f(i) { return f0 * (f1 / f0) ^ (i / total) * 2 ^ (c / 2 * sin(6.2831853 * vr * i / r) / 1200) }
    BEGIN {
      total = int(d * r + 0.5); step = int(r / (vr * 8)); ph = 0
      for (s = 0; s < total; s += n) {
        n = total - s < step ? total - s : step
        fa = f(s); fb = f(s + n)
        printf "%d %.4f %.4f %.6f\n", n, fa, fb, 100 * (ph - int(ph))
        ph += (fa + fb) / 2 * n / r
      }
    }')
  sox -R "${parts[@]}" -b 32 "$out"
  if (($#)); then fx "$out" "$@"; fi
}

# bell OUT NOTE SECONDS: a glockenspiel-like strike: the note plus two quicker-fading overtones.
bell() {
  local out=$1 note=$2 dur=$3 a b c
  a=$(tmp) b=$(tmp) c=$(tmp)
  gen "$a" "$dur" sine "$note" -- fade h 0.004 -0 "$dur"
  gen "$b" "$dur" sine "$note" -- fade q 0.003 fade l 0 -0 "$dur" speed 2.76
  gen "$c" "$dur" sine "$note" -- fade q 0.003 fade l 0 -0 "$dur" speed 5.40
  mix "$out" "$a*0.7" "$b*0.2" "$c*0.08"
  fx "$out" trim 0 "$dur"
}

# ping OUT NOTE SECONDS: a short, soft high tone that dies away quickly.
ping() { gen "$1" "$3" sine "$2" -- fade q 0.003 fade l 0 -0 "$3"; }

# sparkle OUT: a shower of quick high pings on a pentatonic scale, with a little room.
sparkle() {
  local out=$1 pitches=(E7 G7 C8 A7 D8 G7 E8) delays=(0 0.05 0.1 0.16 0.22 0.3 0.38) parts=() i p
  for i in "${!pitches[@]}"; do
    p=$(tmp)
    ping "$p" "${pitches[$i]}" 0.25
    parts+=("$p@${delays[$i]}*0.3")
  done
  mix "$out" "${parts[@]}"
  fx "$out" pad 0 0.2 reverb 40 50 70
  fit "$out" 0.8
}

# burst OUT NOTE SECONDS TYPE: one tone with short soft edges, for trills and beeps.
burst() { gen "$1" "$3" "${4:-sine}" "$2" -- fade q 0.004 -0 0.004; }

# finish NAME FILE: normalises an effect into data/audio/sfx/NAME.wav, with silent first and
# last samples and no DC.
finish() {
  fx "$2" highpass 25
  normalise "$2" "$SFX/$1.wav" "$FX_RMS_DB" "$FX_PEAK_DB" fade q 0.005 -0 0.005
}

# ---------------------------------------------------------------------------------------------
# Interface

make_click() {
  local a b out
  a=$(tmp) b=$(tmp) out=$(tmp)
  gen "$a" 0.1 sine 1400:900 -- fade q 0.004 -0 0.09
  gen "$b" 0.1 triangle 700:500 -- fade q 0.004 -0 0.08
  mix "$out" "$a*0.6" "$b*0.4"
  finish click "$out"
}

make_pop() {
  local out
  out=$(tmp)
  gen "$out" 0.14 sine 260/1100 -- fade q 0.006 -0 0.11
  finish pop "$out"
}

make_boing() {
  local out
  out=$(tmp)
  wobble "$out" 0.6 sine 160 330 11 160 fade q 0.008 -0 0.4 tremolo 11 30
  finish boing "$out"
}

# whoosh NAME SECONDS BAND TONE-SWEEP FADE-IN FADE-OUT: filtered noise with a faint tone under it.
whoosh() {
  local name=$1 dur=$2 band=$3 sweep=$4 fin=$5 fout=$6 n t out
  n=$(tmp) t=$(tmp) out=$(tmp)
  gen "$n" "$dur" pinknoise -- bandpass "$band" 1.2q fade h "$fin" -0 "$fout"
  gen "$t" "$dur" sine "$sweep" -- fade h "$fin" -0 "$fout"
  mix "$out" "$n*0.85" "$t*0.15"
  fx "$out" phaser 0.8 0.74 3 0.4 0.5 -t
  finish "$name" "$out"
}

make_tap_right() {
  local a b out
  a=$(tmp) b=$(tmp) out=$(tmp)
  bell "$a" E6 0.35
  bell "$b" B6 0.4
  mix "$out" "$a*0.5" "$b@0.09*0.5"
  finish tap_right "$out"
}

# A soft two-note "uh-oh", falling a minor third: a miss, never a scolding.
make_uh_oh() {
  local a b c out
  a=$(tmp) b=$(tmp) c=$(tmp) out=$(tmp)
  gen "$a" 0.2 triangle G4 -- fade q 0.03 -0 0.07
  gen "$b" 0.36 triangle 330:311 -- fade q 0.03 -0 0.26
  gen "$c" 0.58 sine G3 -- fade h 0.05 -0 0.3
  mix "$out" "$a*0.45" "$b@0.22*0.45" "$c*0.1"
  fx "$out" lowpass 1800
  finish uh_oh "$out"
}

make_sparkle() {
  local out
  out=$(tmp)
  sparkle "$out"
  finish sparkle "$out"
}

# star NUMBER NOTE...: a chime for one star of the win popup; later stars sit higher.
make_star() {
  local number=$1 parts=() out p note s
  shift
  out=$(tmp)
  for note in "$@"; do
    p=$(tmp)
    bell "$p" "$note" 0.9
    parts+=("$p*$(awk -v n=$# 'BEGIN { print 0.8 / n }')")
  done
  if ((number == 3)); then
    s=$(tmp)
    sparkle "$s"
    parts+=("$s@0.1*0.3")
  fi
  mix "$out" "${parts[@]}"
  fx "$out" pad 0 0.3 reverb 35 50 60
  fit "$out" 1.1
  finish "star_$number" "$out"
}

# arpeggio OUT STEP NOTE...: plucked notes STEP seconds apart, the last one left ringing.
arpeggio() {
  local out=$1 step=$2 parts=() i=0 p note
  shift 2
  for note in "$@"; do
    p=$(tmp)
    gen "$p" 0.45 pluck "$note" -- fade q 0.004 -0 0.2
    parts+=("$p@$(awk -v i=$i -v s="$step" 'BEGIN { print i * s }')*0.3")
    i=$((i + 1))
  done
  mix "$out" "${parts[@]}"
}

make_level_complete() {
  local run chord s out parts=() p note
  run=$(tmp) s=$(tmp) out=$(tmp) chord=$(tmp)
  arpeggio "$run" 0.11 C5 E5 G5
  for note in C5 E5 G5 C6; do
    p=$(tmp)
    bell "$p" "$note" 1.1
    parts+=("$p*0.25")
  done
  mix "$chord" "${parts[@]}"
  sparkle "$s"
  mix "$out" "$run*0.5" "$chord@0.33*0.45" "$s@0.38*0.25"
  fx "$out" reverb 30 50 60
  fit "$out" 1.5
  finish level_complete "$out"
}

make_tooth_complete() {
  local a b c s out
  a=$(tmp) b=$(tmp) c=$(tmp) s=$(tmp) out=$(tmp)
  bell "$a" G5 0.4
  bell "$b" C6 0.4
  bell "$c" E6 0.55
  sparkle "$s"
  mix "$out" "$a*0.3" "$b@0.07*0.3" "$c@0.14*0.3" "$s@0.12*0.2"
  fit "$out" 0.8
  finish tooth_complete "$out"
}

# The present reaches the patient: a quick rising "fwip", then a bright major chord.
make_reward() {
  local slide chord s out parts=() p note
  slide=$(tmp) chord=$(tmp) s=$(tmp) out=$(tmp)
  gen "$slide" 0.18 sine 300/900 -- fade q 0.01 -0 0.05
  for note in C6 E6 G6; do
    p=$(tmp)
    bell "$p" "$note" 0.8
    parts+=("$p*0.33")
  done
  mix "$chord" "${parts[@]}"
  sparkle "$s"
  mix "$out" "$slide*0.35" "$chord@0.16*0.45" "$s@0.2*0.2"
  fit "$out" 1.1
  finish reward "$out"
}

# A friendly two-tone trill, then a pause: one period of the ring tone is one second.
make_phone_ring() {
  local parts=() i p out
  out=$(tmp)
  for i in $(seq 0 19); do
    p=$(tmp)
    if ((i % 2)); then burst "$p" C6 0.0417; else burst "$p" E6 0.0417; fi
    parts+=("$p")
  done
  sox -R "${parts[@]}" -b 32 "$out"
  fx "$out" fade q 0.01 -0 0.08 pad 0 0.17
  fit "$out" 1.0
  finish phone_ring "$out"
}

# Comic crying: a buzzy, wobbling wail shaped into an open vowel. Cartoonish on purpose.
# cry_voice OUT SECONDS FROM TO VIBRATO-CENTS FADE-OUT
cry_voice() {
  wobble "$1" "$2" sawtooth "$3" "$4" 6 "$5" \
    lowpass 1900 equalizer 850 1.5q +6 equalizer 1250 2q +4 fade q 0.06 -0 "$6"
}

make_cry_1() {
  local out
  out=$(tmp)
  cry_voice "$out" 1.1 620 430 70 0.35
  fx "$out" tremolo 6 25
  finish cry_1 "$out"
}

make_cry_2() {
  local boo hoo out
  boo=$(tmp) hoo=$(tmp) out=$(tmp)
  cry_voice "$boo" 0.3 500 470 30 0.08
  cry_voice "$hoo" 0.6 440 360 90 0.3
  mix "$out" "$boo*0.5" "$hoo@0.36*0.5"
  fx "$out" lowpass 1400 equalizer 500 1q +4
  finish cry_2 "$out"
}

make_cry_3() {
  local parts=() i p wail out
  wail=$(tmp) out=$(tmp)
  for i in 0 1 2; do
    p=$(tmp)
    cry_voice "$p" 0.13 700 800 0 0.06
    parts+=("$p@$(awk -v i=$i 'BEGIN { print i * 0.17 }')*0.4")
  done
  cry_voice "$wail" 0.7 760 500 90 0.35
  mix "$out" "${parts[@]}" "$wail@0.55*0.4"
  finish cry_3 "$out"
}

# ---------------------------------------------------------------------------------------------
# Tools: playful whirs and buzzes, never real dental noise.

make_drill() {
  local body whine out
  body=$(tmp) whine=$(tmp) out=$(tmp)
  gen "$body" 1.0 square 200:280 -- lowpass 1400 tremolo 28 50
  gen "$whine" 1.0 sine 800/1000
  mix "$out" "$body*0.75" "$whine*0.25"
  fx "$out" fade q 0.06 -0 0.2
  finish drill "$out"
}

make_scraper() {
  local scratch tone out
  scratch=$(tmp) tone=$(tmp) out=$(tmp)
  gen "$scratch" 0.8 pinknoise -- bandpass 2800 1q tremolo 9 90
  gen "$tone" 0.8 triangle 1500 -- tremolo 9 90
  mix "$out" "$scratch*0.85" "$tone*0.15"
  fx "$out" lowpass 6000 fade q 0.03 -0 0.15
  finish scraper "$out"
}

make_brush() {
  local out
  out=$(tmp)
  gen "$out" 1.2 pinknoise -- highpass 1500 lowpass 6000 tremolo 4 100 fade q 0.05 -0 0.2
  finish brush "$out"
}

make_toothpaste() {
  local squish tone out
  squish=$(tmp) tone=$(tmp) out=$(tmp)
  gen "$squish" 0.5 brownnoise -- lowpass 900
  wobble "$tone" 0.5 sine 240 120 14 120
  mix "$out" "$squish*0.5" "$tone*0.5"
  fx "$out" fade q 0.02 -0 0.2
  finish toothpaste "$out"
}

make_suction() {
  local air gurgle out
  air=$(tmp) gurgle=$(tmp) out=$(tmp)
  gen "$air" 1.5 pinknoise -- bandpass 700 0.8q
  gen "$gurgle" 1.5 sine 300/520 -- tremolo 17 70
  mix "$out" "$air*0.55" "$gurgle*0.45"
  fx "$out" fade q 0.1 -0 0.3
  finish suction "$out"
}

make_uv_lamp() {
  local a b c shimmer out
  a=$(tmp) b=$(tmp) c=$(tmp) shimmer=$(tmp) out=$(tmp)
  gen "$a" 1.2 sine A3
  gen "$b" 1.2 sine E4
  gen "$c" 1.2 sine A4
  gen "$shimmer" 1.2 sine A6 -- tremolo 13 80
  mix "$out" "$a*0.45" "$b*0.27" "$c*0.2" "$shimmer*0.05"
  fx "$out" tremolo 7 30 fade h 0.25 -0 0.35
  finish uv_lamp "$out"
}

make_whitener() {
  local rise s out
  rise=$(tmp) s=$(tmp) out=$(tmp)
  gen "$rise" 1.0 sine 700/2100 -- tremolo 24 60 fade q 0.05 -0 0.3
  sparkle "$s"
  mix "$out" "$rise*0.5" "$s@0.15*0.5"
  fit "$out" 1.0
  finish whitener "$out"
}

make_syringe() {
  local spray bloop out
  spray=$(tmp) bloop=$(tmp) out=$(tmp)
  gen "$spray" 0.3 whitenoise -- bandpass 4500 0.8q fade q 0.01 -0 0.25
  gen "$bloop" 0.16 sine 350/900 -- fade q 0.01 -0 0.1
  mix "$out" "$spray*0.6" "$bloop@0.28*0.4"
  finish syringe "$out"
}

make_xray_scan() {
  local parts=() i p beeps hum out
  beeps=$(tmp) hum=$(tmp) out=$(tmp)
  for i in 0 1 2 3 4 5; do
    p=$(tmp)
    if ((i % 2)); then burst "$p" E6 0.09; else burst "$p" A5 0.09; fi
    parts+=("$p@$(awk -v i=$i 'BEGIN { print i * 0.15 }')*0.5")
  done
  mix "$beeps" "${parts[@]}"
  gen "$hum" 0.9 sine 110 -- tremolo 5 40
  mix "$out" "$beeps*0.85" "$hum*0.15"
  fx "$out" fade q 0.02 -0 0.05
  finish xray_scan "$out"
}

make_xray_found() {
  local a b out
  a=$(tmp) b=$(tmp) out=$(tmp)
  bell "$a" A6 0.5
  bell "$b" E7 0.5
  mix "$out" "$a*0.5" "$b@0.08*0.4"
  finish xray_found "$out"
}

# A tool snapping onto what it has found: a soft clunk, then a rising two-note chirp.
make_lock_on() {
  local clunk low high out
  clunk=$(tmp) low=$(tmp) high=$(tmp) out=$(tmp)
  gen "$clunk" 0.09 sine 220/90 -- fade q 0.003 -0 0.07
  ping "$low" C6 0.14
  ping "$high" G6 0.2
  mix "$out" "$clunk*0.6" "$low@0.05*0.4" "$high@0.14*0.45"
  finish lock_on "$out"
}

make_tweezers() {
  local plink pop out
  plink=$(tmp) pop=$(tmp) out=$(tmp)
  gen "$plink" 0.3 pluck G6 -- fade q 0.003 -0 0.15
  gen "$pop" 0.08 sine 400/1200 -- fade q 0.004 -0 0.06
  mix "$out" "$pop*0.4" "$plink@0.03*0.6"
  finish tweezers "$out"
}

make_shovel() {
  local scoop dirt out
  scoop=$(tmp) dirt=$(tmp) out=$(tmp)
  gen "$scoop" 0.22 sine 520/240 -- fade q 0.008 -0 0.12
  gen "$dirt" 0.15 brownnoise -- lowpass 600 fade q 0.01 -0 0.1
  mix "$out" "$scoop*0.6" "$dirt@0.05*0.4"
  finish shovel "$out"
}

# ---------------------------------------------------------------------------------------------
# Microbes, pus, braces, stickers, bad breath

make_microbe_squeak() {
  local up down out
  up=$(tmp) down=$(tmp) out=$(tmp)
  gen "$up" 0.08 triangle 1400:2300 -- fade q 0.008 -0 0.01
  gen "$down" 0.14 triangle 2300:1700 -- fade q 0.005 -0 0.1
  sox -R "$up" "$down" -b 32 "$out"
  finish microbe_squeak "$out"
}

make_microbe_fear() {
  local out
  out=$(tmp)
  wobble "$out" 0.6 triangle 1300 1900 14 150 fade q 0.02 -0 0.2
  finish microbe_fear "$out"
}

make_microbe_chase_won() {
  local run ring out
  run=$(tmp) ring=$(tmp) out=$(tmp)
  arpeggio "$run" 0.08 C6 E6 G6
  bell "$ring" C7 0.5
  mix "$out" "$run*0.6" "$ring@0.24*0.4"
  fit "$out" 0.8
  finish microbe_chase_won "$out"
}

make_microbe_miss() {
  local a b out
  a=$(tmp) b=$(tmp) out=$(tmp)
  gen "$a" 0.12 triangle 330:260 -- fade q 0.015 -0 0.06
  gen "$b" 0.16 triangle 260:200 -- fade q 0.015 -0 0.1
  mix "$out" "$a*0.5" "$b@0.14*0.5"
  fx "$out" lowpass 1500
  finish microbe_miss "$out"
}

make_microbe_gone() {
  local pop s out
  pop=$(tmp) s=$(tmp) out=$(tmp)
  gen "$pop" 0.14 sine 260/1100 -- fade q 0.006 -0 0.11
  sparkle "$s"
  mix "$out" "$pop*0.5" "$s@0.06*0.5"
  fit "$out" 0.75
  finish microbe_gone "$out"
}

make_pus_pulse() {
  local out
  out=$(tmp)
  gen "$out" 0.22 sine 200/330 -- fade q 0.02 -0 0.15
  finish pus_pulse "$out"
}

make_pus_search() {
  local sweeps=(260/330 330/400 290/360 370/440 310/380) parts=() i p out
  out=$(tmp)
  for i in "${!sweeps[@]}"; do
    p=$(tmp)
    gen "$p" 0.14 sine "${sweeps[$i]}" -- fade q 0.015 -0 0.1
    parts+=("$p@$(awk -v i="$i" 'BEGIN { print i * 0.18 }')*0.5")
  done
  mix "$out" "${parts[@]}"
  fx "$out" pad 0 0.1
  fit "$out" 1.0
  finish pus_search "$out"
}

make_braces() {
  local a b c out
  a=$(tmp) b=$(tmp) c=$(tmp) out=$(tmp)
  ping "$a" 2100 0.35
  ping "$b" 5300 0.25
  ping "$c" 3400 0.3
  mix "$out" "$a*0.5" "$b*0.2" "$c*0.3"
  finish braces "$out"
}

make_sticker() {
  local pop squeak out
  pop=$(tmp) squeak=$(tmp) out=$(tmp)
  gen "$pop" 0.12 sine 260/1000 -- fade q 0.006 -0 0.09
  gen "$squeak" 0.1 triangle 1800:2400 -- fade q 0.01 -0 0.07
  mix "$out" "$pop*0.55" "$squeak@0.09*0.45"
  finish sticker "$out"
}

make_spray() {
  local puff s out
  puff=$(tmp) s=$(tmp) out=$(tmp)
  gen "$puff" 0.5 whitenoise -- bandpass 3000 0.7q fade q 0.01 -0 0.35
  sparkle "$s"
  mix "$out" "$puff*0.7" "$s@0.1*0.3"
  fit "$out" 0.7
  finish spray "$out"
}

make_tongue_clean() {
  local a b tone swish out
  a=$(tmp) b=$(tmp) swish=$(tmp) out=$(tmp)
  gen "$a" 0.25 triangle 900:1500 -- fade q 0.02 -0 0.02
  gen "$b" 0.25 triangle 1500:1100 -- fade q 0.01 -0 0.15
  gen "$swish" 0.5 pinknoise -- highpass 2000 fade h 0.1 -0 0.2
  tone=$(tmp)
  sox -R "$a" "$b" -b 32 "$tone"
  mix "$out" "$tone*0.6" "$swish*0.4"
  finish tongue_clean "$out"
}

# ---------------------------------------------------------------------------------------------
# Music. A track is a list of tokens NOTES:BEATS, NOTES being MIDI numbers joined by "+" (a
# chord) or "r" (a rest). Note boundaries fall on exact samples, each note ends in silence before
# the next starts, and the loop is a whole number of beats, so it repeats without a seam.

declare -A NOTE_CACHE

# note OUT SAMPLES TIMBRE NOTES: one note or chord filling exactly SAMPLES samples.
note() {
  local out=$1 samples=$2 timbre=$3 notes=$4 key="$3 $2 $4"
  if [[ -n ${NOTE_CACHE[$key]:-} ]]; then
    cp "${NOTE_CACHE[$key]}" "$out"
    return
  fi
  if [[ $notes == r ]]; then
    silence "$out" "$samples"
  else
    local parts=() m p sound tail
    # Staccato timbres sound for part of the note and leave the rest silent; pads hold on to the
    # next chord, so the music never drops out between them.
    case $timbre in
      pad) sound=$samples ;;
      bass) sound=$((samples * 9 / 10)) ;;
      kick | shaker) sound=$((RATE / 10 < samples ? RATE / 10 : samples)) ;;
      *) sound=$((samples * 9 / 10)) ;;
    esac
    tail=$((samples - sound))
    local midis
    IFS=+ read -ra midis <<<"$notes"
    for m in "${midis[@]}"; do
      p=$(tmp)
      local pitch="%$((m - 69))"
      case $timbre in
        pluck) gen "$p" "${sound}s" pluck "$pitch" -- fade q 0.004 -0 0.06 ;;
        marimba) gen "$p" "${sound}s" sine "$pitch" -- fade h 0.004 -0 "${sound}s" ;;
        pad) gen "$p" "${sound}s" triangle "$pitch" -- lowpass 1800 fade h 0.06 -0 0.06 ;;
        bass) gen "$p" "${sound}s" triangle "$pitch" -- fade q 0.01 -0 0.06 ;;
        kick) gen "$p" "${sound}s" sine 150/45 -- fade q 0.003 -0 0.08 ;;
        shaker) gen "$p" "${sound}s" whitenoise -- highpass 6000 fade q 0.002 -0 0.09 ;;
      esac
      parts+=("$p")
    done
    mix "$out" "${parts[@]}"
    fx "$out" pad 0 "${tail}s"
  fi
  NOTE_CACHE[$key]=$(tmp)
  cp "$out" "${NOTE_CACHE[$key]}"
}

# track OUT BEAT-SAMPLES TIMBRE TOKEN...: the notes one after another.
track() {
  local out=$1 beat=$2 timbre=$3 token notes beats start=0 end files=() f position=0
  shift 3
  for token in "$@"; do
    notes=${token%%:*}
    beats=${token#*:}
    position=$(awk -v p="$position" -v b="$beats" 'BEGIN { print p + b }')
    end=$(awk -v p="$position" -v s="$beat" 'BEGIN { printf "%d", p * s + 0.5 }')
    f=$(tmp)
    note "$f" $((end - start)) "$timbre" "$notes"
    files+=("$f")
    start=$end
  done
  sox -R "${files[@]}" -b 32 "$out"
}

# repeat N TOKEN...: prints the tokens N times.
repeat() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do echo "$@"; done
}

# loop_music NAME BEAT-SAMPLES TRACK...: mixes the tracks (FILE*VOLUME), adds room, folds the
# reverb tail that runs past the loop end back onto the start, and writes data/audio/music/NAME.
loop_music() {
  local name=$1 beat=$2 mixed head tail length folded
  shift 2
  mixed=$(tmp) head=$(tmp) tail=$(tmp) folded=$(tmp)
  mix "$mixed" "$@"
  length=$(soxi -s "$mixed")
  fx "$mixed" highpass 25 pad 0 2 reverb 25 50 50
  sox -R "$mixed" -b 32 "$head" trim 0 "${length}s"
  sox -R "$mixed" -b 32 "$tail" trim "${length}s"
  mix "$folded" "$head*1" "$tail*1"
  normalise "$folded" "$MUSIC/$name.wav" "$MUSIC_RMS_DB" "$MUSIC_PEAK_DB"
  echo "$name: $((length / beat)) beats, $(soxi -D "$MUSIC/$name.wav") s"
}

# Reception: C major, 120 beats per minute, 12 bars (48 beats, 24 s). Bouncy bass, off-beat
# plucked chords, a soft kick and shaker, a plucked tune.
make_reception_music() {
  local beat=$((RATE / 2)) melody chords bass kick shaker
  melody=$(tmp) chords=$(tmp) bass=$(tmp) kick=$(tmp) shaker=$(tmp)
  local C=60+64+67 Am=57+60+64 F=57+60+65 G=59+62+67 Em=59+64+67 Dm=57+62+65
  # The token lists below are split into words on purpose.
  # shellcheck disable=SC2046,SC2086
  {
    track "$melody" "$beat" pluck \
      72:0.5 76:0.5 79:1 76:0.5 79:0.5 84:1 \
      81:1 79:0.5 76:0.5 72:2 \
      77:0.5 81:0.5 84:1 81:0.5 77:0.5 72:1 \
      79:0.5 81:0.5 83:1 74:1 r:1 \
      72:0.5 76:0.5 79:1 84:0.5 83:0.5 84:1 \
      88:1 84:0.5 81:0.5 76:2 \
      77:0.5 76:0.5 77:0.5 81:0.5 84:1 81:1 \
      79:1 83:1 86:1 r:1 \
      81:1.5 79:0.5 77:1 72:1 \
      74:1.5 76:0.5 79:2 \
      76:0.5 79:0.5 83:1 81:0.5 76:0.5 72:1 \
      74:0.5 77:0.5 81:1 79:1 r:1
    track "$chords" "$beat" pluck \
      $(for c in $C $Am $F $G $C $Am $F $G $F $G; do repeat 4 r:0.5 $c:0.5; done) \
      $(repeat 2 r:0.5 $Em:0.5) $(repeat 2 r:0.5 $Am:0.5) \
      $(repeat 2 r:0.5 $Dm:0.5) $(repeat 2 r:0.5 $G:0.5)
    track "$bass" "$beat" bass \
      $(for r in 48 45 41 43 48 45 41 43 41 43; do echo $r:1 $((r + 7)):1 $((r + 12)):1 $((r + 7)):1; done) \
      40:1 47:1 45:1 52:1 38:1 45:1 43:1 50:1
    track "$kick" "$beat" kick $(repeat 24 1:1 r:1)
    track "$shaker" "$beat" shaker $(repeat 96 r:0.25 1:0.25)
  }
  loop_music reception "$beat" "$melody*0.42" "$chords*0.22" "$bass*0.26" "$kick*0.18" "$shaker*0.04"
}

# Office: F major, 90 beats per minute, 8 bars (32 beats, 21.3 s). Calm pads, a gentle bass and
# a marimba-like tune.
make_office_music() {
  local beat=$((RATE * 2 / 3)) melody pads bass shaker
  melody=$(tmp) pads=$(tmp) bass=$(tmp) shaker=$(tmp)
  # The token lists below are split into words on purpose.
  # shellcheck disable=SC2046
  {
    track "$melody" "$beat" marimba \
      77:1 81:1 84:1.5 81:0.5 \
      86:1 84:1 81:2 \
      82:1 81:0.5 79:0.5 77:1 74:1 \
      76:1 79:1 84:2 \
      81:1 84:1 88:1.5 86:0.5 \
      84:1 81:1 77:2 \
      79:0.5 81:0.5 82:1 86:1 84:1 \
      82:1 81:0.5 79:0.5 76:2
    track "$pads" "$beat" pad \
      57+60+65:4 57+62+65:4 58+62+65:4 55+60+64:4 57+60+64:4 57+62+65:4 55+58+62:4 55+60+64:4
    track "$bass" "$beat" bass \
      41:2 48:2 50:2 45:2 46:2 41:2 48:2 43:2 45:2 52:2 50:2 45:2 43:2 50:2 48:2 43:2
    track "$shaker" "$beat" shaker $(repeat 32 r:0.5 1:0.5)
  }
  loop_music office "$beat" "$melody*0.45" "$pads*0.45" "$bass*0.3" "$shaker*0.05"
}

# ---------------------------------------------------------------------------------------------

rm -rf "$SFX" "$MUSIC"
mkdir -p "$SFX" "$MUSIC"

make_click
make_pop
make_boing
whoosh popup_open 0.35 1800 400/1200 0.2 0.15
whoosh popup_close 0.35 900 1000/350 0.1 0.25
whoosh whoosh 0.5 1300 500/900 0.22 0.28
make_tap_right
make_uh_oh
make_sparkle
make_star 1 C6
make_star 2 E6
make_star 3 G6 C7
make_level_complete
make_tooth_complete
make_reward
make_phone_ring
make_cry_1
make_cry_2
make_cry_3

make_drill
make_scraper
make_brush
make_toothpaste
make_suction
make_uv_lamp
make_whitener
make_syringe
make_xray_scan
make_xray_found
make_lock_on
make_tweezers
make_shovel

make_microbe_squeak
make_microbe_fear
make_microbe_chase_won
make_microbe_miss
make_microbe_gone
make_pus_pulse
make_pus_search
make_braces
make_sticker
make_spray
make_tongue_clean

make_reception_music
make_office_music

echo "made $(find "$SFX" -name '*.wav' | wc -l) effects and $(find "$MUSIC" -name '*.wav' | wc -l) music loops"
