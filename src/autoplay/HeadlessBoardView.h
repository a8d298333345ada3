#pragma once

#include <utility>

#include "engine/GameInterfaces.h"

namespace zantrel {

// A board view without pixels, for games that a program plays: board cell
// (x, y) sits at point (10x + 5, 10y + 5) of a grid as large as SetBoardSize
// makes it; queue slot k at (10k + 5, kSlotRowY).
class CHeadlessBoardView : public IBoardView {
  public:
    static constexpr int kCellPixels = 10;
    static constexpr int kSlotRowY = -1000;
    static constexpr int kNowhereX = -7;
    static constexpr int kNowhereY = -7;

    // Client points for clicks; a cell off the board gives a point on no cell.
    std::pair<int, int> PointOfCell(long long x, long long y) const;
    static std::pair<int, int> PointOfSlot(int slot);

    std::pair<int, int> CellFromPoint(int x, int y) const override;
    int QueueSlotFromPoint(int x, int y) const override;
    void SetPointer(int, int) override {}
    void RedrawHeldPiece() override {}
    void RedrawBoard() override {}
    void StartFade(bool) override {}
    void StartNewPieceAnimation(bool) override {}
    void SetBoardSize(int width, int height, int slots) override;
    void RedrawAll() override {}

  private:
    int m_width = 0;
    int m_height = 0;
    int m_slots = 0;
};

} // namespace zantrel
