#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/Game.h"
#include "engine/Replay.h"

namespace zantrel::test {

// One input, drawn as a restless player would try it: mostly takes and drops
// (a third of the drops near the last one, to make clears), now and then a
// turn, a put back or an Undo. Some do nothing where they are tried.
CReplayInput RandomInput(std::mt19937& random, const CLevel& level);

// Plays inputs from RandomInput on a game of its own until the game is over
// or maxInputs have been tried, then ends it with New; the recording a
// recorder made of it, with the final score.
CReplay PlayRandomGame(const CLevel& level, std::uint32_t seed, std::mt19937& random, int maxInputs);

} // namespace zantrel::test
