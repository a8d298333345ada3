#!/bin/sh
# Builds the Debian package and checks it: it holds exactly the files an
# install of the same build puts in place, lintian finds no error or warning,
# it installs on this machine with apt, and the installed game runs.
# Needs root (or sudo) for the install, so it runs apart from the test command.
set -eu
cd "$(dirname "$0")/.."

./scripts/make-deb.sh
DEB="$(ls build/package/zantrel_*.deb)"

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
DESTDIR="$STAGE/root" cmake --install build/package >/dev/null
(cd "$STAGE/root" && find . -type f | sort) >"$STAGE/installed.txt"
dpkg-deb --contents "$DEB" | awk '$1 !~ /^d/ { print $6 }' | sort >"$STAGE/packaged.txt"
diff -u "$STAGE/installed.txt" "$STAGE/packaged.txt" || { echo "FAIL: the package's files differ" >&2; exit 1; }

# The package's version is the one project() holds, and it brings what opens the manual.
VERSION="$(sed -n 's/^project(Zantrel VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || { echo "FAIL: the package is not of version $VERSION" >&2; exit 1; }
dpkg-deb -f "$DEB" Recommends | grep -q 'xdg-utils' || { echo "FAIL: the package does not recommend xdg-utils" >&2; exit 1; }

lintian --fail-on error,warning "$DEB"

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "./$DEB"
/usr/games/zantrel --version
env -u DISPLAY /usr/games/zantrel-sim --autoplay 1 --seed 1 --max-pieces 50 >/dev/null
echo "check-deb: $DEB is good and installed"
