#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Board.h"
#include "CellRect.h"
#include "Piece.h"
#include "SameColourMasks.h"

namespace zantrel {

// The rectangles of a drop's clearing loop, round after round, from one look at
// the board. Emptying a one-colour region only takes away the solid blocks whose
// top left cell lies in it. Every other block grows to the same rectangle as
// before, since growing reads only cells of the block's colour joined to it and
// cells of other colours, which stay other; and emptying cells makes no new block.
// So the blocks found before the first clear serve every round.
class CClearingSearch {
  public:
    // The board before the first clear and the target, w x h.
    CClearingSearch(const CBoard& board, int w, int h);

    // What FindRectangle(w, h) finds on that board with every removed region emptied.
    std::optional<CCellRect> Next();
    // A whole one-colour region of the board, as CollectRegion gives it.
    void Remove(const CPiece& region);

  private:
    // The solid blocks of one orientation of the target, best first: by area, or by
    // a bound on it until the block is grown, then in the scan order of
    // SearchRectangle. A block is grown only when it comes first; one that grows to
    // less than its bound moves to a heap of its own, the others keep their place.
    class CBlockQueue {
      public:
        CBlockQueue() = default;
        CBlockQueue(const CSameColourMasks& masks, int w, int h);

        // The rectangle SearchRectangle(w, h) finds on the board of the masks
        // without the blocks whose top left cell is in removed.
        std::optional<CCellRect> Best(const CSameColourMasks& masks, const CColumnMasks& removed);

      private:
        static constexpr int kMaxBlocks = CBoard::kMaxSide * CBoard::kMaxSide;
        // A key holds the area or bound, the scan position turned so that earlier
        // blocks come first, and the grown width, 0 while the block is not grown.
        static constexpr int kWidthBits = 5;
        static constexpr int kPositionBits = 10;
        static_assert(CBoard::kMaxSide < 1 << kWidthBits && kMaxBlocks <= 1 << kPositionBits);

        static std::uint32_t Key(int area, int x, int y, int width);
        static int AreaOf(std::uint32_t key) { return static_cast<int>(key >> (kWidthBits + kPositionBits)); }
        static int WidthOf(std::uint32_t key) { return static_cast<int>(key & ((1u << kWidthBits) - 1)); }
        static std::pair<int, int> CornerOf(std::uint32_t key);
        static bool IsRemoved(std::uint32_t key, const CColumnMasks& removed);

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

    CSameColourMasks m_masks;
    CBlockQueue m_asGiven;
    CBlockQueue m_turned; // empty for a square target, which is searched once
    // Bit y of column x: (x, y) was in a removed region.
    CColumnMasks m_removed{};
};

} // namespace zantrel
