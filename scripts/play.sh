#!/bin/sh
# Installs what the game needs, builds it and starts it in its game folder
# (ZANTREL_GAME_DIR, by default ~/.local/share/zantrel), which it prepares
# with the files that ship with the game without replacing any already there.
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zantrel

GAME_DIR="${ZANTREL_GAME_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zantrel}"
./scripts/prepare-game-folder.sh "$GAME_DIR"
cd "$GAME_DIR"
exec "$OLDPWD/build/release/src/app/zantrel"
