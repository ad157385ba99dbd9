#!/usr/bin/env bash
# Plays operation kinds by hand, as a child would: the game in a window on a virtual display, the
# pointer moved with xdotool onto each dirty spot and rubbed there, screenshots along the way.
# A developer tool: look at the pictures (the tool's tip on the spot, the spots gone, the present's
# hand hint) to judge the result.
#
#   bash tools/handcheck.sh [KIND...]     # default: every kind with a level asset
#
# OUT (default /tmp/handcheck) receives <Kind>-<moment>.png and <Kind>.log. With RECORD=DIR each
# session is also recorded to DIR/<Kind>.drec (replay it with build/dentist --headless --replay)
# and its last frame written to OUT/<Kind>-last.png. With DISPLAY unset a
# private Xvfb is started on :77 (DISPLAY_NUMBER) and stopped at the end. Needs xdotool, Xvfb and
# ImageMagick's import; the game is build/dentist (DENTIST).
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=${OUT:-/tmp/handcheck}
DENTIST=${DENTIST:-build/dentist}
RECORD=${RECORD:-}
mkdir -p "$OUT" ${RECORD:+"$RECORD"}

xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=":${DISPLAY_NUMBER:-77}"
    Xvfb "$DISPLAY" -screen 0 1280x720x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
fi
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The window is 1280 x 720: a world unit is 66.7 px, the screen's centre is world (0, 0).
MOUTH="640 388"
PRESENTS="440 625"   # the left present

kind_name=
shot() { import -window root "$OUT/$kind_name-$1.png"; }
# The finger: down on a point, a glide to a point (held), rubbing around a point for some seconds.
take() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3; }
go() {
    local x0 y0 i
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    x0=$X y0=$Y
    for i in $(seq 1 12); do
        xdotool mousemove $((x0 + ($1 - x0) * i / 12)) $((y0 + ($2 - y0) * i / 12))
        sleep 0.03
    done
    sleep 0.2
}
rub() {
    local end
    end=$(($(date +%s%N) + ${3%.*} * 1000000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        xdotool mousemove $(($1 - 14)) $(($2 + 4)); sleep 0.08
        xdotool mousemove $(($1 + 14)) $(($2 - 4)); sleep 0.08
    done
    xdotool mousemove "$1" "$2"
}
drop() { xdotool mouseup 1; sleep 0.6; }
tap() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
# Each dirty spot in turn: the tool taken once, rubbed on every spot, a picture on the first.
clean() {
    local seconds=$1 first=1
    shift
    take 1147 527
    while [ $# -ge 2 ]; do
        go "$1" "$2"
        rub "$1" "$2" "$seconds"
        if [ $first = 1 ]; then shot rubbing; first=0; fi
        shift 2
    done
    drop
}

play_kind() {
    case "$1" in
        ToothStoneMechanic) clean 3 556 326 724 326 779 445 501 445 ;;
        ToothPasteMechanic) clean 2 612 330 668 330 668 446 612 446 ;;
        ToothBrushMechanic) clean 4 501 338 668 330 779 439 612 446 ;;
        RemoveCariesMechanic) clean 3 612 330 723 444 557 444 ;;
        UVLampMechanic) clean 3 612 330 723 444 557 444 ;;
        TongueCleaningMechanic) clean 5 640 388 ;;
        WhitenerMechanic) clean 3 640 388 ;;
        RemoveBadSmellMechanic) clean 4 640 388 ;;
        SalivaEjector) clean 5 640 401 ;;
        XrayShowelMechanic) clean 6 559 362 ;;
        XRayMechanic) clean 4 556 330 ;;  # the lion's X-ray tooth
        TwezzerForSpites)
            # Each spike: the tip on it grips it, the finger carries it to the tray at the left.
            take 1147 533
            for spike in "531 349" "705 344" "585 430" "760 424"; do
                go $spike
                sleep 0.3
                go 300 560
                sleep 0.5
            done
            shot carried
            drop ;;
        ShowelMechanic)
            # A load of cement from the pot for each hole.
            take 1147 527
            for hole in "612 330" "723 444" "557 444"; do
                go 180 533; rub 180 533 2; go $hole; rub $hole 3; shot filling
            done
            drop ;;
        RemoveMicrobesMechanic1)
            # The chase on the tongue, then taps on the wandering deep-mouth microbes.
            take 1147 520; go 687 411; rub 687 411 8; shot chasing; drop; sleep 2; shot deep-mouth
            for round in 1 2 3 4; do
                for m in 570,370 640,360 710,375 620,410 660,415 590,395 700,400; do tap ${m/,/ }; done
            done ;;
        RemovePusMechanic)
            # The search at the throat, the close-up's pus point, the antiseptic, the syringe.
            take 1147 580; go 640 388; rub 640 388 3; drop; sleep 2; shot close-up
            take 1147 580; go 463 299; rub 463 299 3; drop; sleep 2; shot syringe-view
            take 1147 527; go 640 400; rub 640 400 4; drop; sleep 2; shot syringe
            take 1147 620; go 640 407; rub 640 407 4; drop ;;
        SetBracesMechanic)
            # A brace from the box onto each ring (the box fills up again), from below the row: a
            # brace fits on the first ring it crosses.
            for x in 501 557 612 668 723 779; do
                take 1040 623; go $x 440; go $x 335; shot placing; drop
            done ;;
        StickersMechanic)
            # A different sticker from the sheet onto each marked tooth, from below the row.
            local pieces=("1070 533" "1133 533" "1196 533" "1070 597") teeth=(501 612 668 779) i
            for i in 0 1 2 3; do
                take ${pieces[$i]}; go ${teeth[$i]} 440; go ${teeth[$i]} 334; shot placing; drop
            done ;;
        *) echo "no hand play for $1" ;;
    esac
}

kinds=("$@")
if [ ${#kinds[@]} -eq 0 ]; then
    for f in data/config/Levels/*.json; do
        k=$(basename "$f" .json)
        case "$k" in Level_*) ;; *) kinds+=("$k") ;; esac
    done
fi

for kind_name in "${kinds[@]}"; do
    save=$(mktemp -d)
    recording=()
    if [ -n "$RECORD" ]; then recording=(--record "$RECORD/$kind_name.drec" --screenshot "$OUT/$kind_name-last.png"); fi
    "$DENTIST" --level "$kind_name" --save-dir "$save" --window 1280x720 --mute --seed 1 "${recording[@]}" \
        >"$OUT/$kind_name.log" 2>&1 &
    game_pid=$!
    sleep 3
    tap 640 460      # the privacy screen's Accept
    sleep 4
    tap 1130 560     # "Come in!"
    sleep 7          # the walk in and the mouth opening
    shot start
    play_kind "$kind_name"
    sleep 3
    shot done
    sleep 3.5        # idle: the present's hand hint travels to the patient
    for i in 1 2 3; do shot present-hint-$i; sleep 0.6; done
    take $PRESENTS; go $MOUTH; drop
    sleep 2
    shot given
    kill "$game_pid" 2>/dev/null || true  # the game ends its run: the recording is written
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    if [ -n "$RECORD" ]; then
        cp "$save/prefs.json" "$OUT/$kind_name-prefs.json"
        cp "$save/analytics.jsonl" "$OUT/$kind_name-analytics.jsonl" 2>/dev/null || true
    fi
    rm -rf "$save"
    echo "$kind_name: pictures in $OUT/$kind_name-*.png"
done
