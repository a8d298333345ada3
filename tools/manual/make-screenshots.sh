#!/bin/sh
# Makes the manual's pictures (data/manual/*.png) and the high-density
# screenshot (docs/hidpi-screenshot.png) from the real game under Xvfb, so
# that they can be made again whenever the game's look changes:
#
#   tools/manual/make-screenshots.sh [BUILD-DIR]     (default build/release)
#
# The games shown are zantrel-sim scenarios beside this script, saved as
# "gsd.sav" and resumed by the game.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
SOURCE="$(cd "$HERE/../.." && pwd)"
BUILD="$(cd "${1:-$SOURCE/build/release}" && pwd)"
GAME="$BUILD/src/app/zantrel"
SIM="$BUILD/tools/zantrel-sim"
[ -x "$GAME" ] && [ -x "$SIM" ] || {
    echo "build zantrel and zantrel-sim in $BUILD first" >&2
    exit 1
}

WORK="$(mktemp -d "${TMPDIR:-/tmp}/zantrel-shots-XXXXXX")"
XVFB=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB=$!
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts the game on the state a scenario ends in, at a device pixel ratio;
# sets WINDOW.
start_game() {
    scenario="$1"
    ratio="$2"
    folder="$WORK/game-$(basename "$scenario" .scn)-$ratio"
    home="$folder-home"
    mkdir -p "$folder" "$home/.config/Corvana Zantrel"
    # Every option on but Start Maximised: without a window manager the window
    # keeps its first-start size.
    printf '[Config]\nPrefFlags=31\n' >"$home/.config/Corvana Zantrel/zantrel.conf"
    cp "$SOURCE/data/gsdata.sav" "$folder/"
    { cat "$scenario"; echo "save $folder/gsd.sav"; } >"$WORK/scenario.scn"
    "$SIM" "$WORK/scenario.scn" >/dev/null
    (cd "$folder" && HOME="$home" QT_SCALE_FACTOR="$ratio" exec "$GAME" 2>/dev/null) &
    GAME_PID=$!
    WINDOW="$(xdotool search --sync --onlyvisible --name '^Zantrel')"
    sleep 2 # let it paint
}

stop_game() {
    kill "$GAME_PID"
    wait "$GAME_PID" || true
    GAME_PID=""
}

shoot() {
    import -window "$WINDOW" "$1"
}

# Finds the board and the head of the queue in a picture of the window at
# its first-start size: the board by its grid's grey outline (the one long
# grey line in the left part), the head slot by the light grey bottom edge of
# its frame (the one long line of that colour on the right). Sets BOARD_LEFT,
# BOARD_TOP, CELL, SLOT_X and SLOT_Y.
find_board() {
    convert "$1" txt:- | awk -F'[,: ]+' '
        /#606060/ && $1 < 280 { y = $2; grey[y]++; if (!(y in left) || $1 < left[y]) left[y] = $1; if ($1 > right[y]) right[y] = $1 }
        /#C0C0C0/ && $1 >= 280 { y = $2; light[y]++; if (!(y in sleft) || $1 < sleft[y]) sleft[y] = $1; if ($1 > sright[y]) sright[y] = $1 }
        END {
            for (y = 0; y < 2000; y++) if (grey[y] > 100) { top = y; break }
            for (y = 0; y < 2000; y++) if (light[y] > 30) { bottom = y; break }
            half = (sright[bottom] - sleft[bottom]) / 2
            printf "BOARD_LEFT=%d BOARD_TOP=%d CELL=%d SLOT_X=%d SLOT_Y=%d\n", left[top], top,
                   (right[top] - left[top] + 1) / 10, sleft[bottom] + half, bottom - half
        }' >"$WORK/board"
    . "$WORK/board"
}

mkdir -p "$SOURCE/data/manual"

start_game "$HERE/game.scn" 1
shoot "$SOURCE/data/manual/game.png"
stop_game

# The worked example: the piece taken and held over its place, then dropped.
start_game "$HERE/worked-example.scn" 1
shoot "$WORK/window.png"
find_board "$WORK/window.png"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
xdotool mousemove $((X + SLOT_X)) $((Y + SLOT_Y)) click 1
sleep 0.5
target_x=$((X + BOARD_LEFT + 5 * CELL + CELL / 2))
target_y=$((Y + BOARD_TOP + 4 * CELL + CELL / 2))
xdotool mousemove "$target_x" "$target_y"
sleep 1
shoot "$SOURCE/data/manual/move-held.png"
xdotool click 1
sleep 0.3 # the cleared cells are fading
shoot "$SOURCE/data/manual/move-fading.png"
sleep 2.5 # faded, and the score has counted up
shoot "$SOURCE/data/manual/move-cleared.png"
stop_game

start_game "$HERE/game.scn" 2
shoot "$SOURCE/docs/hidpi-screenshot.png"
stop_game
echo "made data/manual/*.png and docs/hidpi-screenshot.png"
