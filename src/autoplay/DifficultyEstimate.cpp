/*
 * Rates a level by letting the greedy player play it many times and averaging pieces and points.
 * One game object serves all the rounds, drawing on one seeded generator, so the rounds differ
 * from each other while the whole repeats exactly.
 */
#include "DifficultyEstimate.h"

#include <algorithm>

#include "GreedyPlayer.h"
#include "engine/Game.h"
#include "engine/Random.h"

namespace zantrel {

std::optional<CDifficultyEstimate> EstimateDifficulty(const CLevel& level, const CEstimateOptions& options,
                                                      const std::function<bool()>& cancelled)
{
    CRandom random;
    random.Seed(options.seed);
    // No windows: the moves work alone.
    CGame game(random);
    game.m_soundOn = false;
    game.m_level = level;

    CDifficultyEstimate estimate;
    long long pieces = 0;
    long long points = 0;
    const auto goOn = [&cancelled](const CGreedyGame&) { return !cancelled || !cancelled(); };
    for (int g = 0; g < options.games; ++g) {
        const CGreedyGame played = PlayGreedyGame(game, options.maxPieces, goOn);
        // An aborted round discards the rounds before it too.
        if (played.aborted)
            return std::nullopt;
        pieces += played.pieces;
        points += played.score;
        estimate.bestScore = std::max(estimate.bestScore, played.score);
        estimate.reachedCap = estimate.reachedCap || played.stopped;
        ++estimate.games;
    }
    // Adding half the divisor rounds to nearest: 101 pieces in 2 games give (101 + 1) / 2 = 51. No
    // games leaves zero.
    if (estimate.games > 0)
        estimate.meanPieces = static_cast<int>((pieces + estimate.games / 2) / estimate.games);
    if (pieces > 0)
        estimate.pointsPer100Pieces = static_cast<int>((points * 100 + pieces / 2) / pieces);
    return estimate;
}

} // namespace zantrel
