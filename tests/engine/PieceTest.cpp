/*
 * Tests the geometry of a piece, which is a list of coloured cells held relative to a reference
 * point, plus the board position of that point. Normalise moves the reference and shifts the cells
 * against it, Rotate turns the cells about it, and the remaining tests cover copying, clearing,
 * sorting and the sum that gives a cell's board position. Most comparisons are sensitive to cell
 * order, so the operations must keep that order unless they sort.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Piece.h"

namespace zantrel::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

CPiece PieceAt(const Cells& cells)
{
    CPiece piece;
    for (auto [x, y] : cells)
        piece.AddCell({x, y, 0});
    return piece;
}

// The cells go into a piece whose position is still (0, 0), and the centre is expected in the same
// relative coordinates.
struct CentreCase {
    Cells cells;
    std::pair<int, int> centre;
};

void PrintTo(const CentreCase& c, std::ostream* os)
{
    for (auto [x, y] : c.cells)
        *os << "(" << x << ", " << y << ") ";
}

class PieceCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(PieceCentre, IsTheMiddleOfTheBoxRoundedUpTruncatingTowardZero)
{
    EXPECT_EQ(PieceAt(GetParam().cells).GetCentre(), GetParam().centre);
}

// Each coordinate is (smallest + largest + 1) / 2 in integer division. Cells at x 1 and 2 give 4 /
// 2 = 2, and x 0 to 4 gives 5 / 2 = 2. A piece without cells has centre (0, 0).
INSTANTIATE_TEST_SUITE_P(Cases, PieceCentre,
                         ::testing::Values(CentreCase{{{1, 0}, {2, 0}}, {2, 0}}, CentreCase{{{2, 0}}, {2, 0}},
                                           CentreCase{{}, {0, 0}},
                                           CentreCase{{{2, 1}, {2, 2}, {2, 3}, {3, 3}}, {3, 2}},
                                           CentreCase{{{0, 0}, {4, 4}}, {2, 2}},
                                           // (-4 + -2 + 1) / 2 truncates to -2, where flooring gives -3.
                                           CentreCase{{{-4, -1}, {-2, -1}}, {-2, 0}}));

TEST(PieceNormalise, MovesTheReferenceToTheCentreAndKeepsBoardPositions)
{
    CPiece piece = PieceAt({{2, 1}, {2, 2}, {2, 3}, {3, 3}});
    std::vector<std::pair<int, int>> before;
    // Taken before Normalise, since the board positions are what must survive it: cell (2, 1)
    // becomes (-1, -1) while the reference goes to (3, 2), and the sum is still (2, 1).
    for (int i = 0; i < piece.GetCount(); ++i)
        before.push_back(piece.GetAbsolute(i));
    piece.Normalise();
    EXPECT_EQ(piece.GetPosition(), std::make_pair(3, 2));
    EXPECT_EQ(RelativeCells(piece), (Cells{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}));
    for (int i = 0; i < piece.GetCount(); ++i)
        EXPECT_EQ(piece.GetAbsolute(i), before[i]);
}

TEST(PieceRotate, TurnsAQuarterClockwiseAboutTheReference)
{
    CPiece piece = PieceAt({{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}});
    piece.SetPosition(5, 6);
    piece.Rotate();
    // A turn maps (x, y) to (-y, x), so (-1, 1) becomes (-1, -1). With y growing downwards, this
    // is clockwise.
    EXPECT_EQ(RelativeCells(piece), (Cells{{1, -1}, {0, -1}, {-1, -1}, {-1, 0}}));
    EXPECT_EQ(piece.GetPosition(), std::make_pair(5, 6));
}

TEST(PieceRotate, FourTurnsRestoreEveryCellAndTheReferenceCellStays)
{
    // The shape has no rotational symmetry, so turns one to three must each look different from
    // the start. Its first cell lies on the reference and therefore stays put.
    const CPiece start = MakePiece({{0, 0, 1}, {1, 0, 2}, {1, 1, 0}, {-2, 2, 1}, {0, -1, 2}}, 4, 4);
    CPiece piece = start;
    for (int turn = 1; turn <= 4; ++turn) {
        piece.Rotate();
        EXPECT_EQ(piece.GetRelative(0), std::make_pair(0, 0)) << "turn " << turn;
        EXPECT_EQ(piece.GetCount(), start.GetCount());
        if (turn < 4) {
            EXPECT_NE(RelativeCells(piece), RelativeCells(start)) << "turn " << turn;
        }
    }
    EXPECT_EQ(piece, start);
}

TEST(PieceCopyFrom, ReplacesCellsAndTakesThePosition)
{
    const CPiece source = MakePiece({{0, 0, 4}, {1, 0, 5}, {0, 1, 6}}, 3, 7);
    // The target has more cells than the source, so leftovers would show.
    CPiece copy = MakePiece({{2, 2, 1}, {-1, 0, 1}, {0, 0, 1}, {1, 1, 1}}, 9, 9);
    copy.CopyFrom(source);
    EXPECT_EQ(copy, source);

    CPiece empty;
    copy.CopyFrom(empty);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetPosition(), std::make_pair(0, 0));

    // The copy is at (0, 0) by now, so (6, 2) can only come from the source: the position is taken
    // even when there are no cells.
    CPiece emptyElsewhere;
    emptyElsewhere.SetPosition(6, 2);
    copy.CopyFrom(emptyElsewhere);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetPosition(), std::make_pair(6, 2));
}

TEST(PieceClear, RemovesCellsAndResetsThePosition)
{
    CPiece piece = MakePiece({{0, 0, 4}}, 3, 7);
    piece.Clear();
    EXPECT_TRUE(piece.IsEmpty());
    EXPECT_EQ(piece.GetCount(), 0);
    EXPECT_EQ(piece.GetPosition(), std::make_pair(0, 0));
}

TEST(PieceSortCells, OrdersByRowThenColumn)
{
    // Each cell has its own colour, so a sort that moved coordinates without colours would be
    // noticed. The colours end up as 2, 3, 4, 1, 0.
    CPiece piece = MakePiece({{1, 1, 0}, {-1, 1, 1}, {0, -1, 2}, {2, -1, 3}, {0, 0, 4}});
    piece.SortCells();
    EXPECT_EQ(RelativeCells(piece), (Cells{{0, -1}, {2, -1}, {0, 0}, {-1, 1}, {1, 1}}));
    EXPECT_EQ(piece.GetColour(0), 2) << "colours travel with their cells";
    EXPECT_EQ(piece.GetColour(3), 1);
}

TEST(PieceCells, AbsolutePositionAddsTheReference)
{
    CPiece piece = MakePiece({{-2, 1, 3}}, 5, 4);
    EXPECT_EQ(piece.GetRelative(0), std::make_pair(-2, 1));
    EXPECT_EQ(piece.GetAbsolute(0), std::make_pair(3, 5));
    piece.SetColour(0, 9);
    EXPECT_EQ(piece.GetColour(0), 9);
}

} // namespace
} // namespace zantrel::test
