#pragma once

namespace zantrel {

// The player's inputs a recording holds: the moves in cells, Undo and New.
enum class EReplayMove {
    Take,    // the head of the queue
    Turn,    // the held piece, a quarter
    Drop,    // the held piece, at a cell
    PutBack, // the held piece, back to the head of the queue
    Undo,
    NewGame, // the player ended the game
};

} // namespace zantrel
