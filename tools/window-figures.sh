#!/bin/bash
# Measures the game's window side by side with a bare Qt window that this script
# builds, in one run, on a private X server (Xvfb, with openbox when installed so
# that maximising works as on a desktop):
#
#   start -> first paint   first flush of the whole window to the X server
#   start -> last paint    last flush before the start-up goes quiet
#   idle                   context switches (all threads) and CPU over 10 s
#   resize                 CPU per step of a sweep of window sizes, 400 x 300 to
#                          1900 x 1050 and back
#   resize at full size    CPU per step between 1900 x 1050 and 1850 x 1025, where
#                          the backing store need not grow
#   memory                 resident set after the start, peak after the sweep,
#                          resident set 3 s after shrinking back to the start's size
#
# The paint times come from Qt's own repaint log (qt.widgets.painting), which
# both programs have; the start is taken just before the program is started.
# Every figure is the median of the runs (5 unless RUNS says otherwise).
#
#   tools/window-figures.sh [path/to/zantrel]   (default: build/release/src/app/zantrel)
set -euo pipefail

SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
GAME="$(realpath "${1:-$SOURCE_DIR/build/release/src/app/zantrel}")"
RUNS="${RUNS:-5}"
IDLE_SECONDS=10

for tool in Xvfb xdotool g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$GAME" ] || { echo "no game at $GAME (build the release preset first)" >&2; exit 1; }

WORK="$(mktemp -d)"
XVFB_PID=""
WM_PID=""
cleanup() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The yardstick: an empty top-level widget, maximised as the game starts on a
# first start, or at the game's first-start normal size when asked for "normal".
cat >"$WORK/bare.cpp" <<'EOF'
#include <QApplication>
#include <QWidget>
#include <cstring>
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(400, 320);
    if (argc > 1 && std::strcmp(argv[1], "normal") == 0)
        window.show();
    else
        window.showMaximized();
    return application.exec();
}
EOF
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$WORK/bare" "$WORK/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$WORK/display")"
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    sleep 0.5
fi

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/runtime"
export SDL_AUDIODRIVER=dummy
# No session bus here: without this, D-Bus clients in both programs would try to
# launch one at start.
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

now_ms() { date +%s%3N; }

# Sum over all threads of a process.
context_switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 } END { print s + 0 }'
}
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
}
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' /proc/"$1"/status; }

# Waits until the file has not grown for a second (at most 6 s).
wait_quiet() {
    local last=-1 size quiet=0 waited=0
    while [ $quiet -lt 10 ] && [ $waited -lt 60 ]; do
        sleep 0.1
        size=$(stat -c %s "$1")
        if [ "$size" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
        last=$size
        waited=$((waited + 1))
    done
}

window_of() {
    local id="" tries=0
    while [ -z "$id" ] && [ $tries -lt 50 ]; do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -1 || true)
        [ -z "$id" ] && sleep 0.1
        tries=$((tries + 1))
    done
    echo "$id"
}

# A fresh game folder for every start, as a new player's; "normal" clears the
# option Start Maximised (all other options on), so that the window can be sized.
game_folder() {
    rm -rf "$WORK/game" "$XDG_CONFIG_HOME"
    mkdir -p "$WORK/game"
    cp "$SOURCE_DIR/data/gsdata.sav" "$WORK/game/"
    if [ "${1:-}" = normal ]; then
        # The game's settings are named after its executable.
        mkdir -p "$XDG_CONFIG_HOME/Corvana Zantrel"
        printf '[Config]\nPrefFlags=31\n' >"$XDG_CONFIG_HOME/Corvana Zantrel/$(basename "$GAME").conf"
    fi
    echo "$WORK/game"
}

# start-up: prints "first_ms last_ms"
measure_start() {
    local program="$1" log="$WORK/paint.log" start pid
    local folder
    folder=$(game_folder)
    start=$(now_ms)
    local arguments=(--folder "$folder")
    [ "$program" = "$GAME" ] || arguments=()
    (cd "$folder" && QT_LOGGING_RULES="qt.widgets.painting=true" \
        QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}" exec "$program" "${arguments[@]}" >"$log" 2>&1) &
    pid=$!
    wait_quiet "$log"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local first last
    first=$(grep -m1 'Flushing top level' "$log" | cut -d' ' -f1)
    last=$(grep 'Flushing top level' "$log" | tail -1 | cut -d' ' -f1)
    echo "$(($(date -ud "$first" +%s%3N) - start)) $(($(date -ud "$last" +%s%3N) - start))"
}

# idle, resize and memory: prints
# "switches idle_cpu_ms resize_cpu_us large_resize_cpu_us start_mb peak_mb shrunk_mb"
measure_running() {
    local program="$1" pid window folder
    folder=$(game_folder normal)
    # The bare window is told to start normal; the game reads its option instead.
    local arguments=(normal)
    [ "$program" = "$GAME" ] && arguments=(--folder "$folder")
    (cd "$folder" && exec "$program" "${arguments[@]}" >/dev/null 2>&1) &
    pid=$!
    window=$(window_of "$pid")
    sleep 2
    local rss_start switches0 cpu0 switches1 cpu1
    rss_start=$(status_kb "$pid" VmRSS)
    local start_width start_height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    start_width=$WIDTH
    start_height=$HEIGHT
    switches0=$(context_switches "$pid")
    cpu0=$(cpu_ns "$pid")
    sleep "$IDLE_SECONDS"
    switches1=$(context_switches "$pid")
    cpu1=$(cpu_ns "$pid")

    local steps=0 cpu_sweep0 cpu_sweep1 w h
    cpu_sweep0=$(cpu_ns "$pid")
    for pass in up down; do
        for i in $(seq 0 30); do
            [ "$pass" = up ] && k=$i || k=$((30 - i))
            w=$((400 + k * 50))
            h=$((300 + k * 25))
            xdotool windowsize "$window" "$w" "$h"
            sleep 0.03
            steps=$((steps + 1))
        done
    done
    sleep 0.5
    cpu_sweep1=$(cpu_ns "$pid")
    local large_steps=0 cpu_large0 cpu_large1
    xdotool windowsize "$window" 1900 1050
    sleep 0.5
    cpu_large0=$(cpu_ns "$pid")
    for _ in $(seq 30); do
        for size in 1850x1025 1900x1050; do
            xdotool windowsize "$window" "${size%x*}" "${size#*x}"
            sleep 0.03
            large_steps=$((large_steps + 1))
        done
    done
    sleep 0.5
    cpu_large1=$(cpu_ns "$pid")
    local peak
    peak=$(status_kb "$pid" VmHWM)
    xdotool windowsize "$window" "$start_width" "$start_height"
    sleep 3
    local rss_shrunk
    rss_shrunk=$(status_kb "$pid" VmRSS)
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$((switches1 - switches0)) $(((cpu1 - cpu0) / 1000000)) $(((cpu_sweep1 - cpu_sweep0) / steps / 1000))" \
        "$(((cpu_large1 - cpu_large0) / large_steps / 1000))" \
        "$((rss_start / 1024)) $((peak / 1024)) $((rss_shrunk / 1024))"
}

median() { tr ' ' '\n' | awk 'NF' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A figures
for run in $(seq 1 "$RUNS"); do
    for who in game bare; do
        program="$GAME"
        [ "$who" = bare ] && program="$WORK/bare"
        read -r first last < <(measure_start "$program")
        read -r switches idle resize large rss peak shrunk < <(measure_running "$program")
        for key in first last switches idle resize large rss peak shrunk; do
            figures[$who.$key]+="${!key} "
        done
        echo "run $run $who: first $first ms, last $last ms, idle $switches switches $idle ms," \
            "resize $resize us/step, at full size $large us/step, memory $rss / $peak / $shrunk MB" >&2
    done
done

printf '\n%-40s %10s %10s\n' "median of $RUNS runs" zantrel "bare Qt"
row() {
    printf '%-40s %10s %10s\n' "$1" "$(echo "${figures[game.$2]}" | median)" "$(echo "${figures[bare.$2]}" | median)"
}
row "start -> first paint (ms)" first
row "start -> last paint of the start (ms)" last
row "idle: context switches in ${IDLE_SECONDS} s" switches
row "idle: CPU in ${IDLE_SECONDS} s (ms)" idle
row "CPU per resize step (us)" resize
row "CPU per resize step at full size (us)" large
row "resident after start (MB)" rss
row "peak after the resize sweep (MB)" peak
row "resident 3 s after shrinking back (MB)" shrunk
