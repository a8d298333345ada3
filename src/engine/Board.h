#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "Cell.h"
#include "CellRect.h"
#include "Piece.h"

namespace zantrel {

class CArchive;

// The board: 32 x 32 cells stored column by column, with a margin of four empty
// cells on every side of the playing area, so that a neighbour one step beyond
// the edge is always empty. The layout is also the saved-game layout.
class CBoard {
  public:
    static constexpr int kStorageSide = 32;
    static constexpr int kMargin = 4;
    static constexpr int kMaxSide = 24;
    static constexpr int kCellCount = kStorageSide * kStorageSide;

    static constexpr int StorageIndex(int x, int y) { return kStorageSide * (x + kMargin) + (y + kMargin); }

    CBoard() = default;

    // Every cell empty, margin included; then the sizes. Sizes are kept within
    // 1 to 24 so that the playing area always fits inside the storage.
    void Reset(int width, int height);

    CCell& CellAt(int x, int y) { return m_cells[StorageIndex(x, y)]; }
    const CCell& CellAt(int x, int y) const { return m_cells[StorageIndex(x, y)]; }
    bool IsEmptyAt(int x, int y) const { return CellAt(x, y).IsEmpty(); }
    std::pair<int, int> GetSize() const { return {m_width, m_height}; }

    // Sets the piece's cells at its position when FitsAt; false otherwise.
    bool Place(const CPiece& piece);
    // Every cell of the piece, at its position, is an empty cell of the playing area.
    bool FitsAt(const CPiece& piece) const;
    // At some position, turned as it is now.
    bool FitsSomewhere(const CPiece& piece) const;
    // At some position in any of its four turns: false is the end of the game.
    bool FitsAnywhere(const CPiece& piece) const;
    void SetCells(const CPiece& piece, std::int32_t value);

    // The largest solid one-colour rectangle met by the scan for a target of
    // w x h, or of h x w when that one is larger.
    std::optional<CCellRect> FindRectangle(int w, int h) const;
    // The same scan for w x h only, the target not turned.
    std::optional<CCellRect> SearchRectangle(int w, int h) const;
    // The largest solid rectangle of the colour of (left, top) with that corner,
    // grown from a block known to be solid.
    CCellRect GrowRectangle(int left, int top, int right, int bottom) const;
    // The cells 4-connected to (x, y) in its colour, normalised.
    CPiece CollectRegion(int x, int y) const;

    // Every cell outside the playing area is empty and the sizes lie in 1 to 24.
    bool HasValidLayout() const;

    // The 8204-byte board image. Loading fails on a size outside 1 to 24, a colour
    // outside -1 to 9 or an occupied cell outside the playing area.
    void Serialize(CArchive& archive);

    bool operator==(const CBoard&) const;

    std::array<CCell, kCellCount> m_cells{};
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

} // namespace zantrel
