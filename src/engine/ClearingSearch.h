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
    // The solid blocks of one orientation of the target in a heap, best first: by
    // area, or by a bound on it until the block is grown, then in the scan order of
    // SearchRectangle. Blocks are grown only on reaching the top, and removed ones
    // are dropped there too.
    class CBlockHeap {
      public:
        CBlockHeap() = default;
        CBlockHeap(const CSameColourMasks& masks, int w, int h);

        // The rectangle SearchRectangle(w, h) finds on the board of the masks with
        // the removed blocks gone.
        std::optional<CCellRect> Best(const CSameColourMasks& masks);
        void Remove(int x, int y);

      private:
        static constexpr int kMaxBlocks = CBoard::kMaxSide * CBoard::kMaxSide;
        // A key holds the area or bound, the scan position turned so that earlier
        // blocks come first, and the grown width, 0 while the block is not grown.
        static constexpr int kWidthBits = 5;
        static constexpr int kPositionBits = 10;
        static_assert(CBoard::kMaxSide < 1 << kWidthBits && kMaxBlocks <= 1 << kPositionBits);

        static std::uint32_t Key(int area, int x, int y, int width);
        void Push(std::uint32_t key);
        void Pop();

        int m_w = 0;
        int m_h = 0;
        int m_liveCount = 0;
        // Bit y of column x: the block at (x, y) is still on the board.
        CColumnMasks m_live{};
        int m_count = 0;
        std::array<std::uint32_t, kMaxBlocks> m_keys;
    };

    CSameColourMasks m_masks;
    CBlockHeap m_asGiven;
    CBlockHeap m_turned; // empty for a square target, which is searched once
};

} // namespace zantrel
