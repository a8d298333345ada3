#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "engine/Level.h"

namespace zantrel::sim {

struct CAutoplayOptions {
    int games = 1;
    std::uint32_t seed = 1;
    std::optional<CLevel> level; // the constructed game's level when absent
    int maxPieces = 5000;        // a game that lasts longer is stopped and counted as it stands
    bool checkInvariants = false;
};

// Plays whole games with a greedy strategy through the real controller and
// prints a line per game and a summary. Returns false when an invariant broke.
bool RunAutoplay(const CAutoplayOptions& options, std::ostream& out, std::ostream& err);

} // namespace zantrel::sim
