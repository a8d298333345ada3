// Playing from the keyboard: keys become the moves and pointer moves that a
// mouse would make, so that the game cannot tell the two apart.

#include <algorithm>
#include <tuple>

#include "BoardView.h"
#include "engine/Game.h"

namespace zantrel {

namespace {

QPoint CentreOf(const CRect& r)
{
    return {r.left + r.Width() / 2, r.top + r.Height() / 2};
}

// The nearest centre cell to (column, row) at which every cell of the piece
// lies on a board of the given size. A piece larger than the board (which no
// shape set deals) keeps the cell given.
std::pair<int, int> KeptOnBoard(const CPiece& piece, int column, int row, int columns, int rows)
{
    if (piece.IsEmpty())
        return {column, row};
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < piece.GetCount(); ++i) {
        const auto [dx, dy] = piece.GetRelative(i);
        left = std::min(left, dx);
        top = std::min(top, dy);
        right = std::max(right, dx);
        bottom = std::max(bottom, dy);
    }
    if (-left <= columns - 1 - right)
        column = std::clamp(column, -left, columns - 1 - right);
    if (-top <= rows - 1 - bottom)
        row = std::clamp(row, -top, rows - 1 - bottom);
    return {column, row};
}

} // namespace

std::pair<int, int> CBoardView::KeyboardStartCell() const
{
    if (m_mousePoint) {
        const auto cell = CellFromPoint(m_mousePoint->x(), m_mousePoint->y());
        if (cell.first >= 0)
            return cell;
    }
    return {m_boardGrid.columns / 2, m_boardGrid.rows / 2};
}

void CBoardView::HoverCell(int column, int row)
{
    std::tie(column, row) =
        KeptOnBoard(m_game->GetHeldPiece(), column, row, m_boardGrid.columns, m_boardGrid.rows);
    const QPoint point = CellCentre(column, row);
    m_game->OnBoardMouseMove(point.x(), point.y());
}

void CBoardView::OnEnterKey()
{
    if (!m_game || m_slotGrids.empty())
        return;
    if (m_game->GetMode() == kModeHolding) {
        ClickAt(m_pointer);
        return;
    }
    TakeFromQueueAt(CentreOf(m_slotGrids.front().Area()));
    if (m_game->GetMode() == kModeHolding) {
        const auto [column, row] = KeyboardStartCell();
        HoverCell(column, row);
    }
}

void CBoardView::OnArrowKey(int columns, int rows)
{
    if (!m_game || m_game->GetMode() != kModeHolding || m_boardGrid.columns <= 0 || m_boardGrid.rows <= 0)
        return;
    auto [column, row] = CellFromPoint(m_pointer.x(), m_pointer.y());
    if (column < 0) {
        std::tie(column, row) = KeyboardStartCell();
    } else {
        column = std::clamp(column + columns, 0, m_boardGrid.columns - 1);
        row = std::clamp(row + rows, 0, m_boardGrid.rows - 1);
    }
    HoverCell(column, row);
}

void CBoardView::OnTurnKey()
{
    if (!m_game)
        return;
    m_game->TurnHeldPiece();
    // A piece held beside the board follows the pointer alone.
    const auto [column, row] = CellFromPoint(m_pointer.x(), m_pointer.y());
    if (m_game->GetMode() == kModeHolding && column >= 0)
        HoverCell(column, row);
}

} // namespace zantrel
