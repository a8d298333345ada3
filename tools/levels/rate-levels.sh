#!/bin/sh
# Rates every level of the built-in levels table with the simulator's greedy
# player and prints the rows of the table in docs/levels.md:
#   tools/levels/rate-levels.sh path/to/zantrel-sim [data/levels.txt] [GAMES]
# Each level plays GAMES games (200) from seed 1; a game is stopped after
# 10000 pieces and counted as it stands. zantrel-levels, built beside the
# simulator, reads the table.
set -eu
sim=${1:?usage: $0 path/to/zantrel-sim [TABLE] [GAMES]}
table=${2:-$(dirname "$0")/../../data/levels.txt}
games=${3:-200}
levels=$(dirname "$sim")/levels/zantrel-levels

"$levels" --list "$table" | while read -r assignments; do
    eval "$assignments" # name shapes two evil colours board target extra level
    # shellcheck disable=SC2086 # level holds the eight --level arguments
    out=$("$sim" --autoplay "$games" --seed 1 --max-pieces 10000 --level $level)
    stopped=$(echo "$out" | grep -c stopped || true)
    # The summary line names its values: "games N mean M median D best B pieces P ...".
    echo "$out" | tail -n 1 | awk -v row="| $name | $shapes | $two | $evil | $colours | $board | $target | $extra" \
        -v games="$games" -v stopped="$stopped" '{
            for (i = 1; i < NF; i += 2)
                value[$i] = $(i + 1)
            printf "%s | %.1f | %.1f | %.0f | %d |\n", row, value["mean"], value["median"], value["pieces"] / games, stopped
        }'
done
