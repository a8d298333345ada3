#!/bin/sh
# Installs the Debian packages the game, its tools and its tests need.
# Quick when everything is already there; needs root (or sudo) otherwise.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
xvfb xauth xdotool imagemagick x11-utils openbox clang libclang-rt-14-dev
desktop-file-utils appstream dpkg-dev fakeroot file lintian"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
# Another package manager (an unattended upgrade, a second install) may hold
# the dpkg lock for a while on a fresh machine: wait for it instead of failing.
APT_WAIT="-o DPkg::Lock::Timeout=600"
# shellcheck disable=SC2086
$SUDO apt-get $APT_WAIT update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get $APT_WAIT install -y --no-install-recommends $missing
