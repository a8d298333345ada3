#!/bin/sh
# Installs a build into a temporary DESTDIR and checks what lands where: the
# programs, the shipped data, the desktop entry, the metainfo, the icons and
# the manual pages, the audio module, and that the desktop's validators accept
# the installed files.
#
#   install-test.sh BUILD-DIR BINDIR DATADIR AUDIO-MODULE VERSION
#
# BINDIR and DATADIR are the build's install folders below the prefix;
# AUDIO-MODULE is where the game looks for its audio module, from BINDIR;
# VERSION is the project's, which every installed file that names one names.
set -eu
BUILD_DIR="$1"
BIN_DIR="$2"
DATA_DIR="$3"
AUDIO_MODULE="$4"
VERSION="$5"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/zantrel-install-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
PREFIX=/usr/local
ROOT="$WORK/root$PREFIX"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$WORK/root" cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" ||
    { cat "$WORK/install.log" >&2; fail "cmake --install"; }

expect_file() {
    [ -f "$ROOT/$1" ] || fail "missing $1"
}
expect_executable() {
    [ -x "$ROOT/$1" ] || fail "missing or not executable: $1"
}

expect_executable "$BIN_DIR/zantrel"
expect_executable "$BIN_DIR/zantrel-sim"
expect_file "$DATA_DIR/gsdata.sav"
expect_file "$DATA_DIR/Zantrelg.html"
expect_file share/applications/com.corvana.zantrel.desktop
expect_file share/metainfo/com.corvana.zantrel.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/zantrel.png"
done
expect_file share/icons/hicolor/scalable/apps/zantrel.svg
expect_file share/man/man6/zantrel.6
expect_file share/man/man6/zantrel-sim.6

# The audio module lies where the installed game looks for it, and everything
# it needs is on this machine.
MODULE="$ROOT/$BIN_DIR/$AUDIO_MODULE"
expect_file "$BIN_DIR/$AUDIO_MODULE"
case "$(realpath "$MODULE")" in
"$ROOT"/*) ;;
*) fail "the audio module is looked for outside the install: $AUDIO_MODULE" ;;
esac
! ldd "$MODULE" | grep -q 'not found' || fail "the audio module needs what is not here: $(ldd "$MODULE" | grep 'not found')"

# The shipped levels and manual are the committed ones, byte for byte; every
# picture the manual shows is installed beside it.
SOURCE_DIR="$(cd "$(dirname "$0")/../.." && pwd)"
cmp -s "$SOURCE_DIR/data/gsdata.sav" "$ROOT/$DATA_DIR/gsdata.sav" || fail "gsdata.sav differs"
cmp -s "$SOURCE_DIR/data/Zantrelg.html" "$ROOT/$DATA_DIR/Zantrelg.html" || fail "Zantrelg.html differs"
for picture in $(grep -o 'src="[^"]*"' "$SOURCE_DIR/data/Zantrelg.html" | sed 's/^src="//; s/"$//'); do
    expect_file "$DATA_DIR/$picture"
done

for song in "$SOURCE_DIR"/data/songs/*.mid; do
    [ -e "$song" ] && expect_file "$DATA_DIR/songs/$(basename "$song")"
done

desktop-file-validate "$ROOT/share/applications/com.corvana.zantrel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$ROOT/share/metainfo/com.corvana.zantrel.metainfo.xml" >"$WORK/appstream.log" ||
    { cat "$WORK/appstream.log" >&2; fail "appstreamcli validate"; }
# The entry names the icon and the metainfo names the entry that are installed.
grep -qx 'Icon=zantrel' "$ROOT/share/applications/com.corvana.zantrel.desktop" || fail "desktop entry's icon"
grep -q '<launchable type="desktop-id">com.corvana.zantrel.desktop</launchable>' \
    "$ROOT/share/metainfo/com.corvana.zantrel.metainfo.xml" || fail "metainfo's launchable"

# One version everywhere.
grep -q "<release version=\"$VERSION\"" "$ROOT/share/metainfo/com.corvana.zantrel.metainfo.xml" ||
    fail "the metainfo's release is not $VERSION"
for page in zantrel zantrel-sim; do
    head -n 1 "$ROOT/share/man/man6/$page.6" | grep -q "\"Zantrel $VERSION\"" || fail "man $page is not of $VERSION"
done

# The manual pages render without warnings.
for page in zantrel zantrel-sim; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$ROOT/share/man/man6/$page.6" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man $page: $warnings"
done

# The installed game from the command line: options that end at once, and a
# folder that cannot be made.
GAME="$ROOT/$BIN_DIR/zantrel"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# A session bus address that fails at once, so that nothing waits for a bus to be launched.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/runtime"
unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY
# A sanitizer build must not fail on what system libraries keep until exit.
printf 'leak:libdbus-1.so\nleak:libfontconfig.so\n' >"$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp"
mkdir -p "$HOME" "$WORK/started-here"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$WORK/started-here"

"$GAME" --version >"$WORK/version.txt" || fail "--version exits $?"
[ "$(cat "$WORK/version.txt")" = "zantrel $VERSION" ] || fail "--version prints $(cat "$WORK/version.txt")"
"$GAME" --help >"$WORK/help.txt" || fail "--help exits $?"
grep -q -- '--user-folder' "$WORK/help.txt" || fail "--help does not tell of --user-folder"
status=0
"$GAME" --no-such-option 2>"$WORK/unknown.txt" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exits $status"
grep -q 'no-such-option' "$WORK/unknown.txt" || fail "an unknown option is not named"
touch "$WORK/a-file"
status=0
"$GAME" --folder "$WORK/a-file/game" 2>"$WORK/unusable.txt" || status=$?
[ "$status" -eq 1 ] || fail "an unusable folder exits $status"
grep -q "$WORK/a-file/game" "$WORK/unusable.txt" || fail "an unusable folder is not named"

# Starts the game with --user-folder, waits until it catches SIGTERM, ends it
# with SIGTERM and checks that it closed cleanly.
play_once() {
    "$GAME" --user-folder &
    pid=$!
    tries=0
    # Bit 15 of the caught-signals mask is SIGTERM: from then on it saves and ends.
    until [ -r "/proc/$pid/status" ] &&
        [ $((0x$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status") >> 14 & 1)) -eq 1 ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || { kill -KILL "$pid"; fail "the game never got ready"; }
        kill -0 "$pid" 2>/dev/null || fail "the game ended on its own"
        sleep 0.1
    done
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game exits $status on SIGTERM"
}

PLAYER="$HOME/.local/share/zantrel"
play_once
for name in gsdata.sav gsd.sav prefs.sav V3PREFS.SAV Zantrelg.html; do
    [ -f "$PLAYER/$name" ] || fail "$name is not in the player's folder"
done
[ -z "$(ls -A "$WORK/started-here")" ] || fail "files written where the game was started: $(ls -A "$WORK/started-here")"
[ -f "$HOME/.config/Corvana Zantrel/zantrel.conf" ] || fail "the settings are not in the configuration folder"
cmp -s "$PLAYER/Zantrelg.html" "$ROOT/$DATA_DIR/Zantrelg.html" || fail "the manual was not copied"
for song in "$ROOT/$DATA_DIR"/songs/*.mid; do
    [ -e "$song" ] && { cmp -s "$song" "$PLAYER/songs/$(basename "$song")" || fail "$(basename "$song") was not copied"; }
done

# The player's level file, cut down to its first level, stays as the player
# left it: a second start copies nothing over it.
head -c 308 "$PLAYER/gsdata.sav" >"$WORK/one-level.sav"
printf '\001' | dd of="$WORK/one-level.sav" bs=1 seek=4 conv=notrunc 2>/dev/null
cp "$WORK/one-level.sav" "$PLAYER/gsdata.sav"
play_once
cmp -s "$WORK/one-level.sav" "$PLAYER/gsdata.sav" || fail "the second start changed the player's level file"

echo "install test: all files in place; the installed game fills the player's folder and keeps its files"
