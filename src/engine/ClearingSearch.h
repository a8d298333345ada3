#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Board.h"
#include "CellRect.h"
#include "SameColourMasks.h"

namespace zantrel {

// The rectangles of a drop's clearing loop, round after round, from one look at
// the board. Emptying a one-colour region only takes away the solid blocks whose
// top left cell lies in it. Every other block grows to the same rectangle as
// before, since growing reads only cells of the block's colour joined to it and
// cells of other colours, which stay other; and emptying cells makes no new block.
// So the blocks found before the first clear serve every round, and a block has
// gone once its top left cell is empty.
class CClearingSearch {
  public:
    // The board before the first clear, and the target, w x h. Between calls of
    // Next the board may change only by whole one-colour regions being emptied.
    CClearingSearch(const CBoard& board, int w, int h);

    // What board.FindRectangle(w, h) finds now.
    std::optional<CCellRect> Next();

  private:
    // The solid blocks of one orientation of the target, best first: by area, or by
    // a bound on it until the block is grown, then in the scan order of
    // SearchRectangle. A block is grown only when it comes first; one that grows to
    // less than its bound moves to a heap of its own, the others keep their place.
    class CBlockQueue {
      public:
        CBlockQueue() = default;
        CBlockQueue(const CSameColourMasks& masks, int w, int h);

        // What board.SearchRectangle(w, h) finds now; the masks are those of the
        // board before the first clear.
        std::optional<CCellRect> Best(const CSameColourMasks& masks, const CBoard& board);

      private:
        static constexpr int kMaxBlocks = CBoard::kMaxSide * CBoard::kMaxSide;
        // A key holds, from the top: the area or bound; the scan position, column
        // then row, turned so that earlier blocks come first; the grown width and
        // height, 0 while the block is not grown.
        static constexpr int kSideBits = 5;
        static constexpr int kPositionBits = 2 * kSideBits;
        static constexpr int kAreaShift = kPositionBits + 2 * kSideBits;
        static constexpr std::uint32_t kSideMask = (1u << kSideBits) - 1;
        static_assert(CBoard::kMaxSide <= kSideMask && kMaxBlocks < 1 << (32 - kAreaShift));

        static std::uint32_t Key(int area, int x, int y, int width, int height);
        static int AreaOf(std::uint32_t key) { return static_cast<int>(key >> kAreaShift); }
        static bool IsGrown(std::uint32_t key) { return (key >> kSideBits & kSideMask) != 0; }
        static std::pair<int, int> CornerOf(std::uint32_t key);
        static CCellRect GrownRectOf(std::uint32_t key);
        static bool IsGone(std::uint32_t key, const CBoard& board);

        int m_w = 0;
        int m_h = 0;
        // Every block in key order, and the first that may still be on the board.
        int m_count = 0;
        int m_next = 0;
        std::array<std::uint32_t, kMaxBlocks> m_sorted;
        // Grown blocks that fell behind their bound, as a heap.
        int m_heapCount = 0;
        std::array<std::uint32_t, kMaxBlocks> m_heap;
    };

    const CBoard& m_board;
    CSameColourMasks m_masks;
    CBlockQueue m_asGiven;
    CBlockQueue m_turned; // empty for a square target, which is searched once
};

// A drop's clearing loop: while a rectangle of the target is found, the region of
// its colour around it is emptied. onClear(rect, regionCells) hears of each clear.
template <typename OnClear> void ClearRegions(CBoard& board, int w, int h, OnClear onClear)
{
    CClearingSearch search(board, w, h);
    while (std::optional<CCellRect> rect = search.Next()) {
        const CPiece region = board.CollectRegion(rect->left, rect->top);
        board.SetCells(region, -1);
        onClear(*rect, region.GetCount());
    }
}

} // namespace zantrel
