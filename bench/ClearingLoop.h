#pragma once

#include <optional>

#include "engine/Board.h"
#include "support/ReferenceSearch.h"

namespace zantrel::bench {

// What the clearing loop of one drop did.
struct CClearResult {
    int rects = 0;
    int cells = 0;
};

// The exhaustive search in the shape of CClearingSearch: it searches the board
// from scratch every round, so it needs to hear nothing of the regions emptied.
class CExhaustiveSearch {
  public:
    CExhaustiveSearch(const CBoard& board, int w, int h) : m_board(board), m_w(w), m_h(h) {}
    std::optional<CCellRect> Next() const { return test::ReferenceFindRectangle(m_board, m_w, m_h); }

  private:
    const CBoard& m_board;
    int m_w;
    int m_h;
};

// The clearing loop of a drop as the controller runs it, with the search passed in
// so that the game's search and the reference run the same loop; onClear hears of
// every rectangle.
template <typename Search, typename OnClear>
CClearResult RunClearingLoop(CBoard& board, int w, int h, OnClear onClear)
{
    CClearResult result;
    Search search(board, w, h);
    while (std::optional<CCellRect> rect = search.Next()) {
        CPiece region = board.CollectRegion(rect->left, rect->top);
        board.SetCells(region, -1);
        onClear(*rect);
        ++result.rects;
        result.cells += region.GetCount();
    }
    return result;
}

template <typename Search> CClearResult RunClearingLoop(CBoard& board, int w, int h)
{
    return RunClearingLoop<Search>(board, w, h, [](const CCellRect&) {});
}

} // namespace zantrel::bench
