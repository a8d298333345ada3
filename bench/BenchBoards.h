#pragma once

#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Piece.h"

namespace zantrel::bench {

inline constexpr int kBenchBoardSide = 24;

// One drop: the board before it, the piece turned and positioned where it lands,
// and the level's target rectangle.
struct CDropCase {
    CBoard board;
    CPiece piece;
    int rectWidth = 4;
    int rectHeight = 3;
};

// Mid-game drops (board 50 to 70 % full) recorded from games played through the
// real controller by a noisy greedy player on a 24 x 24, five-colour level.
const std::vector<CDropCase>& PlayedDrops();
// Random 24 x 24 boards, 50 to 70 % full in five colours with no pending clear, and
// a dealt piece at a place where it fits.
const std::vector<CDropCase>& RandomFillDrops();

struct CAdversarialSet {
    std::string name;
    std::vector<CDropCase> drops;
};
// Boards that make the search, the growth or the clearing loop work hardest.
const std::vector<CAdversarialSet>& AdversarialSets();

// A board of 24 x 24 with only scattered empty cells, and a seven-cell piece that
// fits nowhere on it (the game-over test's longest answer).
struct CFitCase {
    CBoard board;
    CPiece piece;
};
const CFitCase& NearlyFullNoFit();
// The same board with one hole shaped like the piece three quarter turns on, in the
// last column the scan reaches: the first three orientations fail everywhere.
const CFitCase& NearlyFullLateFit();

} // namespace zantrel::bench
