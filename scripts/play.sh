#!/bin/sh
# Installs what the game needs, builds it and starts it in the player's own
# game folder (~/.local/share/zantrel, or ZANTREL_GAME_DIR when set), which the
# game fills on first use with the files it ships, replacing none already there.
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zantrel zantrel-sim
# The game runs from an installation inside the build folder, so that it finds
# the files it ships just as an installed game does.
INSTALLED="$PWD/build/release/installed"
cmake --install build/release --prefix "$INSTALLED" >/dev/null
if [ -n "${ZANTREL_GAME_DIR:-}" ]; then
    exec "$INSTALLED/bin/zantrel" --folder "$ZANTREL_GAME_DIR"
fi
exec "$INSTALLED/bin/zantrel" --user-folder
