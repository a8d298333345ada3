// The two aids beyond the game's own pictures: colour symbols on every cell,
// and the held piece showing what its drop would clear.

#include <QPainter>
#include <algorithm>
#include <array>

#include "BoardView.h"
#include "engine/Game.h"

namespace zantrel {

namespace {

// A cleared region's edge: a white line inside the cells, then a black one, so
// that it shows on the black field and on a white cell alike.
// Two to five pixels wide, as the cells grow.
constexpr CColour kClearLine = Rgb(255, 255, 255);
constexpr int kClearLineCellShare = 8;
constexpr int kThinnestClearLine = 2;
constexpr int kThickestClearLine = 5;

} // namespace

void CBoardView::SetColourSymbols(bool on)
{
    if (on == m_colourSymbols)
        return;
    m_colourSymbols = on;
    RedrawAllWhenRunning();
    RedrawHeldPiece();
}

void CBoardView::SetShowClears(bool on)
{
    if (on == m_showClears)
        return;
    m_showClears = on;
    RedrawHeldPiece();
}

void CBoardView::OutlineClearedCells(QPainter& surface, const std::vector<std::pair<int, int>>& cells) const
{
    if (cells.empty())
        return;
    std::array<std::array<bool, CBoard::kMaxSide + 2>, CBoard::kMaxSide + 2> marked{};
    for (auto [column, row] : cells)
        marked[column + 1][row + 1] = true;
    const int lineWidth = std::min(
        std::clamp(m_boardGrid.CellWidth() / kClearLineCellShare, kThinnestClearLine, kThickestClearLine),
        m_boardGrid.CellWidth() / 4);
    for (auto [column, row] : cells) {
        const CRect cell = m_boardGrid.Cell(column, row);
        // Each side that borders a cell left standing gets the line.
        const bool left = !marked[column][row + 1];
        const bool right = !marked[column + 2][row + 1];
        const bool top = !marked[column + 1][row];
        const bool bottom = !marked[column + 1][row + 2];
        for (int ring = 0; ring <= lineWidth; ++ring) {
            const CColour colour = ring < lineWidth ? kClearLine : kBlack;
            const CRect r = cell.Inflated(-ring);
            if (left)
                FillSolid(surface, {r.left, r.top, r.left + 1, r.bottom}, colour);
            if (right)
                FillSolid(surface, {r.right - 1, r.top, r.right, r.bottom}, colour);
            if (top)
                FillSolid(surface, {r.left, r.top, r.right, r.top + 1}, colour);
            if (bottom)
                FillSolid(surface, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
        }
    }
}

} // namespace zantrel
