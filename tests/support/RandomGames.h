#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/Game.h"
#include "engine/Replay.h"

namespace zantrel::test {

// Plays inputs drawn as a restless player would try them (mostly takes and
// drops anywhere on the board, now and then a turn, a put back or an Undo;
// some do nothing where they are tried) on a game of its own until the game is over
// or maxInputs have been tried, then ends it with New; the recording a
// recorder made of it, with the final score.
CReplay PlayRandomGame(const CLevel& level, std::uint32_t seed, std::mt19937& random, int maxInputs);

} // namespace zantrel::test
