#pragma once

#include <array>

#include "Piece.h"
#include "Random.h"
#include "ShapeTables.h"

namespace zantrel {

// The 192 fixed shapes, eight banks of 24 slots (slot = row x 6 + column).
// Cells carry colour slots 0, 1, 2; every shape is normalised.
class CShapeCatalogue {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 6;
    static constexpr int kSlotsPerBank = kRows * kColumns;

    CShapeCatalogue();

    const CPiece& GetShape(int bank, int row, int column) const
    {
        return m_shapes[bank][row * kColumns + column];
    }

    // Chooses a bank by the shares and a filled slot at random; returns a copy.
    // evil > 0 selects bank 0 for an 'Evil' piece, evil < 0 bank 7.
    CPiece DrawShape(int shapeSet, int twoColourPercent, int evil, CRandom& random) const;
    // Replaces colour slots by distinct colour indices drawn from 0 to colourCount - 1.
    static void ColourPiece(CPiece& piece, int colourCount, CRandom& random);

private:
    // Fills the piece from one 5 x 5 grid of a bank table; true when it has cells.
    static bool DecodeShape(const char* table, int row, int column, CPiece& piece);

    std::array<std::array<CPiece, kSlotsPerBank>, kShapeBankCount> m_shapes;
};

} // namespace zantrel
