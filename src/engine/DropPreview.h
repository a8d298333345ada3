#pragma once

#include <utility>
#include <vector>

#include "Board.h"
#include "Piece.h"

namespace zantrel {

// What dropping a piece would do, worked out on a copy of the board with the
// game's own clearing loop: whether it fits, and which cells would be cleared
// (column, row; the piece's own cells among them), column by column.
struct CDropPreview {
    bool fits = false;
    std::vector<std::pair<int, int>> cleared;
};

// The piece at its position on `board`, against a target of w x h. Nothing
// changes: not the board, not the score, no generator.
CDropPreview PreviewDrop(const CBoard& board, const CPiece& piece, int w, int h);

} // namespace zantrel
