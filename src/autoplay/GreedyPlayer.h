#pragma once

#include <functional>
#include <optional>

namespace zantrel {

class CGame;

// Where the greedy player drops the held piece: after `turns` quarter turns,
// with its centre on cell (x, y).
struct CGreedyMove {
    int turns = 0;
    int x = 0;
    int y = 0;
};

// The greedy player's choice for the game's held piece: the places with the
// best contact (same-colour neighbours, edges) are short-listed, and the one
// that clears most wins. None when the piece fits nowhere.
std::optional<CGreedyMove> ChooseGreedyMove(const CGame& game);

struct CGreedyGame {
    int score = 0;
    int pieces = 0;
    bool stopped = false; // reached the cap on pieces
    bool aborted = false; // the caller's check after a move said stop
};

// Plays one game on `game` from a new deal until a taken piece fits nowhere
// (the game then starts a new game itself) or maxPieces pieces are down.
// afterMove is asked after every drop; when it answers false the game ends
// there, aborted.
CGreedyGame PlayGreedyGame(CGame& game, int maxPieces,
                           const std::function<bool(const CGreedyGame&)>& afterMove);

} // namespace zantrel
