#include "ClearingSearch.h"

#include <algorithm>
#include <bit>

namespace zantrel {

CClearingSearch::CClearingSearch(const CBoard& board, int w, int h)
    : m_masks(BuildMasks(board)), m_asGiven(m_masks, w, h),
      m_turned(w != h ? CBlockQueue(m_masks, h, w) : CBlockQueue())
{
}

std::optional<CCellRect> CClearingSearch::Next()
{
    // The choice between the two orientations that FindRectangle makes.
    std::optional<CCellRect> first = m_asGiven.Best(m_masks, m_removed);
    std::optional<CCellRect> turned = m_turned.Best(m_masks, m_removed);
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
}

void CClearingSearch::Remove(const CPiece& region)
{
    for (int i = 0; i < region.GetCount(); ++i) {
        auto [x, y] = region.GetAbsolute(i);
        m_removed[x] |= 1u << y;
    }
}

CClearingSearch::CBlockQueue::CBlockQueue(const CSameColourMasks& masks, int w, int h) : m_w(w), m_h(h)
{
    if (w < 1 || h < 1 || w > masks.width || h > masks.height)
        return;
    // The keys in scan order, then sorted by area or bound alone: a counting sort
    // keeps the scan order among equal ones.
    std::array<std::uint32_t, kMaxBlocks> inScanOrder;
    const int smallest = w * h;
    int largest = smallest;
    for (int x0 = 0; x0 <= masks.width - w; ++x0) {
        const std::uint32_t rows = AgreeingRows(masks, x0, x0 + w);
        for (std::uint32_t rest = BlockStarts(masks, x0, h, rows); rest != 0; rest &= rest - 1) {
            const int y0 = std::countr_zero(rest);
            // No rectangle with this corner is wider than the run along its top row,
            // nor taller than the run down its left column or the rows that agree.
            const int widest = 1 + std::countr_one(masks.rowSameRight[y0] >> x0);
            const int tallest =
                std::min(1 + std::countr_one(masks.sameDown[x0] >> y0), std::countr_one(rows >> y0));
            const int bound = widest * tallest;
            largest = std::max(largest, bound);
            // A block whose bound is its own area cannot grow.
            inScanOrder[m_count++] = Key(bound, x0, y0, bound == smallest ? w : 0);
        }
    }
    std::array<int, kMaxBlocks + 1> placeOf;
    std::fill(placeOf.begin() + smallest, placeOf.begin() + largest + 1, 0);
    for (int i = 0; i < m_count; ++i)
        ++placeOf[AreaOf(inScanOrder[i])];
    for (int area = largest, place = 0; area >= smallest; --area) {
        const int count = placeOf[area];
        placeOf[area] = place;
        place += count;
    }
    for (int i = 0; i < m_count; ++i)
        m_sorted[placeOf[AreaOf(inScanOrder[i])]++] = inScanOrder[i];
}

std::optional<CCellRect> CClearingSearch::CBlockQueue::Best(const CSameColourMasks& masks,
                                                            const CColumnMasks& removed)
{
    for (;;) {
        while (m_next < m_count && IsRemoved(m_sorted[m_next], removed))
            ++m_next;
        while (m_heapCount > 0 && IsRemoved(m_heap[0], removed)) {
            std::pop_heap(m_heap.begin(), m_heap.begin() + m_heapCount);
            --m_heapCount;
        }
        const bool fromList = m_next < m_count && (m_heapCount == 0 || m_sorted[m_next] > m_heap[0]);
        if (!fromList && m_heapCount == 0)
            return std::nullopt;
        std::uint32_t& key = fromList ? m_sorted[m_next] : m_heap[0];
        // A grown block that comes first beats every bound behind it, and every
        // equal area behind it comes later in the scan.
        auto [x, y] = CornerOf(key);
        if (const int width = WidthOf(key); width != 0)
            return CCellRect{x, y, x + width, y + AreaOf(key) / width};
        // Only the list holds blocks not yet grown.
        int area = 0;
        CCellRect grown;
        GrowBeyond(masks, x, y, x + m_w, y + m_h, AgreeingRows(masks, x, x + m_w), area, grown);
        const std::uint32_t grownKey = Key(area, x, y, grown.Width());
        if (area == AreaOf(key)) {
            key = grownKey;
        } else {
            ++m_next;
            m_heap[m_heapCount++] = grownKey;
            std::push_heap(m_heap.begin(), m_heap.begin() + m_heapCount);
        }
    }
}

std::uint32_t CClearingSearch::CBlockQueue::Key(int area, int x, int y, int width)
{
    const int turnedPosition = kMaxBlocks - 1 - (x * CBoard::kMaxSide + y);
    return static_cast<std::uint32_t>(area) << (kWidthBits + kPositionBits) |
           static_cast<std::uint32_t>(turnedPosition) << kWidthBits | static_cast<std::uint32_t>(width);
}

std::pair<int, int> CClearingSearch::CBlockQueue::CornerOf(std::uint32_t key)
{
    const int position = kMaxBlocks - 1 - static_cast<int>(key >> kWidthBits & ((1u << kPositionBits) - 1));
    return {position / CBoard::kMaxSide, position % CBoard::kMaxSide};
}

bool CClearingSearch::CBlockQueue::IsRemoved(std::uint32_t key, const CColumnMasks& removed)
{
    auto [x, y] = CornerOf(key);
    return (removed[x] >> y & 1u) != 0;
}

} // namespace zantrel
