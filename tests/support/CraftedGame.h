#pragma once

#include <cstdint>
#include <vector>

#include "engine/Board.h"
#include "engine/Level.h"
#include "engine/Piece.h"

namespace zantrel::test {

// A game state made up by a test, put into a game through the saved-game reader.
struct CCraftedGame {
    CLevel level;
    CBoard board;
    std::vector<CPiece> queue;
    std::int32_t score = 0;
};

// The bytes of "gsd.sav" holding that state, tag included.
std::vector<std::uint8_t> SavedGameBytes(const CCraftedGame& game);

} // namespace zantrel::test
