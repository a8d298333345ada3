#!/bin/sh
# Writes the saved-game seed corpus with the simulator's "save" command:
#   fuzz/make-saved-game-corpus.sh path/to/zantrel-sim
set -eu
sim=${1:?usage: $0 path/to/zantrel-sim}
out=$(cd "$(dirname "$0")" && pwd)/corpus/saved_game
mkdir -p "$out"
cd "$out"

# A new game on the default level.
"$sim" >/dev/null <<'SCN'
seed 1
new
save new-game.sav
SCN

# A piece held while saving: it is written first, ahead of the queue.
"$sim" >/dev/null <<'SCN'
seed 2
level 1 50 0 5 8 4 3 0
new
take
rotate
save holding-piece.sav
SCN

# A few moves on a small board with many colours, two-colour and 'Evil' pieces.
"$sim" >/dev/null <<'SCN'
seed 3
level 2 80 20 10 8 2 2 1
new
take
drop 1 1
take
drop 5 5
take
drop 2 6
save small-board.sav
SCN

# The largest board, a one-cell target: every drop clears, so the score grows.
"$sim" >/dev/null <<'SCN'
seed 4
level 0 0 0 3 24 1 1 0
new
take
drop 12 12
take
drop 3 20
save one-cell-target.sav
SCN

# One colour on the largest board with a tall target, after an undo.
"$sim" >/dev/null <<'SCN'
seed 5
level 1 0 5 1 24 1 5 1
new
take
drop 20 3
take
drop 10 10
undo
save after-undo.sav
SCN
