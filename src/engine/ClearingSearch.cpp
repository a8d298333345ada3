#include "ClearingSearch.h"

#include <algorithm>
#include <bit>

namespace zantrel {

CClearingSearch::CClearingSearch(const CBoard& board, int w, int h)
    : m_board(board), m_masks(BuildMasks(board)), m_asGiven(m_masks, w, h),
      m_turned(w != h ? CBlockQueue(m_masks, h, w) : CBlockQueue())
{
}

std::optional<CCellRect> CClearingSearch::Next()
{
    // The choice between the two orientations that FindRectangle makes.
    std::optional<CCellRect> first = m_asGiven.Best(m_masks, m_board);
    std::optional<CCellRect> turned = m_turned.Best(m_masks, m_board);
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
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
            inScanOrder[m_count++] = bound == smallest ? Key(bound, x0, y0, w, h) : Key(bound, x0, y0, 0, 0);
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
                                                            const CBoard& board)
{
    for (;;) {
        while (m_next < m_count && IsGone(m_sorted[m_next], board))
            ++m_next;
        while (m_heapCount > 0 && IsGone(m_heap[0], board)) {
            std::pop_heap(m_heap.begin(), m_heap.begin() + m_heapCount);
            --m_heapCount;
        }
        const bool fromList = m_next < m_count && (m_heapCount == 0 || m_sorted[m_next] > m_heap[0]);
        if (!fromList && m_heapCount == 0)
            return std::nullopt;
        std::uint32_t& key = fromList ? m_sorted[m_next] : m_heap[0];
        // A grown block that comes first beats every bound behind it, and every
        // equal area behind it comes later in the scan.
        if (IsGrown(key))
            return GrownRectOf(key);
        // Only the list holds blocks not yet grown.
        auto [x, y] = CornerOf(key);
        int area = 0;
        CCellRect grown;
        GrowBeyond(masks, x, y, x + m_w, y + m_h, AgreeingRows(masks, x, x + m_w), area, grown);
        const std::uint32_t grownKey = Key(area, x, y, grown.Width(), grown.Height());
        if (area == AreaOf(key)) {
            key = grownKey;
        } else {
            ++m_next;
            m_heap[m_heapCount++] = grownKey;
            std::push_heap(m_heap.begin(), m_heap.begin() + m_heapCount);
        }
    }
}

std::uint32_t CClearingSearch::CBlockQueue::Key(int area, int x, int y, int width, int height)
{
    const std::uint32_t position = static_cast<std::uint32_t>(x) << kSideBits | static_cast<std::uint32_t>(y);
    const std::uint32_t turned = ((1u << kPositionBits) - 1) - position;
    return static_cast<std::uint32_t>(area) << kAreaShift | turned << 2 * kSideBits |
           static_cast<std::uint32_t>(width) << kSideBits | static_cast<std::uint32_t>(height);
}

std::pair<int, int> CClearingSearch::CBlockQueue::CornerOf(std::uint32_t key)
{
    const std::uint32_t position = ~key >> 2 * kSideBits;
    return {static_cast<int>(position >> kSideBits & kSideMask), static_cast<int>(position & kSideMask)};
}

CCellRect CClearingSearch::CBlockQueue::GrownRectOf(std::uint32_t key)
{
    auto [x, y] = CornerOf(key);
    return {x, y, x + static_cast<int>(key >> kSideBits & kSideMask), y + static_cast<int>(key & kSideMask)};
}

bool CClearingSearch::CBlockQueue::IsGone(std::uint32_t key, const CBoard& board)
{
    auto [x, y] = CornerOf(key);
    return board.IsEmptyAt(x, y);
}

} // namespace zantrel
