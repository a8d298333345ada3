#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Level.h"

namespace zantrel {

struct CEstimateOptions {
    int games = 50;
    // The estimate's own seed, so that the same rules always give the same estimate.
    std::uint32_t seed = 1;
    int maxPieces = 500; // a game that lasts longer is counted as it stands then
};

// How the greedy player fared on a level.
struct CDifficultyEstimate {
    int games = 0;
    int meanPieces = 0; // rounded to the nearest piece
    int bestScore = 0;
    bool reachedCap = false; // some game was stopped at the cap on pieces
    // The points of all games for every 100 pieces they took, rounded. Where games
    // reach the cap their length no longer tells levels apart, but this does:
    // easier rules clear more often, and smaller targets pay more per clear.
    int pointsPer100Pieces = 0;
};

// Plays options.games games of `level` with the greedy player on a generator
// of its own (never the program's). cancelled is asked after every move; once
// it answers true the estimate gives up and returns nothing. Safe to run on
// any thread: it shares no state with anyone.
std::optional<CDifficultyEstimate> EstimateDifficulty(const CLevel& level, const CEstimateOptions& options,
                                                      const std::function<bool()>& cancelled);

} // namespace zantrel
