/*
 * Checks how CBoard stores cells, accepts pieces, looks for room and collects regions. Many boards
 * are drawn as rows of text, where a dot is an empty cell (-1) and a digit is a colour, and
 * results are compared as such pictures or as whole boards. The search for room is measured
 * against a plain loop over the positions, and the region tests fix the order of the cells as well
 * as which cells belong.
 */
#include <random>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Board.h"

namespace zantrel::test {
namespace {

TEST(BoardStorage, CellsRunColumnByColumnInsideAFourCellMargin)
{
    CBoard board;
    board.Reset(8, 8);
    board.CellAt(0, 0).Set(5);
    board.CellAt(7, 7).Set(6);
    board.CellAt(1, 0).Set(7);
    board.CellAt(0, 1).Set(8);
    // Column x and row y sit at (x + 4) * 32 + (y + 4): (0, 0) gives 4 * 32 + 4 = 132 and (7, 7)
    // gives 11 * 32 + 11 = 363.
    EXPECT_EQ(board.m_cells[132].Get(), 5);
    EXPECT_EQ(board.m_cells[363].Get(), 6);
    EXPECT_EQ(board.m_cells[164].Get(), 7); // the next column is 32 elements on
    EXPECT_EQ(board.m_cells[133].Get(), 8); // the next row is the next element
}

TEST(BoardStorage, ResetEmptiesEveryCellMarginIncluded)
{
    CBoard board;
    // Filling the whole storage first makes a cell that Reset skips show up as 3.
    for (CCell& cell : board.m_cells)
        cell.Set(3);
    board.Reset(8, 8);
    EXPECT_EQ(board.GetSize(), std::make_pair(8, 8));
    for (int k = 0; k < CBoard::kCellCount; ++k)
        ASSERT_EQ(board.m_cells[k].Get(), -1) << "element " << k;
    EXPECT_TRUE(board.IsEmptyAt(0, 0));
    // These three positions lie just outside the 8 x 8 area but still have storage in the margin:
    // (-1, -1) is element 3 * 32 + 3 = 99.
    EXPECT_EQ(board.m_cells[CBoard::StorageIndex(8, 0)].Get(), -1);
    EXPECT_EQ(board.m_cells[CBoard::StorageIndex(0, 8)].Get(), -1);
    EXPECT_EQ(board.m_cells[CBoard::StorageIndex(-1, -1)].Get(), -1);
    EXPECT_TRUE(board.HasValidLayout());
}

TEST(BoardStorage, ResetKeepsSizesWithinTheStorage)
{
    // Sizes outside 1 to 24 would let cells land outside the 32 x 32 storage.
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // Each side is limited by itself: below 1 becomes 1, above 24 becomes 24. With four margin
    // cells at both ends, 24 fills the 32 exactly.
    for (Case c : {Case{0, 30, 1, 24}, Case{-5, 24, 1, 24}, Case{25, 1, 24, 1}, Case{24, 24, 24, 24}}) {
        CBoard board;
        board.Reset(c.width, c.height);
        EXPECT_EQ(board.GetSize(), std::make_pair(c.expectedWidth, c.expectedHeight))
            << c.width << " x " << c.height;
    }
}

TEST(BoardLayout, AnOccupiedCellOutsideThePlayingAreaBreaksTheLayout)
{
    CBoard board;
    board.Reset(8, 8);
    board.m_cells[CBoard::StorageIndex(8, 3)].Set(2);
    EXPECT_FALSE(board.HasValidLayout());
    board.Reset(8, 8);
    // This position is inside the area, so it is the value 10 that breaks the layout: colours are
    // checked as well as places.
    board.CellAt(3, 3).Set(10);
    EXPECT_FALSE(board.HasValidLayout());
}

struct PlaceCase {
    const char* what;
    int x, y; // reference position of a 2 x 2 square whose top left cell is the reference
};

// GoogleTest finds this function by its name and argument type and prints the text in failure
// messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.what;
}

class PlaceRefused : public ::testing::TestWithParam<PlaceCase> {};

// Reset leaves the margin empty as well, so at (-1, 0) the square meets no occupied cell and only
// the bounds can refuse it. At (2, 2) three cells are free and the fourth meets the 4 at (3, 3),
// so a Place that wrote while it checked would leave three cells behind.
TEST_P(PlaceRefused, OffTheBoardOrOverAnOccupiedCellChangesNothing)
{
    const CBoard before = BoardFromRows({
        "........",
        "........",
        "........",
        "...4....",
        "........",
        "........",
        "........",
        "........",
    });
    CBoard board = before;
    CPiece square = MakePiece({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}, GetParam().x, GetParam().y);
    EXPECT_FALSE(board.FitsAt(square));
    EXPECT_FALSE(board.Place(square));
    EXPECT_EQ(board, before) << BoardPicture(board);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceRefused,
                         ::testing::Values(PlaceCase{"one column off the left", -1, 0},
                                           PlaceCase{"one column off the right", 7, 5},
                                           PlaceCase{"one row off the top", 4, -1},
                                           PlaceCase{"one row off the bottom", 0, 7},
                                           PlaceCase{"first cell over the occupied cell", 3, 3},
                                           PlaceCase{"last cell over the occupied cell", 2, 2}));

TEST(BoardPlace, WritesEachCellsColourAtItsBoardPosition)
{
    CBoard board;
    board.Reset(8, 8);
    // Around (7, 6) the offsets give (6, 6), (7, 6) and (7, 7), so the piece touches the right and
    // bottom edges without crossing them.
    CPiece piece = MakePiece({{-1, 0, 3}, {0, 0, 4}, {0, 1, 5}}, 7, 6);
    ASSERT_TRUE(board.FitsAt(piece));
    ASSERT_TRUE(board.Place(piece));
    EXPECT_EQ(BoardPicture(board), "........\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "......34\n"
                                   ".......5\n");
    EXPECT_FALSE(board.Place(piece)) << "the same cells are now occupied";
}

TEST(BoardSetCells, WritesTheValueUnderEveryCell)
{
    CBoard board = BoardFromRows({"1111", "1221", "1111"});
    // The value passed in is written, not the piece's own colour 0, and the cells may be occupied,
    // which Place would refuse.
    board.SetCells(MakePiece({{0, 0, 0}, {1, 0, 0}}, 1, 1), -1);
    EXPECT_EQ(BoardPicture(board), "1111\n1..1\n1111\n");
}

// Plain reading of FitsSomewhere: every reference position, column by column.
bool FitsSomewhereByEveryPosition(const CBoard& board, const CPiece& piece)
{
    CPiece moved;
    moved.CopyFrom(piece);
    // Only reference positions on the board are tried. A piece whose cells all lie two columns
    // left of its reference therefore never reaches the last two columns: on a board 8 wide it
    // gets no further than column 5. FitsSomewhere has to keep the same limit.
    for (int x = 0; x < board.m_width; ++x) {
        for (int y = 0; y < board.m_height; ++y) {
            moved.SetPosition(x, y);
            if (board.FitsAt(moved))
                return true;
        }
    }
    return false;
}

TEST(BoardFitsSomewhere, AgreesWithTryingEveryPositionOnRandomBoards)
{
    // The fixed seed gives the same boards and pieces in every run, so a failing round can be
    // repeated.
    std::mt19937 rng(20240611);
    int fits = 0, misses = 0;
    for (int round = 0; round < 3000; ++round) {
        CBoard board;
        board.Reset(8 + static_cast<int>(rng() % 17), 8 + static_cast<int>(rng() % 17));
        // Fills run from 40 to 99 percent; much sparser boards would let nearly every piece fit
        // and leave few misses to compare.
        const int fillPercent = 40 + static_cast<int>(rng() % 60);
        for (int x = 0; x < board.m_width; ++x)
            for (int y = 0; y < board.m_height; ++y)
                if (static_cast<int>(rng() % 100) < fillPercent)
                    board.CellAt(x, y).Set(static_cast<int>(rng() % 10));
        CPiece piece;
        const int cells = 1 + static_cast<int>(rng() % 7);
        for (int i = 0; i < cells; ++i) {
            CPieceCell cell{static_cast<int>(rng() % 5) - 2, static_cast<int>(rng() % 5) - 2, 0};
            piece.AddCell(cell);
        }
        // Starting positions run from -3 to 26, partly off the board. The answer must not depend
        // on them, as the plain loop overwrites the position before each try.
        piece.SetPosition(static_cast<int>(rng() % 30) - 3, static_cast<int>(rng() % 30) - 3);
        const bool expected = FitsSomewhereByEveryPosition(board, piece);
        ASSERT_EQ(board.FitsSomewhere(piece), expected) << "round " << round << "\n" << BoardPicture(board);
        (expected ? fits : misses) += 1;
    }
    // Both answers must have been exercised for the comparison to mean anything.
    EXPECT_GT(fits, 300);
    EXPECT_GT(misses, 300);
}

// An L of four cells: its four quarter turns are four different shapes.
CPiece LPiece()
{
    return MakePiece({{0, -1, 2}, {0, 0, 2}, {0, 1, 2}, {1, 1, 2}}, 3, 3);
}

TEST(BoardFitsAnywhere, FindsAFitThatOnlyTheThirdQuarterTurnMakes)
{
    CPiece turned = LPiece();
    for (int i = 0; i < 3; ++i)
        turned.Rotate();
    // Everything full but a hole shaped like the piece after three quarter turns.
    CBoard board;
    board.Reset(8, 8);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            board.CellAt(x, y).Set((x + y) % 2);
    // The hole lies around (4, 4) while the piece starts at (3, 3), so a fit needs both the right
    // turn and a move.
    turned.SetPosition(4, 4);
    board.SetCells(turned, -1);

    CPiece piece = LPiece();
    for (int turns = 0; turns < 3; ++turns) {
        EXPECT_FALSE(board.FitsSomewhere(piece)) << turns << " quarter turns";
        piece.Rotate();
    }
    EXPECT_TRUE(board.FitsSomewhere(piece));

    const CPiece original = LPiece();
    EXPECT_TRUE(board.FitsAnywhere(original));
    EXPECT_EQ(LPiece(), original) << "the test works on a copy";
    // Filling the hole again leaves no empty cell, which shows that the fit above came from the
    // hole alone.
    board.SetCells(turned, 0);
    EXPECT_FALSE(board.FitsAnywhere(original));
}

TEST(BoardFitsAnywhere, FailsOnAFullBoardAndSucceedsOnAnEmptyOne)
{
    CBoard board;
    board.Reset(8, 8);
    const CPiece piece = LPiece();
    EXPECT_TRUE(board.FitsAnywhere(piece));
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            board.CellAt(x, y).Set(1);
    EXPECT_FALSE(board.FitsAnywhere(piece));
}

TEST(BoardCollectRegion, WalksFourNeighboursInOrderAndLeavesTheBoardAsItWas)
{
    // Colour 2 next to colour 3: the walk marks with colour + 1, which must not
    // pull the neighbouring colour-3 cells in. The 2 at (2, 2) touches only diagonally.
    const CBoard before = BoardFromRows({
        "22.2",
        "2233",
        "3.2.",
    });
    CPiece region = before.CollectRegion(0, 0);
    // Offsets count from the region's position, the corner of its box plus half the box size: 0 +
    // 2 / 2 = 1 both ways. The list therefore stands for board cells (0, 0), (1, 0), (0, 1) and
    // (1, 1).
    std::vector<std::pair<int, int>> expected{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};
    EXPECT_EQ(RelativeCells(region), expected);
    EXPECT_EQ(region.GetPosition(), std::make_pair(1, 1));
    // The region must carry the colour its cells had before the walk, not the mark written over
    // them.
    for (int i = 0; i < region.GetCount(); ++i)
        EXPECT_EQ(region.GetColour(i), 2);
    EXPECT_EQ(before.CollectRegion(0, 0), region) << "collecting twice gives the same region";

    CBoard board = before;
    (void)board.CollectRegion(0, 0);
    EXPECT_EQ(board, before);
}

TEST(BoardCollectRegion, FollowsAWindingRegionToTheBoardsEdges)
{
    const CBoard board = BoardFromRows({
        "5.555",
        "5.5.5",
        "555.5",
    });
    // From the top right corner one branch runs left, down the middle, along the bottom and up the
    // left side, and another runs down the right side: 1 + 8 + 2 = 11 cells.
    CPiece region = board.CollectRegion(4, 0);
    EXPECT_EQ(region.GetCount(), 11);
    CBoard cleared = board;
    cleared.SetCells(region, -1);
    EXPECT_EQ(BoardPicture(cleared), ".....\n.....\n.....\n");
}

// Cells nearer the start come first. (3, 1) is reached through (2, 1) but is listed after the four
// neighbours of the start; a walk that followed each branch to its end would list it third.
TEST(BoardCollectRegion, ListsCellsInTheOrderTheWalkMeetsThem)
{
    // From the centre of a plus: right, left, below, above, then onwards from each.
    const CBoard board = BoardFromRows({
        ".7...",
        "7777.",
        ".7...",
    });
    CPiece region = board.CollectRegion(1, 1);
    // Board cells (1,1) (2,1) (0,1) (1,2) (1,0) (3,1); the centre of the box is (2, 1).
    std::vector<std::pair<int, int>> expected{{-1, 0}, {0, 0}, {-2, 0}, {-1, 1}, {-1, -1}, {1, 0}};
    EXPECT_EQ(RelativeCells(region), expected);
    EXPECT_EQ(region.GetPosition(), std::make_pair(2, 1));
}

} // namespace
} // namespace zantrel::test
