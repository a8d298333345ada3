#!/bin/sh
# Copies the files that ship with the game into a game folder, keeping every
# file the player already has there.
set -eu
SOURCE_DIR="$(cd "$(dirname "$0")/.." && pwd)"
GAME_DIR="$1"

mkdir -p "$GAME_DIR"
copy_if_absent() {
    if [ -e "$1" ] && [ ! -e "$GAME_DIR/$2" ]; then
        mkdir -p "$(dirname "$GAME_DIR/$2")"
        cp "$1" "$GAME_DIR/$2"
    fi
}
copy_if_absent "$SOURCE_DIR/data/gsdata.sav" gsdata.sav
copy_if_absent "$SOURCE_DIR/data/Zantrelg.html" Zantrelg.html
if [ -d "$SOURCE_DIR/data/songs" ]; then
    for song in "$SOURCE_DIR"/data/songs/*.mid; do
        [ -e "$song" ] && copy_if_absent "$song" "songs/$(basename "$song")"
    done
fi
exit 0
