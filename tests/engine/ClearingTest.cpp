/*
 * Plays drops through a CGameHarness and checks what they change: mode, board, cleared rectangles,
 * score, sounds, and the calls that reach the display and the view. Each table case loads a board,
 * takes the one piece and drops it, and the clears happen within that drop. The order of the
 * clears is part of the expectation. The tests after the table look at what a second drop keeps or
 * resets, and at clearing with fading turned off.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace zantrel::test {
namespace {

// The sides describe the smallest block that clears, and it also matches turned: a 4 x 3 rule
// clears a block 3 wide and 4 high.
struct Rules {
    int evil, rectWidth, rectHeight;
};

// One drop and its outcome. The rectangles in cleared are in the order they go, with right and
// bottom one past the last cell: {0, 0, 4, 3} covers columns 0 to 3 and rows 0 to 2.
struct ClearCase {
    const char* name;
    std::vector<std::string> rows; // 8 x 8
    std::vector<CPieceCell> piece;
    // Board position of the piece's reference; the offsets in piece count from here.
    std::pair<int, int> drop;
    Rules rules;
    std::vector<CCellRect> cleared;
    int score;
    std::vector<std::string> after;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

// Has to stay above kClearCases, which copies it while being built: objects in one source file are
// initialised in the order of their definitions.
const std::vector<std::string> kEmptyBoard(8, "........");

// With evil 0, a 4 x 3 block under a 4 x 3 rule scores 20 and larger rectangles score in
// proportion: 5 x 3 gives 20 * 15 / 12 = 25, and 4 x 4 gives 26.67, expected as 27. Region cells
// outside the rectangle add less: the L shape has two of them and scores 22. Clears in one drop
// add up, 27 + 20 = 47 for the two colours. With evil 20 the 4 x 3 block scores 40.
const ClearCase kClearCases[] = {
    {"FourByThree",
     {"1111....", "1111....", "111.....", "........", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {3, 2},
     {0, 4, 3},
     {{0, 0, 4, 3}},
     20,
     kEmptyBoard},
    {"ThreeByFour",
     {".11.....", "111.....", "111.....", "111.....", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {0, 0},
     {0, 4, 3},
     {{0, 0, 3, 4}},
     20,
     kEmptyBoard},
    {"FiveByThreeFoundWhole",
     {"11111...", "11.11...", "11111...", "........", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {2, 1},
     {0, 4, 3},
     {{0, 0, 5, 3}},
     25,
     kEmptyBoard},
    {"FourByFour",
     {"1111....", "1111....", "1111....", "1.11....", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {1, 3},
     {0, 4, 3},
     {{0, 0, 4, 4}},
     27,
     kEmptyBoard},
    {"EvilRaisesTheWorth",
     {"1111....", "1111....", "111.....", "........", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {3, 2},
     {20, 4, 3},
     {{0, 0, 4, 3}},
     40,
     kEmptyBoard},
    // The whole 14-cell region goes, not only the block; the lone 1 elsewhere stays.
    {"LShapedRegionClearsWhole",
     {"1111....", "111.....", "1111....", "1.......", "1.......", "........", "......1.", "........"},
     {{0, 0, 1}},
     {3, 1},
     {0, 4, 3},
     {{0, 0, 4, 3}},
     22,
     {"........", "........", "........", "........", "........", "........", "......1.", "........"}},
    // The 1 at (4, 3) touches the block only at a corner.
    {"DiagonalContactIsNotPartOfTheRegion",
     {"1111....", "1111....", "111.....", "....1...", "........", "........", "........", "........"},
     {{0, 0, 1}},
     {3, 2},
     {0, 4, 3},
     {{0, 0, 4, 3}},
     20,
     {"........", "........", "........", "....1...", "........", "........", "........", "........"}},
    // One two-colour piece completes both; the larger rectangle clears first.
    {"TwoColoursClearInTwoRounds",
     {"00002222", "000..222", "00002222", "....2222", "........", "........", "3.......", "........"},
     {{0, 0, 0}, {1, 0, 2}},
     {3, 1},
     {0, 4, 3},
     {{4, 0, 8, 4}, {0, 0, 4, 3}},
     47,
     {"........", "........", "........", "........", "........", "........", "3.......", "........"}},
    // Every occupied cell is a match: each clear scores q = 20 x A.
    {"OneByOneTargetEmptiesTheBoard",
     {"........", "........", "........", "........", "........", ".....2..", "........", "3......."},
     {{0, 0, 1}},
     {2, 2},
     {0, 1, 1},
     {{0, 7, 1, 8}, {2, 2, 3, 3}, {5, 5, 6, 6}},
     60,
     kEmptyBoard},
    {"OneByOneTargetGrowsTheRectangle",
     {"........", "........", "........", "..44....", "..4.....", "........", "........", "........"},
     {{0, 0, 4}},
     {3, 4},
     {0, 1, 1},
     {{2, 3, 4, 5}},
     80,
     kEmptyBoard},
};

class Clearing : public ::testing::TestWithParam<ClearCase> {};

TEST_P(Clearing, DropClearsTheFoundRegionsAndScoresThem)
{
    const ClearCase& c = GetParam();
    CGameHarness harness;
    CPiece piece;
    for (const CPieceCell& cell : c.piece)
        piece.AddCell(cell);
    // The game starts from score 0, so the score checked below is what this drop alone earned.
    harness.Load({MakeLevel({.evil = c.rules.evil,
                             .colours = 5,
                             .board = 8,
                             .rectWidth = c.rules.rectWidth,
                             .rectHeight = c.rules.rectHeight}),
                  BoardFromRows(c.rows),
                  {piece},
                  0});

    // The piece has to be held before it can be dropped. If taking it fails, the test stops at the
    // mode check, since the later checks would then say nothing about clearing.
    harness.Take();
    ASSERT_EQ(harness.game.GetMode(), kModeHolding);
    harness.DropAt(c.drop.first, c.drop.second);

    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_TRUE(harness.game.GetHeldPiece().IsEmpty());
    EXPECT_EQ(harness.game.GetClearedRects(), c.cleared);
    EXPECT_EQ(harness.game.GetScore(), c.score);
    EXPECT_EQ(harness.display.m_target, c.score);
    EXPECT_EQ(BoardPicture(harness.game.GetBoard()), BoardPicture(BoardFromRows(c.after)));

    // The expected board is built without the game: the starting rows plus the piece at its drop
    // position, with nothing cleared yet.
    CBoard dropped = BoardFromRows(c.rows);
    piece.SetPosition(c.drop.first, c.drop.second);
    ASSERT_TRUE(dropped.Place(piece));
    EXPECT_EQ(harness.game.GetPreClearBoard(), dropped) << "the board as it was before its clears";

    // One clear sound however many rounds the loop ran.
    EXPECT_EQ(harness.SoundIds(), (std::vector<int>{149, 150, 191}));
    // The display is handed each new score in turn.
    std::vector<std::string> targets;
    // Other display calls may be recorded too, and rfind with position 0 matches only at the start
    // of the text. The targets are running totals, not points per clear, so the last one equals
    // the final score.
    for (const std::string& call : harness.display.m_calls)
        if (call.rfind("SetTarget", 0) == 0)
            targets.push_back(call);
    EXPECT_EQ(targets.size(), c.cleared.size());
    EXPECT_EQ(targets.back(), "SetTarget " + std::to_string(c.score));
}

INSTANTIATE_TEST_SUITE_P(Cases, Clearing, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clearing, ADropWithoutAClearKeepsTheScoreAndEmptiesTheClearedList)
{
    CGameHarness harness;
    const CPiece cell = MakePiece({{0, 0, 1}});
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows({"1111....", "1111....", "111.....", "........", "........", "........",
                                 "........", "........"}),
                  {cell, cell},
                  100});
    harness.Take();
    harness.DropAt(3, 2);
    EXPECT_EQ(harness.game.GetScore(), 120) << "points add to the score the game had";
    harness.Take();
    // Discards the calls recorded so far, so that the list checked at the end holds only what the
    // second drop causes.
    harness.view.m_calls.clear();
    // The cell at (7, 7) joins no block, so this drop must empty the list that the first one
    // filled and still leave the score at 120.
    harness.DropAt(7, 7);
    EXPECT_EQ(harness.game.GetScore(), 120);
    EXPECT_TRUE(harness.game.GetClearedRects().empty());
    EXPECT_EQ(harness.game.GetBoard().CellAt(7, 7).Get(), 1);
    // The sounds are not discarded between the drops, so both show here: 191 appears only for the
    // drop that cleared.
    EXPECT_EQ(harness.SoundIds(), (std::vector<int>{149, 150, 191, 149, 150}));
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"RedrawBoard", "RedrawHeldPiece"}));
}

TEST(Clearing, FadingOffStillClearsButFadesNothing)
{
    CGameHarness harness;
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows({"1111....", "1111....", "111.....", "........", "........", "........",
                                 "........", "........"}),
                  {MakePiece({{0, 0, 1}})},
                  0});
    harness.game.SetFadingSectors(false);
    harness.Take();
    harness.view.m_calls.clear();
    harness.DropAt(3, 2);
    EXPECT_EQ(harness.game.GetScore(), 20);
    // The view still gets its StartFade call, with 0, and no RedrawBoard; a drop that clears
    // nothing asks for RedrawBoard instead.
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"StartFade 0", "RedrawHeldPiece"}));
}

} // namespace
} // namespace zantrel::test
