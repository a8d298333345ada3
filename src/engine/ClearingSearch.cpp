#include "ClearingSearch.h"

#include <algorithm>
#include <bit>

namespace zantrel {

CClearingSearch::CClearingSearch(const CBoard& board, int w, int h)
    : m_masks(BuildMasks(board)), m_asGiven(m_masks, w, h),
      m_turned(w != h ? CBlockHeap(m_masks, h, w) : CBlockHeap())
{
}

std::optional<CCellRect> CClearingSearch::Next()
{
    // The choice between the two orientations that FindRectangle makes.
    std::optional<CCellRect> first = m_asGiven.Best(m_masks);
    std::optional<CCellRect> turned = m_turned.Best(m_masks);
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
}

void CClearingSearch::Remove(const CPiece& region)
{
    for (int i = 0; i < region.GetCount(); ++i) {
        auto [x, y] = region.GetAbsolute(i);
        m_asGiven.Remove(x, y);
        m_turned.Remove(x, y);
    }
}

CClearingSearch::CBlockHeap::CBlockHeap(const CSameColourMasks& masks, int w, int h) : m_w(w), m_h(h)
{
    if (w < 1 || h < 1 || w > masks.width || h > masks.height)
        return;
    for (int x0 = 0; x0 <= masks.width - w; ++x0) {
        const std::uint32_t rows = AgreeingRows(masks, x0, x0 + w);
        const std::uint32_t starts = BlockStarts(masks, x0, h, rows);
        m_live[x0] = starts;
        for (std::uint32_t rest = starts; rest != 0; rest &= rest - 1) {
            const int y0 = std::countr_zero(rest);
            // No rectangle with this corner is wider than the run along its top row,
            // nor taller than the run down its left column or the rows that agree.
            const int widest = 1 + std::countr_one(masks.rowSameRight[y0] >> x0);
            const int tallest =
                std::min(1 + std::countr_one(masks.sameDown[x0] >> y0), std::countr_one(rows >> y0));
            const int bound = widest * tallest;
            // A block whose bound is its own area cannot grow.
            m_keys[m_count++] = Key(bound, x0, y0, bound == w * h ? w : 0);
        }
    }
    m_liveCount = m_count;
    std::make_heap(m_keys.begin(), m_keys.begin() + m_count);
}

std::optional<CCellRect> CClearingSearch::CBlockHeap::Best(const CSameColourMasks& masks)
{
    // Every live block has a key in the heap, so the heap never runs out first.
    while (m_liveCount > 0) {
        const std::uint32_t key = m_keys[0];
        const int width = static_cast<int>(key & ((1u << kWidthBits) - 1));
        const int position =
            kMaxBlocks - 1 - static_cast<int>(key >> kWidthBits & ((1u << kPositionBits) - 1));
        const int area = static_cast<int>(key >> (kWidthBits + kPositionBits));
        const int x = position / CBoard::kMaxSide, y = position % CBoard::kMaxSide;
        if ((m_live[x] >> y & 1u) == 0) {
            Pop();
            continue;
        }
        // A grown block on top beats every bound below it, and every equal one
        // below it comes later in the scan.
        if (width != 0)
            return CCellRect{x, y, x + width, y + area / width};
        Pop();
        int best = 0;
        CCellRect grown;
        GrowBeyond(masks, x, y, x + m_w, y + m_h, AgreeingRows(masks, x, x + m_w), best, grown);
        Push(Key(grown.Area(), x, y, grown.Width()));
    }
    return std::nullopt;
}

void CClearingSearch::CBlockHeap::Remove(int x, int y)
{
    const std::uint32_t bit = 1u << y;
    if ((m_live[x] & bit) != 0) {
        m_live[x] &= ~bit;
        --m_liveCount;
    }
}

std::uint32_t CClearingSearch::CBlockHeap::Key(int area, int x, int y, int width)
{
    const int turnedPosition = kMaxBlocks - 1 - (x * CBoard::kMaxSide + y);
    return static_cast<std::uint32_t>(area) << (kWidthBits + kPositionBits) |
           static_cast<std::uint32_t>(turnedPosition) << kWidthBits | static_cast<std::uint32_t>(width);
}

void CClearingSearch::CBlockHeap::Push(std::uint32_t key)
{
    m_keys[m_count++] = key;
    std::push_heap(m_keys.begin(), m_keys.begin() + m_count);
}

void CClearingSearch::CBlockHeap::Pop()
{
    std::pop_heap(m_keys.begin(), m_keys.begin() + m_count);
    --m_count;
}

} // namespace zantrel
