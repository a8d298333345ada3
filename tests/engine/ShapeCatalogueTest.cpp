/*
 * The shapes that CShapeCatalogue decodes are compared with tables of cell and colour counts, and
 * then checked for the properties shared by all shapes: distinct cells, colour slots without gaps,
 * and a centre at (0, 0). There are 8 banks of 24 slots, and an unused slot holds an empty piece.
 * The tests go through one catalogue by way of Slot and read it without changing it.
 */
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/ShapeCatalogue.h"

namespace zantrel::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Built at the first call and kept to the end of the run, so the references that Slot hands out
// stay valid.
const CShapeCatalogue& Catalogue()
{
    static const CShapeCatalogue catalogue;
    return catalogue;
}

// A bank has rows of six, so slot 11 is row 1, column 5. The slot must be from 0 to 23.
const CPiece& Slot(int bank, int slot)
{
    return Catalogue().GetShape(bank, slot / 6, slot % 6);
}

// Cells per slot (row x 6 + column) and the number of colour slots each shape uses,
// counted from the bank pictures independently of the game's own tables.
struct BankFacts {
    std::array<int, 24> cells;
    std::array<int, 24> colourSlots;
};

// One entry for each bank, cells first and colour slots below. A 0 in both rows marks an empty
// slot, and these may lie between filled ones, as slot 17 of bank 2 does.
const BankFacts kBanks[8] = {
    {{4, 4, 5, 5, 8, 9, 5, 3, 4, 5, 5, 9, 6, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {2, 2, 2, 2, 1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 0, 0},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 0, 0}},
    {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
     {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {{6, 6, 6, 6, 7, 0, 6, 6, 7, 6, 6, 0, 7, 6, 6, 6, 6, 0, 7, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}},
    {{6, 6, 6, 6, 7, 0, 6, 6, 7, 6, 6, 0, 7, 6, 6, 6, 6, 0, 7, 7, 6, 6, 0, 0},
     {2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 0, 0}},
    {{8, 11, 11, 13, 13, 10, 12, 9, 12, 9, 11, 11, 15, 12, 12, 10, 15, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(ShapeCatalogue, EveryBankHoldsItsShapesWithTheirCellsAndColourSlots)
{
    for (int bank = 0; bank < 8; ++bank) {
        for (int slot = 0; slot < 24; ++slot) {
            const CPiece& shape = Slot(bank, slot);
            EXPECT_EQ(shape.GetCount(), kBanks[bank].cells[slot]) << "bank " << bank << " slot " << slot;
            // The set keeps each colour once, so its size is the number of colour slots in use.
            std::set<int> used;
            for (int i = 0; i < shape.GetCount(); ++i)
                used.insert(shape.GetColour(i));
            EXPECT_EQ(static_cast<int>(used.size()), kBanks[bank].colourSlots[slot])
                << "bank " << bank << " slot " << slot;
            // Slots are used from A upwards: a shape with n slots uses 0 to n - 1.
            if (!used.empty()) {
                // The greatest colour must be one less than the number of colours: 0 and 2 without
                // 1 would give 2 instead of 1. Empty slots are left out, as an empty set has no
                // last element.
                EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size()) - 1);
            }
        }
    }
}

TEST(ShapeCatalogue, BankSizesAreAsListed)
{
    // Counted separately from kBanks, so a slip in one table shows up against the other. Together
    // they make 136 shapes.
    const int expected[8] = {15, 7, 21, 17, 24, 16, 19, 17};
    for (int bank = 0; bank < 8; ++bank) {
        int shapes = 0;
        for (int slot = 0; slot < 24; ++slot)
            shapes += Slot(bank, slot).IsEmpty() ? 0 : 1;
        EXPECT_EQ(shapes, expected[bank]) << "bank " << bank;
    }
}

TEST(ShapeCatalogue, DecodesColumnByColumnThenNormalises)
{
    const CPiece& bar = Catalogue().GetShape(1, 0, 4);
    // Adding the position (3, 2) gives the grid cells (2, 1), (2, 2), (2, 3) and (3, 3), column by
    // column. The middle of columns 2 and 3 is 2.5 and becomes 3, so the centre needn't be one of
    // the shape's cells.
    EXPECT_EQ(RelativeCells(bar), (Cells{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}));
    EXPECT_EQ(bar.GetPosition(), std::make_pair(3, 2));

    // Three colour slots, one per column: x outer, y inner.
    const CPiece& stripes = Catalogue().GetShape(0, 1, 5);
    const std::vector<CPieceCell> expected{{-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, -1, 1}, {0, 0, 1},
                                           {0, 1, 1},   {1, -1, 2}, {1, 0, 2},  {1, 1, 2}};
    // Compares the order of the cells as well as their places and colours.
    EXPECT_EQ(stripes.m_cells, expected);
    EXPECT_EQ(stripes.GetPosition(), std::make_pair(2, 2));

    // A shape that uses the whole 5 x 5 grid.
    const CPiece& wide = Catalogue().GetShape(7, 0, 3);
    EXPECT_EQ(wide.GetPosition(), std::make_pair(2, 2));
    // With the centre at (2, 2), the first and last cells are the grid's corners (0, 0) and (4,
    // 4).
    EXPECT_EQ(wide.GetRelative(0), std::make_pair(-2, -2));
    EXPECT_EQ(wide.GetRelative(wide.GetCount() - 1), std::make_pair(2, 2));
}

TEST(ShapeCatalogue, TheRingHasNoCellAtItsCentre)
{
    // The centre is a point of reference and may be empty, so code that handles shapes can't count
    // on finding a cell there.
    const CPiece& ring = Catalogue().GetShape(0, 0, 4);
    EXPECT_EQ(ring.GetCount(), 8);
    for (int i = 0; i < ring.GetCount(); ++i)
        EXPECT_NE(ring.GetRelative(i), std::make_pair(0, 0));
}

TEST(ShapeCatalogue, SmallOneColourHasOnlyTheFirstRowAndOneMore)
{
    // Slots 0 to 6 are filled: the six of the first row and one in the second. Bank 4 is the
    // opposite case, with no empty slot.
    for (int slot = 0; slot < 24; ++slot)
        EXPECT_EQ(Slot(1, slot).IsEmpty(), slot > 6) << "slot " << slot;
    for (int slot = 0; slot < 24; ++slot)
        EXPECT_FALSE(Slot(4, slot).IsEmpty()) << "bank 4 slot " << slot;
}

TEST(ShapeCatalogue, EveryShapeIsNormalisedWithinTwoCellsOfItsCentre)
{
    for (int bank = 0; bank < 8; ++bank) {
        for (int slot = 0; slot < 24; ++slot) {
            const CPiece& shape = Slot(bank, slot);
            std::set<std::pair<int, int>> seen;
            for (int i = 0; i < shape.GetCount(); ++i) {
                auto [x, y] = shape.GetRelative(i);
                // Two cells either way is the reach of a 5 x 5 grid around its middle, and the
                // saved-game reader refuses piece cells beyond it.
                EXPECT_TRUE(x >= -2 && x <= 2 && y >= -2 && y <= 2)
                    << "bank " << bank << " slot " << slot << " cell " << x << ", " << y;
                // insert reports false for a place already in the set, which would mean two cells
                // on top of each other.
                EXPECT_TRUE(seen.insert({x, y}).second) << "two cells at " << x << ", " << y;
            }
            if (!shape.IsEmpty()) {
                // Normalised means that taking the centre again gives (0, 0). Empty slots are
                // skipped, as they have no cells to centre.
                EXPECT_EQ(shape.GetCentre(), std::make_pair(0, 0)) << "bank " << bank << " slot " << slot;
                // The position is where the centre sat in the 5 x 5 grid.
                auto [px, py] = shape.GetPosition();
                EXPECT_TRUE(px >= 0 && px <= 4 && py >= 0 && py <= 4);
            }
        }
    }
}

} // namespace
} // namespace zantrel::test
