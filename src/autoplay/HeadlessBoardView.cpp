/*
 * Turns board cells and queue slots into made-up points and back, so that a program can click its
 * way through a game without a window.
 */
#include "HeadlessBoardView.h"

namespace zantrel {

std::pair<int, int> CHeadlessBoardView::PointOfCell(long long x, long long y) const
{
    // Compared as long long, before the casts to int could cut a large value down to a valid cell.
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return {kNowhereX, kNowhereY};
    return {static_cast<int>(x) * kCellPixels + kCellPixels / 2,
            static_cast<int>(y) * kCellPixels + kCellPixels / 2};
}

std::pair<int, int> CHeadlessBoardView::PointOfSlot(int slot)
{
    return {slot * kCellPixels + kCellPixels / 2, kSlotRowY};
}

std::pair<int, int> CHeadlessBoardView::CellFromPoint(int x, int y) const
{
    // Negative points are refused before the division, which rounds towards zero and would turn -5
    // into cell 0.
    if (x < 0 || y < 0 || x >= m_width * kCellPixels || y >= m_height * kCellPixels)
        return {-1, -1};
    return {x / kCellPixels, y / kCellPixels};
}

int CHeadlessBoardView::QueueSlotFromPoint(int x, int y) const
{
    if (y != kSlotRowY || x < 0 || x >= m_slots * kCellPixels)
        return -1;
    return x / kCellPixels;
}

void CHeadlessBoardView::SetBoardSize(int width, int height, int slots)
{
    m_width = width;
    m_height = height;
    m_slots = slots;
}

} // namespace zantrel
