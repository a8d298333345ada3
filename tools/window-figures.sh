#!/bin/bash
# Measures the game's window side by side with a bare Qt window that this script
# builds (a menu bar and a push button, the floor of a window with controls), and
# with the GTK puzzle collection's Net when it is installed, in one run, on a
# private X server (Xvfb, with openbox when installed so that maximising works as
# on a desktop). A second game (an earlier build) may be measured in the same run.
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
#   pointer motion         CPU per pointer move over the board at 1900 x 1050, with
#                          a piece held and with none (the game's own floor; the
#                          bare window's for comparison), and the X server's
#   take, drop, undo       CPU per click, after a first move has loaded the audio
#                          module: of the window's thread in the first 50 ms (the
#                          click alone) and in 1 s (with its animations), and of
#                          the whole process in 1 s (its sounds too)
#   quiet after play       wake-ups (context switches, all threads) in the 30 s
#                          from 5 s after the last click, and the threads left
#   music                  wake-ups per second and CPU with a song playing
#
# The paint times come from Qt's own repaint log (qt.widgets.painting), which
# both programs have; the start is taken just before the program is started.
# Every figure is the median of the runs (5 unless RUNS says otherwise).
#
#   tools/window-figures.sh [path/to/zantrel [path/to/earlier/zantrel]]
#       (default: build/release/src/app/zantrel; EARLIER=path works too)
#   RUNS=3 PARTS="running play" tools/window-figures.sh   (a part of the figures)
set -euo pipefail

SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
GAME="$(realpath "${1:-$SOURCE_DIR/build/release/src/app/zantrel}")"
EARLIER="${2:-${EARLIER:-}}"
[ -n "$EARLIER" ] && EARLIER="$(realpath "$EARLIER")"
NET="${NET:-$(command -v net || command -v sgt-net || echo /usr/games/net)}"
[ -x "$NET" ] || NET=""
RUNS="${RUNS:-5}"
# The parts measured, any of: start running play quiet music (quiet: after play).
PARTS="${PARTS:-start running play quiet music}"
part() { [[ " $PARTS " == *" $1 "* ]]; }
IDLE_SECONDS=10

for tool in Xvfb xdotool xwininfo g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$GAME" ] || { echo "no game at $GAME (build the release preset first)" >&2; exit 1; }
[ -z "$EARLIER" ] || [ -x "$EARLIER" ] || { echo "no earlier game at $EARLIER" >&2; exit 1; }

WORK="$(mktemp -d)"
XVFB_PID=""
WM_PID=""
cleanup() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The yardstick: a window with a menu bar and a push button (as wide as the
# game's New button, one sixth of the window, and as tall as its strip) over an
# empty client, maximised as the game starts on a first start, or at the game's
# first-start normal size when asked for "normal".
cat >"$WORK/bare.cpp" <<'EOF'
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>
#include <cstring>
class Client : public QWidget {
  public:
    Client() : button(QStringLiteral("New"), this) {}
  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        button.setGeometry(0, 0, event->size().width() / 6, 30);
    }
  private:
    QPushButton button;
};
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"));
    game->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new Client);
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
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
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
    local arguments=()
    [ "$program" = "$GAME" ] || [ "$program" = "$EARLIER" ] && arguments=(--folder "$folder")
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
    [ "$program" = "$GAME" ] || [ "$program" = "$EARLIER" ] && arguments=(--folder "$folder")
    [ "$program" = "$NET" ] && arguments=()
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

# Context switches of all threads over the given seconds, counting threads that
# start or end meanwhile (looked at every 50 ms; a thread that ends loses what it
# did since the last look): each switch is a wake-up of the process.
wakeups_over() {
    local pid="$1" end task count total=0
    declare -A first=() latest=()
    thread_counts() {
        for task in /proc/"$pid"/task/*; do
            awk -v t="${task##*/}" '/^(voluntary|nonvoluntary)_ctxt_switches/ { s += $2 }
                END { if (NR) print t, s + 0 }' "$task/status" 2>/dev/null || true
        done
    }
    while read -r task count; do first[$task]=$count; latest[$task]=$count; done < <(thread_counts)
    end=$(($(date +%s%N) + $2 * 1000000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        sleep 0.05
        while read -r task count; do
            [ -n "${first[$task]:-}" ] || first[$task]=0
            latest[$task]=$count
        done < <(thread_counts)
    done
    for task in "${!latest[@]}"; do total=$((total + latest[$task] - first[$task])); done
    echo "$total"
}

# The main thread's CPU (the window's), in ns.
window_cpu_ns() { awk '{ print $1 }' /proc/"$1"/task/"$1"/schedstat 2>/dev/null || echo 0; }
threads_of() { ls /proc/"$1"/task 2>/dev/null | wc -l; }

# Where the board view puts things in a client of W x H at (X, Y), as its
# layout does, the menu bar taken as MENU_BAR_HEIGHT pixels: prints the centre
# of the first queue slot, the centre of the board and the centre of the Undo
# button.
game_points() {
    awk -v X="$1" -v Y="$2" -v W="$3" -v H="$4" -v mb="${MENU_BAR_HEIGHT:-19}" 'BEGIN {
        vy = Y + mb + 30; w = W; h = H - mb - 30
        m = h < int(w * 0.6666666666666666) ? h : int(w * 0.6666666666666666)
        s = int((10 * m + 6) / 12); t = int(s * 1.5 + 0.5)
        left = int((w - t) / 2); top = int((h - s) / 2)
        pw = w - 2 * left; ph = h - 2 * top
        border = s / 35 > 7 ? int(s / 35) : 7
        margin = int((border + 1) / 2) > 4 ? int((border + 1) / 2) : 4
        n = 4; d = 5 * n + int((5 * n - 5) / 3)
        slotCell = int((int(d / 2) + ph - 2 * margin * n) / d)
        x0 = left + int(4 * pw / 5)
        u = int((W + 6) / 12)
        printf "%d %d %d %d %d %d\n", X + x0 + 2.5 * slotCell, vy + top + margin + 2.5 * slotCell,
            X + left + border + (ph - 2 * border) / 2, vy + top + ph / 2, X + 3 * u, Y + mb + 15
    }'
}

# The pointer's path over the board: MOVES moves of a few pixels around (x, y).
MOVES=200
motion_path() {
    local i
    for i in $(seq 0 $((MOVES - 1))); do
        printf 'mousemove %d %d sleep 0.004 ' $(($1 - 90 + (i * 7) % 180)) $(($2 - 60 + (i * 3) % 120))
    done
}

# CPU per pointer move (ns) of the process and of the X server: prints "game_ns server_ns".
measure_motion() {
    local pid="$1" cpu0 cpu1 x0 x1
    # shellcheck disable=SC2046
    xdotool mousemove "$2" "$3"
    sleep 0.3
    cpu0=$(cpu_ns "$pid")
    x0=$(cpu_ns "$XVFB_PID")
    # shellcheck disable=SC2046
    xdotool $(motion_path "$2" "$3")
    sleep 0.3
    cpu1=$(cpu_ns "$pid")
    x1=$(cpu_ns "$XVFB_PID")
    echo "$(((cpu1 - cpu0) / MOVES)) $(((x1 - x0) / MOVES))"
}

# One click at (x, y) after the pointer has rested there: prints the CPU (ns) of
# the window's thread in the first 50 ms (the click alone: an animation's first
# frame comes 100 ms after it), of the window's thread and of the whole process
# until the click's animations and sounds are over (1 s).
measure_click() {
    local pid="$1" w0 w1 w2 c0 c1
    xdotool mousemove "$2" "$3"
    sleep 0.3
    w0=$(window_cpu_ns "$pid")
    c0=$(cpu_ns "$pid")
    xdotool click 1
    sleep 0.05
    w1=$(window_cpu_ns "$pid")
    sleep 0.95
    w2=$(window_cpu_ns "$pid")
    c1=$(cpu_ns "$pid")
    echo "$((w1 - w0)) $((w2 - w0)) $((c1 - c0))"
}

# Play at 1900 x 1050 in a new game: prints "still_us held_us server_still_us
# server_held_us", then for the take, the drop and the undo "click_us window_us
# all_us", then "quiet_switches threads" (medians of three moves); the bare
# window gives the pointer's motion over its client only.
measure_play() {
    local program="$1" pid window folder
    folder=$(game_folder normal)
    local arguments=(normal)
    [ "$program" = "$GAME" ] || [ "$program" = "$EARLIER" ] && arguments=(--folder "$folder")
    (cd "$folder" && exec "$program" "${arguments[@]}" >/dev/null 2>&1) &
    pid=$!
    window=$(window_of "$pid")
    sleep 1
    xdotool windowsize "$window" 1900 1050
    sleep 1
    # xwininfo, not xdotool: under a reparenting window manager xdotool adds the
    # frame's offset twice.
    local X Y WIDTH HEIGHT
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }')
    local sx sy bx by ux uy
    read -r sx sy bx by ux uy < <(game_points "$X" "$Y" "$WIDTH" "$HEIGHT")
    local still=() held=() xstill=() xheld=() takeclick=() take=() takeall=() dropclick=() drop=() dropall=()
    local undoclick=() undo=() undoall=() quiet=- threads=- a b c
    if [ "$program" != "$WORK/bare" ]; then
        # The first move loads the audio module; the moves measured come after it.
        measure_click "$pid" "$sx" "$sy" >/dev/null
        measure_click "$pid" "$bx" "$by" >/dev/null
        measure_click "$pid" "$ux" "$uy" >/dev/null
        for _ in 1 2 3; do
            read -r a b < <(measure_motion "$pid" "$bx" "$by")
            still+=("$a"); xstill+=("$b")
            read -r a b c < <(measure_click "$pid" "$sx" "$sy")
            takeclick+=("$a"); take+=("$b"); takeall+=("$c")
            read -r a b < <(measure_motion "$pid" "$bx" "$by")
            held+=("$a"); xheld+=("$b")
            read -r a b c < <(measure_click "$pid" "$bx" "$by")
            dropclick+=("$a"); drop+=("$b"); dropall+=("$c")
            read -r a b c < <(measure_click "$pid" "$ux" "$uy")
            undoclick+=("$a"); undo+=("$b"); undoall+=("$c")
        done
        if part quiet; then
            sleep 5
            quiet=$(wakeups_over "$pid" 30)
            threads=$(threads_of "$pid")
        fi
    else
        for _ in 1 2 3; do
            read -r a b < <(measure_motion "$pid" "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))")
            still+=("$a"); xstill+=("$b")
        done
    fi
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    us() { if [ $# -eq 0 ]; then echo -; else echo "$*" | median | awk '{ printf "%d", $1 / 1000 }'; fi; }
    echo "$(us "${still[@]}") $(us "${held[@]}") $(us "${xstill[@]}") $(us "${xheld[@]}")" \
        "$(us "${takeclick[@]}") $(us "${take[@]}") $(us "${takeall[@]}")" \
        "$(us "${dropclick[@]}") $(us "${drop[@]}") $(us "${dropall[@]}")" \
        "$(us "${undoclick[@]}") $(us "${undo[@]}") $(us "${undoall[@]}") $quiet $threads"
}

# A song playing (the game's own songs in its folder's "songs"), from the
# eighth second: prints "wakeups_per_s cpu_percent threads" over MUSIC_SECONDS.
MUSIC_SECONDS=10
measure_music() {
    local program="$1" pid folder
    folder=$(game_folder normal)
    mkdir -p "$folder/songs"
    cp "$SOURCE_DIR"/data/songs/*.mid "$folder/songs/"
    (cd "$folder" && exec "$program" --folder "$folder" >/dev/null 2>&1) &
    pid=$!
    window_of "$pid" >/dev/null
    sleep 8
    local switches cpu0 cpu1
    cpu0=$(cpu_ns "$pid")
    switches=$(wakeups_over "$pid" "$MUSIC_SECONDS")
    cpu1=$(cpu_ns "$pid")
    local threads
    threads=$(threads_of "$pid")
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v s="$switches" -v c=$((cpu1 - cpu0)) -v t="$threads" -v n="$MUSIC_SECONDS" \
        'BEGIN { printf "%.1f %.2f %d\n", s / n, c / n / 1e7, t }'
}

median() { tr ' ' '\n' | awk 'NF' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A figures
who_list=(game)
[ -n "$EARLIER" ] && who_list+=(earlier)
who_list+=(bare)
[ -n "$NET" ] && who_list+=(net)
program_of() {
    case "$1" in
        game) echo "$GAME" ;;
        earlier) echo "$EARLIER" ;;
        bare) echo "$WORK/bare" ;;
        net) echo "$NET" ;;
    esac
}
play_keys="still held xstill xheld takeclick take takeall dropclick drop dropall undoclick undo undoall quiet threads"
for run in $(seq 1 "$RUNS"); do
    for who in "${who_list[@]}"; do
        program=$(program_of "$who")
        first=- last=-
        # Net has no Qt repaint log to read.
        [ "$who" = net ] || ! part start || read -r first last < <(measure_start "$program")
        switches=- idle=- resize=- large=- rss=- peak=- shrunk=-
        ! part running || read -r switches idle resize large rss peak shrunk < <(measure_running "$program")
        for key in first last switches idle resize large rss peak shrunk; do
            figures[$who.$key]+="${!key} "
        done
        echo "run $run $who: first $first ms, last $last ms, idle $switches switches $idle ms," \
            "resize $resize us/step, at full size $large us/step, memory $rss / $peak / $shrunk MB" >&2
        [ "$who" = net ] && continue
        for key in $play_keys; do printf -v "$key" %s -; done
        # shellcheck disable=SC2086
        ! part play || read -r $play_keys < <(measure_play "$program")
        for key in $play_keys; do
            figures[$who.$key]+="${!key} "
        done
        echo "run $run $who: motion $still us still, $held us held (X server $xstill / $xheld us)," \
            "take $takeclick / $take / $takeall us, drop $dropclick / $drop / $dropall us," \
            "undo $undoclick / $undo / $undoall us (the click alone / window / all threads)," \
            "$quiet wake-ups in 30 s after play, $threads threads" >&2
        [ "$who" = bare ] && continue
        wakeups=- cpu=- musicthreads=-
        ! part music || read -r wakeups cpu musicthreads < <(measure_music "$program")
        for key in wakeups cpu musicthreads; do
            figures[$who.$key]+="${!key} "
        done
        part music && echo "run $run $who: music $wakeups wake-ups/s, $cpu % CPU, $musicthreads threads" >&2
    done
done

headings=(zantrel)
[ -n "$EARLIER" ] && headings+=(earlier)
headings+=("bare Qt")
[ -n "$NET" ] && headings+=(Net)
printf '\n%-46s' "median of $RUNS runs"
printf ' %10s' "${headings[@]}"
printf '\n'
row() {
    printf '%-46s' "$1"
    local who value
    for who in "${who_list[@]}"; do
        value=$(echo "${figures[$who.$2]:-}" | tr ' ' '\n' | grep -v '^-$' | tr '\n' ' ' | median)
        printf ' %10s' "${value:--}"
    done
    printf '\n'
}
row "start -> first paint (ms)" first
row "start -> last paint of the start (ms)" last
row "idle: context switches in ${IDLE_SECONDS} s" switches
row "idle: CPU in ${IDLE_SECONDS} s (ms)" idle
row "CPU per resize step, sweep (us)" resize
row "CPU per resize step at full size (us)" large
row "resident after start (MB)" rss
row "peak after the resize sweep (MB)" peak
row "resident 3 s after shrinking back (MB)" shrunk
row "pointer move, no piece held (us)" still
row "pointer move, piece held (us)" held
row "X server per move, no piece held (us)" xstill
row "X server per move, piece held (us)" xheld
row "take: the click alone, window thread (us)" takeclick
row "take: with its animation, window thread (us)" take
row "take: with its animation, all threads (us)" takeall
row "drop: the click alone, window thread (us)" dropclick
row "drop: with its animation, window thread (us)" drop
row "drop: with its animation, all threads (us)" dropall
row "undo: the click alone, window thread (us)" undoclick
row "undo: with its animation, window thread (us)" undo
row "undo: with its animation, all threads (us)" undoall
row "wake-ups in 30 s from 5 s after play" quiet
row "threads 35 s after play" threads
row "music: wake-ups per second" wakeups
row "music: CPU (% of one)" cpu
row "music: threads" musicthreads
