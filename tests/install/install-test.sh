#!/bin/sh
# Installs a build into a temporary DESTDIR and checks what lands where: the
# programs, the shipped data, the desktop entry, the metainfo, the icons and
# the manual pages, and that the desktop's validators accept the installed files.
#
#   install-test.sh BUILD-DIR BINDIR DATADIR
#
# BINDIR and DATADIR are the build's install folders below the prefix.
set -eu
BUILD_DIR="$1"
BIN_DIR="$2"
DATA_DIR="$3"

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

# The shipped levels and manual are the committed ones, byte for byte; every
# picture the manual shows is installed beside it.
SOURCE_DIR="$(cd "$(dirname "$0")/../.." && pwd)"
cmp -s "$SOURCE_DIR/data/gsdata.sav" "$ROOT/$DATA_DIR/gsdata.sav" || fail "gsdata.sav differs"
cmp -s "$SOURCE_DIR/data/Zantrelg.html" "$ROOT/$DATA_DIR/Zantrelg.html" || fail "Zantrelg.html differs"
for picture in $(grep -o 'src="[^"]*"' "$SOURCE_DIR/data/Zantrelg.html" | sed 's/^src="//; s/"$//'); do
    expect_file "$DATA_DIR/$picture"
done

desktop-file-validate "$ROOT/share/applications/com.corvana.zantrel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$ROOT/share/metainfo/com.corvana.zantrel.metainfo.xml" >"$WORK/appstream.log" ||
    { cat "$WORK/appstream.log" >&2; fail "appstreamcli validate"; }
# The entry names the icon and the metainfo names the entry that are installed.
grep -qx 'Icon=zantrel' "$ROOT/share/applications/com.corvana.zantrel.desktop" || fail "desktop entry's icon"
grep -q '<launchable type="desktop-id">com.corvana.zantrel.desktop</launchable>' \
    "$ROOT/share/metainfo/com.corvana.zantrel.metainfo.xml" || fail "metainfo's launchable"

# The manual pages render without warnings.
for page in zantrel zantrel-sim; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$ROOT/share/man/man6/$page.6" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man $page: $warnings"
done

echo "install test: all files in place"
