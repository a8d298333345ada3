#pragma once

#include <optional>

#include "engine/Board.h"

namespace zantrel::bench {

// What the clearing loop of one drop did.
struct CClearResult {
    int rects = 0;
    int cells = 0;
};

// The clearing loop of a drop as the controller runs it, with the rectangle
// search passed in so that the game's search and the reference run the same loop.
template <typename Find> CClearResult RunClearingLoop(CBoard& board, int w, int h, Find find)
{
    CClearResult result;
    while (std::optional<CCellRect> rect = find(board, w, h)) {
        CPiece region = board.CollectRegion(rect->left, rect->top);
        board.SetCells(region, -1);
        ++result.rects;
        result.cells += region.GetCount();
    }
    return result;
}

inline std::optional<CCellRect> GameFindRectangle(const CBoard& board, int w, int h)
{
    return board.FindRectangle(w, h);
}

} // namespace zantrel::bench
