/*
 * Tests the search for the largest one-colour rectangle that holds a target size. SearchRectangle
 * takes the target in one orientation, FindRectangle also tries it turned, and GrowRectangle
 * extends a solid block. Small drawn boards pin down how ties between equal areas are settled;
 * random boards then compare the results with the exhaustive reference search, ties included.
 * Rectangles are given as left, top, right, bottom, with right and bottom just past the last cell.
 */
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "support/ReferenceSearch.h"

namespace zantrel::test {
namespace {

// Turns a result into text, with "none" for no rectangle, so that a failed comparison shows the
// coordinates.
std::string Describe(const std::optional<CCellRect>& rect)
{
    if (!rect)
        return "none";
    std::ostringstream text;
    text << rect->left << "," << rect->top << "," << rect->right << "," << rect->bottom;
    return text.str();
}

TEST(RectangleSearch, EqualAreasKeepTheFirstBlockInColumnByColumnOrder)
{
    // The block at column 0 is met before the one at column 5, although it lies lower.
    const CBoard board = BoardFromRows({
        ".....1111...",
        ".....1111...",
        ".....1111...",
        "............",
        "............",
        "2222........",
        "2222........",
        "2222........",
    });
    EXPECT_EQ(Describe(board.SearchRectangle(4, 3)), "0,5,4,8");
    EXPECT_EQ(Describe(board.FindRectangle(4, 3)), "0,5,4,8");
}

TEST(RectangleSearch, EqualAreasInBothOrientationsGoToTheTargetAsGiven)
{
    const CBoard board = BoardFromRows({
        "111.........",
        "111.........",
        "111.........",
        "111.........",
        "............",
        "............",
        "......2222..",
        "......2222..",
        "......2222..",
    });
    // Both blocks have area 12, one 4 x 3 and one 3 x 4, so the orientation asked for decides.
    // Swapping the target's sides swaps the result.
    EXPECT_EQ(Describe(board.FindRectangle(4, 3)), "6,6,10,9");
    EXPECT_EQ(Describe(board.FindRectangle(3, 4)), "0,0,3,4");
}

TEST(RectangleSearch, TheLargerAreaWinsOverTheOrientation)
{
    const CBoard board = BoardFromRows({
        "111.........",
        "111.........",
        "111.........",
        "111.........",
        "111.........",
        "............",
        "......2222..",
        "......2222..",
        "......2222..",
    });
    // The turned target 3 x 4 grows to 3 x 5, and its area of 15 beats the 12 of the block that
    // fits as given.
    EXPECT_EQ(Describe(board.FindRectangle(4, 3)), "0,0,3,5");
}

TEST(RectangleSearch, AWiderBlockIsFoundWhole)
{
    const CBoard board = BoardFromRows({
        "........",
        ".33333..",
        ".33333..",
        ".33333..",
        "........",
    });
    EXPECT_EQ(Describe(board.FindRectangle(4, 3)), "1,1,6,4");
}

TEST(RectangleSearch, GrowingPrefersTheNarrowerOfEqualAreas)
{
    // From the corner both 6 x 2 and 3 x 4 are solid and of area 12; the smaller
    // right edge is met first.
    const CBoard board = BoardFromRows({
        "444444..",
        "444444..",
        "444.....",
        "444.....",
        "........",
    });
    // Growing starts from the 2 x 2 block at the corner; the arguments are its left, top, right
    // and bottom.
    EXPECT_EQ(board.GrowRectangle(0, 0, 2, 2), (CCellRect{0, 0, 3, 4}));
    EXPECT_EQ(Describe(board.FindRectangle(2, 2)), "0,0,3,4");
}

TEST(RectangleSearch, NothingIsFoundWithoutASolidOneColourBlock)
{
    struct Case {
        std::vector<std::string> rows;
        int w, h;
    };
    // Each case must fail in both orientations. The 9 x 1 target is too wide as given and, turned,
    // too tall for four rows.
    const std::vector<Case> cases{
        {{"1111....", "1121....", "1111....", "........"}, 4, 3},  // one cell of another colour
        {{"1111....", "11.1....", "1111....", "........"}, 4, 3},  // one empty cell
        {{"........", "........", "........", "........"}, 1, 1},  // empty board
        {{"11111111", "11111111", "11111111", "11111111"}, 9, 1},  // wider than the board
        {{"11111111", "11111111", "11111111", "11111111"}, 0, 3},  // no width at all
        {{"11111111", "11111111", "11111111", "11111111"}, 3, -1}, // negative height
    };
    for (const Case& c : cases) {
        const CBoard board = BoardFromRows(c.rows);
        EXPECT_EQ(Describe(board.FindRectangle(c.w, c.h)), "none") << BoardPicture(board);
    }
}

TEST(RectangleSearch, OneByOneMatchesTheFirstOccupiedCellGrown)
{
    const CBoard board = BoardFromRows({
        "....",
        "..5.",
        "..55",
    });
    // The first occupied cell, column by column, is (2, 1). It grows down to 1 x 2, and the 2 x 1
    // block in the bottom row has the same area but is met later.
    EXPECT_EQ(Describe(board.FindRectangle(1, 1)), "2,1,3,3");
}

// Random boards of the kinds play produces and worse: scattered colours, large
// one-colour areas with noise, and painted rectangles over either.
CBoard RandomBoard(std::mt19937& rng)
{
    // Gives 0 to n - 1, so n must be at least 1. The calls below keep to that: left is less than
    // the width, so the width minus left is never 0.
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CBoard board;
    board.Reset(8 + below(17), 8 + below(17));
    const int colours = 1 + below(10);
    const int kind = below(4);
    const int emptyPercent = below(40);
    const int dominant = below(colours);
    for (int x = 0; x < board.m_width; ++x) {
        for (int y = 0; y < board.m_height; ++y) {
            int colour = -1;
            // Kind 0 scatters colours and kind 1 covers most of the board with one colour. Kinds 2
            // and 3 leave every cell at -1, which is empty, and get their contents from the
            // painting below.
            if (kind == 0)
                colour = below(100) < emptyPercent ? -1 : below(colours);
            else if (kind == 1)
                colour = below(100) < emptyPercent / 4 ? -1 : (below(12) == 0 ? below(colours) : dominant);
            board.CellAt(x, y).Set(colour);
        }
    }
    // Kinds 2 and 3 get one to eight rectangles, since they would otherwise stay empty; the others
    // get none to two.
    const int painted = kind >= 2 ? 1 + below(8) : below(3);
    for (int p = 0; p < painted; ++p) {
        const int left = below(board.m_width), top = below(board.m_height);
        const int right = left + 1 + below(board.m_width - left);
        const int bottom = top + 1 + below(board.m_height - top);
        // Kind 3 paints in a single colour, so overlapping rectangles merge into irregular solid
        // areas with many candidates to choose from.
        const int colour = kind == 3 ? dominant : below(colours);
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                board.CellAt(x, y).Set(colour);
    }
    return board;
}

// Mostly small targets, which actually get found, and now and then any size.
int RandomSide(std::mt19937& rng)
{
    // A third of the sides run from 1 to 24, the largest side a random board can have, so some
    // targets do not fit their board. The others run from 1 to 5.
    return rng() % 3 == 0 ? 1 + static_cast<int>(rng() % 24) : 1 + static_cast<int>(rng() % 5);
}

TEST(RectangleSearch, AgreesWithTheExhaustiveSearchOnRandomBoards)
{
    std::mt19937 rng(77031);
    int found = 0, turnedWins = 0;
    for (int round = 0; round < 7000; ++round) {
        const CBoard board = RandomBoard(rng);
        const int w = RandomSide(rng), h = RandomSide(rng);
        const std::optional<CCellRect> expected = ReferenceFindRectangle(board, w, h);
        ASSERT_EQ(Describe(board.FindRectangle(w, h)), Describe(expected))
            << "round " << round << ", target " << w << " x " << h << "\n"
            << BoardPicture(board);
        // The turned target is also searched by itself, because FindRectangle hides the result of
        // the orientation that loses.
        ASSERT_EQ(Describe(board.SearchRectangle(h, w)), Describe(ReferenceSearchRectangle(board, h, w)))
            << "round " << round << ", turned target " << h << " x " << w << "\n"
            << BoardPicture(board);
        if (expected) {
            ++found;
            // Counts just the rectangles with exactly the turned target's size; one that has grown
            // further is left out. Square targets are skipped, as turning changes nothing.
            if (w != h && expected->Width() == h && expected->Height() == w)
                ++turnedWins;
        }
    }
    // The comparison only means something when many searches find a rectangle.
    EXPECT_GT(found, 3000);
    // Makes sure that the turned orientation really decided some rounds, since the comparison
    // would otherwise say little about it.
    EXPECT_GT(turnedWins, 30);
}

TEST(RectangleSearch, GrowingAgreesWithTheExhaustiveGrowthFromEverySolidBlock)
{
    std::mt19937 rng(5150);
    int grown = 0;
    for (int round = 0; round < 600; ++round) {
        const CBoard board = RandomBoard(rng);
        const int w = 1 + static_cast<int>(rng() % 4), h = 1 + static_cast<int>(rng() % 4);
        for (int left = 0; left + w <= board.m_width; ++left) {
            for (int top = 0; top + h <= board.m_height; ++top) {
                const std::int32_t colour = board.CellAt(left, top).Get();
                // Growing is compared just for blocks of one colour without empty cells. Both
                // loops stop at the first cell that differs, and an empty corner rules the block
                // out at once.
                bool solid = colour != -1;
                for (int x = left; solid && x < left + w; ++x)
                    for (int y = top; solid && y < top + h; ++y)
                        solid = board.CellAt(x, y).Get() == colour;
                if (!solid)
                    continue;
                ++grown;
                ASSERT_EQ(board.GrowRectangle(left, top, left + w, top + h),
                          ReferenceGrowRectangle(board, left, top, left + w, top + h))
                    << "round " << round << ", block at " << left << ", " << top << " of " << w << " x " << h
                    << "\n"
                    << BoardPicture(board);
            }
        }
    }
    // Guards against a run in which hardly any block was solid and the comparison was mostly
    // skipped.
    EXPECT_GT(grown, 10000);
}

} // namespace
} // namespace zantrel::test
