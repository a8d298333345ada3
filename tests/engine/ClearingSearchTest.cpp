#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/ClearingSearch.h"
#include "support/ReferenceSearch.h"

namespace zantrel::test {
namespace {

// What a whole clearing loop did: every rectangle in the order found, the size of
// every region it cleared, and the board it left.
struct CLoopRun {
    std::vector<CCellRect> rects;
    std::vector<int> regionSizes;
    CBoard board;
};

CLoopRun RunWithClearingSearch(CBoard board, int w, int h)
{
    CLoopRun run;
    CClearingSearch search(board, w, h);
    // Every round empties a cell, so a search that keeps answering has gone wrong.
    const std::size_t mostRounds = static_cast<std::size_t>(board.m_width * board.m_height);
    while (std::optional<CCellRect> rect = search.Next()) {
        if (run.rects.size() == mostRounds) {
            ADD_FAILURE() << "more rounds than the board has cells";
            break;
        }
        CPiece region = board.CollectRegion(rect->left, rect->top);
        board.SetCells(region, -1);
        run.rects.push_back(*rect);
        run.regionSizes.push_back(region.GetCount());
    }
    run.board = board;
    return run;
}

// The loop as it reads without shortcuts: the exhaustive search from scratch every round.
CLoopRun RunWithExhaustiveSearch(CBoard board, int w, int h)
{
    CLoopRun run;
    while (std::optional<CCellRect> rect = ReferenceFindRectangle(board, w, h)) {
        CPiece region = board.CollectRegion(rect->left, rect->top);
        board.SetCells(region, -1);
        run.rects.push_back(*rect);
        run.regionSizes.push_back(region.GetCount());
    }
    run.board = board;
    return run;
}

std::string Describe(const std::vector<CCellRect>& rects)
{
    std::ostringstream text;
    for (const CCellRect& r : rects)
        text << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
    return text.str();
}

TEST(ClearingSearch, ClearsRoundAfterRoundLargestFirstAndEqualAreasInScanOrder)
{
    // The 5 x 3 goes first; the two 4 x 3 blocks tie and the one in the earlier
    // column follows, although it lies lower; the 2 x 2 is too small.
    const CBoard board = BoardFromRows({
        "22222.3333..",
        "22222.3333..",
        "22222.3333..",
        "............",
        "1111......44",
        "1111......44",
        "1111........",
    });
    const CLoopRun run = RunWithClearingSearch(board, 4, 3);
    EXPECT_EQ(Describe(run.rects), "(0,0,5,3)(0,4,4,7)(6,0,10,3)");
    EXPECT_EQ(run.regionSizes, (std::vector<int>{15, 12, 12}));
    EXPECT_EQ(BoardPicture(run.board), BoardPicture(BoardFromRows({
                                           "............",
                                           "............",
                                           "............",
                                           "............",
                                           "..........44",
                                           "..........44",
                                           "............",
                                       })));
}

TEST(ClearingSearch, TheTurnedTargetWinsOnlyWithALargerArea)
{
    // 3 x 4 ties with 4 x 3 and loses; a 3 x 5 later beats the remaining 4 x 3.
    const CBoard board = BoardFromRows({
        "111..2222...",
        "111..2222...",
        "111..2222...",
        "111.........",
        "......555...",
        "3333..555...",
        "3333..555...",
        "3333..555...",
        "......555...",
    });
    const CLoopRun run = RunWithClearingSearch(board, 4, 3);
    EXPECT_EQ(Describe(run.rects), "(6,4,9,9)(0,5,4,8)(5,0,9,3)(0,0,3,4)");
}

TEST(ClearingSearch, ABlockOfTheClearedColourInAnotherRegionStays)
{
    // Both 1-regions hold a block; clearing the larger leaves the other's block,
    // which then clears grown as before, with the cells joined to it.
    const CBoard board = BoardFromRows({
        "11111.....",
        "11111.....",
        "11111.....",
        "11111.....",
        "..........",
        "......111.",
        "......111.",
        "......1...",
    });
    const CLoopRun run = RunWithClearingSearch(board, 3, 2);
    EXPECT_EQ(Describe(run.rects), "(0,0,5,4)(6,5,9,7)");
    EXPECT_EQ(run.regionSizes, (std::vector<int>{20, 7}));
}

TEST(ClearingSearch, NothingIsFoundWithoutAnyBlock)
{
    const CBoard board = BoardFromRows({
        "1111....",
        "1121....",
        "1111....",
        "........",
    });
    EXPECT_EQ(RunWithClearingSearch(board, 4, 3).rects.size(), 0u);
    EXPECT_EQ(RunWithClearingSearch(board, 9, 1).rects.size(), 0u);
    EXPECT_EQ(RunWithClearingSearch(board, 0, 2).rects.size(), 0u);
    EXPECT_EQ(RunWithClearingSearch(BoardFromRows({"....", "...."}), 1, 1).rects.size(), 0u);
}

TEST(ClearingSearch, TheSameAnswerUntilARegionIsEmptied)
{
    CBoard board = BoardFromRows({
        "1111.22.",
        "1111.22.",
        "1111....",
    });
    CClearingSearch search(board, 2, 2);
    EXPECT_EQ(search.Next(), (CCellRect{0, 0, 4, 3}));
    EXPECT_EQ(search.Next(), (CCellRect{0, 0, 4, 3}));
    board.SetCells(board.CollectRegion(0, 0), -1);
    EXPECT_EQ(search.Next(), (CCellRect{5, 0, 7, 2}));
    board.SetCells(board.CollectRegion(5, 0), -1);
    EXPECT_EQ(search.Next(), std::nullopt);
}

// Random boards that make the loop run long: scattered colours, one colour with
// noise, painted one-colour areas, grids of equal blocks whose neighbours sometimes
// share a colour, and full speckled boards.
struct CLoopCase {
    CBoard board;
    int w = 1;
    int h = 1;
};

CLoopCase RandomLoopCase(std::mt19937& rng)
{
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CLoopCase c;
    CBoard& board = c.board;
    board.Reset(8 + below(17), 8 + below(17));
    const int colours = 1 + below(10);
    const int kind = below(5);
    const int emptyPercent = below(30);
    const int dominant = below(colours);
    const int blockW = 1 + below(6), blockH = 1 + below(6);
    for (int x = 0; x < board.m_width; ++x) {
        for (int y = 0; y < board.m_height; ++y) {
            int colour = -1;
            if (kind == 0)
                colour = below(100) < emptyPercent ? -1 : below(colours);
            else if (kind == 1)
                colour = below(100) < emptyPercent / 4 ? -1 : (below(12) == 0 ? below(colours) : dominant);
            else if (kind == 3)
                colour = (x / blockW + 3 * (y / blockH)) % colours;
            else if (kind == 4)
                colour = below(colours);
            board.CellAt(x, y).Set(colour);
        }
    }
    const int painted = kind == 2 ? 1 + below(10) : below(3);
    for (int p = 0; p < painted; ++p) {
        const int left = below(board.m_width), top = below(board.m_height);
        const int right = left + 1 + below(board.m_width - left);
        const int bottom = top + 1 + below(board.m_height - top);
        const int colour = below(colours + 1) - 1;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                board.CellAt(x, y).Set(colour);
    }
    if (kind == 3 && below(3) != 0) {
        c.w = blockW;
        c.h = blockH;
    } else if (kind == 4 && below(2) == 0) {
        c.w = c.h = 1;
    } else if (below(3) == 0) {
        c.w = 1 + below(24);
        c.h = 1 + below(24);
    } else {
        c.w = 1 + below(5);
        c.h = 1 + below(5);
    }
    if (below(2) == 0)
        std::swap(c.w, c.h);
    return c;
}

TEST(ClearingSearch, AgreesWithTheExhaustiveLoopOnRandomBoards)
{
    std::mt19937 rng(60221);
    int loopsThatClear = 0, longLoops = 0, totalRounds = 0, turnedWins = 0;
    for (int round = 0; round < 3000; ++round) {
        const CLoopCase c = RandomLoopCase(rng);
        const CLoopRun expected = RunWithExhaustiveSearch(c.board, c.w, c.h);
        const CLoopRun actual = RunWithClearingSearch(c.board, c.w, c.h);
        ASSERT_EQ(Describe(actual.rects), Describe(expected.rects))
            << "round " << round << ", target " << c.w << " x " << c.h << "\n"
            << BoardPicture(c.board);
        ASSERT_EQ(actual.regionSizes, expected.regionSizes) << "round " << round;
        ASSERT_EQ(BoardPicture(actual.board), BoardPicture(expected.board)) << "round " << round;
        totalRounds += static_cast<int>(expected.rects.size());
        loopsThatClear += expected.rects.empty() ? 0 : 1;
        longLoops += expected.rects.size() >= 10 ? 1 : 0;
        for (const CCellRect& r : expected.rects)
            if (c.w != c.h && r.Width() >= c.h && r.Height() >= c.w && (r.Width() < c.w || r.Height() < c.h))
                ++turnedWins;
    }
    // The comparison only means something when many loops run many rounds, and
    // some rounds are won by the turned target.
    EXPECT_GT(loopsThatClear, 1500);
    EXPECT_GT(longLoops, 500);
    EXPECT_GT(totalRounds, 40000);
    EXPECT_GT(turnedWins, 3000);
}

} // namespace
} // namespace zantrel::test
