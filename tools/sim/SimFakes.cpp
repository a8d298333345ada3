/*
 * Turns cells and queue slots into points and points back into them, and fills in the high score
 * name. SetBoardSize must come first: at the initial size of zero every point lies outside.
 */
#include "SimFakes.h"

namespace zantrel::sim {

std::pair<int, int> CFakeBoardView::PointOfCell(long long x, long long y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return {kNowhereX, kNowhereY};
    return {static_cast<int>(x) * kCellPixels + kCellPixels / 2,
            static_cast<int>(y) * kCellPixels + kCellPixels / 2};
}

std::pair<int, int> CFakeBoardView::PointOfSlot(int slot)
{
    return {slot * kCellPixels + kCellPixels / 2, kSlotRowY};
}

std::pair<int, int> CFakeBoardView::CellFromPoint(int x, int y) const
{
    // Negatives are refused before dividing, since -5 / 10 truncates to 0 and would pass for the
    // first column.
    if (x < 0 || y < 0 || x >= m_width * kCellPixels || y >= m_height * kCellPixels)
        return {-1, -1};
    return {x / kCellPixels, y / kCellPixels};
}

int CFakeBoardView::QueueSlotFromPoint(int x, int y) const
{
    if (y != kSlotRowY || x < 0 || x >= m_slots * kCellPixels)
        return -1;
    return x / kCellPixels;
}

void CFakeBoardView::SetBoardSize(int width, int height, int slots)
{
    m_width = width;
    m_height = height;
    m_slots = slots;
}

CHighScoreTable CFakeHighScoreDialog::Run(const CHighScoreTable& table, int newEntry)
{
    ++m_shownCount;
    CHighScoreTable result = table;
    if (newEntry >= 0 && newEntry < kHighScoreCount) {
        result.names[newEntry] = m_nextName;
        // A name serves one entry; without a new SetNextName the next one is blank.
        m_nextName.clear();
    }
    return result;
}

} // namespace zantrel::sim
