#!/bin/sh
# Rates every level of the built-in levels table with the simulator's greedy
# player and prints the rows of the table in docs/levels.md:
#   tools/levels/rate-levels.sh path/to/zantrel-sim [data/levels.txt] [GAMES]
# Each level plays GAMES games (200) from seed 1; a game is stopped after
# 10000 pieces and counted as it stands.
set -eu
sim=${1:?usage: $0 path/to/zantrel-sim [TABLE] [GAMES]}
table=${2:-$(dirname "$0")/../../data/levels.txt}
games=${3:-200}

grep -v '^[[:space:]]*\(#\|$\)' "$table" | while IFS='|' read -r name shapes two evil colours board target extra; do
    name=$(echo "$name" | sed 's/^ *//; s/ *$//')
    shapes=$(echo $shapes) two=$(echo $two) evil=$(echo $evil) colours=$(echo $colours)
    board=$(echo $board) extra=$(echo $extra)
    set -- $target
    width=$1 height=$3
    case $shapes in Small) set=0 ;; Medium) set=1 ;; Large) set=2 ;; esac
    case $extra in yes) more=1 ;; *) more=0 ;; esac
    out=$("$sim" --autoplay "$games" --seed 1 --max-pieces 10000 \
        --level $set $two $evil $colours $board $width $height $more)
    stopped=$(echo "$out" | grep -c stopped || true)
    echo "$out" | tail -n 1 | awk -v name="$name" -v shapes="$shapes" -v two="$two" -v evil="$evil" \
        -v colours="$colours" -v board="$board" -v target="$width x $height" -v extra="$extra" \
        -v games="$games" -v stopped="$stopped" '{
            printf "| %s | %s | %d | %d | %d | %d | %s | %s | %.1f | %.1f | %.0f | %d |\n",
                name, shapes, two, evil, colours, board, target, extra, $4, $6, $10 / games, stopped
        }'
done
