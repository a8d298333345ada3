/*
 * Plays single moves on a small board and checks what they do to the hand, the queue, the board,
 * the undo control, the sounds and the view. A game is either choosing or holding a piece: Take
 * leads from the first mode to the second and a drop that fits leads back, while moves that do not
 * suit the mode must change nothing. The tests at the end look at a newly built CGame and at its
 * option bits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "EngineTestSupport.h"

namespace zantrel::test {
namespace {

// An L of four cells around its reference, as a dealt piece.
CPiece LPiece(int colour)
{
    return MakePiece({{-1, -1, colour}, {-1, 0, colour}, {-1, 1, colour}, {0, 1, colour}}, 3, 2);
}

// An empty board of 8 by 8 and two pieces of different colours. The rectangle to fill has 4 by 3
// cells, more than the four cells of one L, so a dropped piece stays on the board where the tests
// can see it.
class Moves : public ::testing::Test {
  protected:
    void SetUp() override
    {
        harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                      BoardFromRows(std::vector<std::string>(8, "........")),
                      {LPiece(3), LPiece(4)},
                      0});
    }

    CGameHarness harness;
};

// Two pieces are loaded and one is taken, so nine new ones must be dealt to reach ten. The second
// loaded piece moves up to the head, and the new ones go behind it.
TEST_F(Moves, TakingMovesTheHeadIntoTheHandAndTopsTheQueueUp)
{
    harness.Take();
    EXPECT_EQ(harness.game.GetMode(), kModeHolding);
    EXPECT_EQ(harness.game.GetHeldPiece(), LPiece(3));
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
    EXPECT_EQ(*harness.game.GetQueuePiece(0), LPiece(4));
    EXPECT_TRUE(harness.game.IsUndoAvailable());
    EXPECT_TRUE(harness.undo.m_enabled);
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"StartNewPieceAnimation 1"}));
    ASSERT_EQ(harness.sounds.m_played.size(), 1u);
    EXPECT_EQ(harness.sounds.m_played[0].id, 149);
    EXPECT_TRUE(harness.sounds.m_played[0].noStop);
}

TEST_F(Moves, WithoutAPieceOnlyTakingDoesAnything)
{
    // The level, board, queue and score as saved-game bytes, so that one comparison after the
    // moves covers the four of them.
    const std::vector<std::uint8_t> before = SavedGameBytes(
        {harness.game.m_level, harness.game.GetBoard(), harness.Queue(), harness.game.GetScore()});
    harness.DropAt(2, 2);
    harness.DropAt(-1, -1);
    harness.game.TurnHeldPiece();
    harness.game.PutBackHeldPiece();
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_EQ(SavedGameBytes(
                  {harness.game.m_level, harness.game.GetBoard(), harness.Queue(), harness.game.GetScore()}),
              before);
    EXPECT_TRUE(harness.sounds.m_played.empty());
    EXPECT_FALSE(harness.undo.m_enabled);
    EXPECT_TRUE(harness.view.m_calls.empty());
}

// The cells lie at (-1, -1), (-1, 0), (-1, 1) and (0, 1) from the reference. A drop at (5, 4)
// therefore fills (4, 3), (4, 4), (4, 5) and (5, 5), and the clicked cell itself stays empty.
TEST_F(Moves, TheDroppedPiecesCentreLandsOnTheClickedCell)
{
    harness.Take();
    harness.DropAt(5, 4);
    EXPECT_EQ(BoardPicture(harness.game.GetBoard()), "........\n"
                                                     "........\n"
                                                     "........\n"
                                                     "....3...\n"
                                                     "....3...\n"
                                                     "....33..\n"
                                                     "........\n"
                                                     "........\n");
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_TRUE(harness.game.GetHeldPiece().IsEmpty());
}

TEST_F(Moves, ADropOffTheBoardOrWhereThePieceDoesNotFitKeepsItHeld)
{
    harness.Take();
    harness.sounds.m_played.clear();
    const CBoard before = harness.game.GetBoard();
    // The columns and rows just outside the board, then far ones. With INT_MIN, adding a cell's
    // offset of -1 would overflow, so the clicked cell has to be checked against the board before
    // offsets are added.
    for (auto [column, row] : {std::pair{-1, 4}, {4, -1}, {8, 4}, {4, 8}, {24, 4}, {INT_MIN, INT_MAX}})
        harness.DropAt(column, row); // off the board
    harness.game.TakeFromQueue();    // one piece at a time
    harness.DropAt(0, 4);            // the column left of the centre would be off the board
    harness.DropAt(5, 7);            // the bottom row would be off the board
    EXPECT_EQ(harness.game.GetMode(), kModeHolding);
    EXPECT_EQ(harness.game.GetHeldPiece().GetCount(), 4);
    EXPECT_EQ(harness.game.GetBoard(), before);
    EXPECT_TRUE(harness.sounds.m_played.empty());

    harness.DropAt(5, 4);
    ASSERT_EQ(harness.game.GetMode(), kModeChoosing);
    // The second piece of the queue is now in the hand, and the first lies on the board as an
    // obstacle.
    harness.Take();
    harness.sounds.m_played.clear();
    harness.DropAt(5, 4); // every cell over the piece dropped before
    // At (6, 5) the piece would cover (5, 4), (5, 5), (5, 6) and (6, 6), and just (5, 5) is taken.
    // One covered cell is enough to refuse the drop.
    harness.DropAt(6, 5); // one cell over it
    EXPECT_EQ(harness.game.GetMode(), kModeHolding);
    EXPECT_TRUE(harness.sounds.m_played.empty());
    // A refused drop does not spoil the piece: it can still go to a free place.
    harness.DropAt(2, 2);
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
}

// A turn is a quarter turn clockwise that takes (x, y) to (-y, x): the foot at (0, 1) goes to (-1,
// 0) and the long side from the left column to the top row. The picture at the end shows that the
// drop uses the turned cells.
TEST_F(Moves, TurningWorksOnlyOnAHeldPiece)
{
    harness.game.TurnHeldPiece();
    harness.game.OnBoardMouseMove(10, 10);
    EXPECT_TRUE(harness.sounds.m_played.empty());
    EXPECT_TRUE(harness.view.m_calls.empty());

    harness.Take();
    harness.view.m_calls.clear();
    harness.sounds.m_played.clear();
    harness.game.TurnHeldPiece();
    CPiece turned = LPiece(3);
    turned.Rotate();
    EXPECT_EQ(harness.game.GetHeldPiece(), turned);
    ASSERT_EQ(harness.sounds.m_played.size(), 1u);
    EXPECT_EQ(harness.sounds.m_played[0].id, 154);
    EXPECT_TRUE(harness.sounds.m_played[0].noStop);
    harness.game.OnBoardMouseMove(10, 10);
    // One redraw comes from the turn and one from the mouse move. Before the piece was taken, the
    // same two calls had recorded nothing.
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"RedrawHeldPiece", "RedrawHeldPiece"}));

    harness.DropAt(5, 4);
    EXPECT_EQ(BoardPicture(harness.game.GetBoard()), "........\n"
                                                     "........\n"
                                                     "........\n"
                                                     "....333.\n"
                                                     "....3...\n"
                                                     "........\n"
                                                     "........\n"
                                                     "........\n");
}

TEST(MovesWithAnEmptyQueue, TakingFromASavedGameWithoutPiecesDealsFirst)
{
    // A saved game may hold no pieces at all; taking must not read an empty queue.
    CGameHarness harness;
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows(std::vector<std::string>(8, "........")),
                  {},
                  0});
    // Loading and starting the game do not fill the queue, so it is Take that has to deal before
    // it reads the head.
    ASSERT_EQ(harness.game.GetQueueLength(), 0);
    EXPECT_EQ(harness.game.GetQueuePiece(0), nullptr);
    harness.Take();
    EXPECT_EQ(harness.game.GetMode(), kModeHolding);
    EXPECT_FALSE(harness.game.GetHeldPiece().IsEmpty());
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
}

TEST(GameConstruction, StartsWithATenByTenBoardAndNothingElse)
{
    CRandom random;
    CGame game(random);
    EXPECT_EQ(game.GetBoard().GetSize(), std::make_pair(10, 10));
    EXPECT_TRUE(game.GetBoard().HasValidLayout());
    EXPECT_EQ(game.GetQueueLength(), 0);
    EXPECT_EQ(game.GetMode(), kModeChoosing);
    EXPECT_EQ(game.GetScore(), 0);
    EXPECT_FALSE(game.IsUndoAvailable());
    EXPECT_TRUE(game.GetHeldPiece().IsEmpty());
    // The mask leaves out the sixth option, bit 32, about which this test says nothing.
    EXPECT_EQ(game.GetPrefFlags() & 31, 31) << "the first five options are on";
    EXPECT_EQ(random.State(), 1u) << "constructing deals nothing";
}

TEST(GameConstruction, PrefFlagsMapOneBitToEachOption)
{
    CRandom random;
    CGame game(random);
    // None of the options, each bit alone, all six together, and 0x15, which is 1 + 4 + 16. What
    // is set must be read back unchanged.
    for (int flags : {0, 1, 2, 4, 8, 16, 32, 63, 0x15}) {
        game.SetPrefFlags(flags);
        EXPECT_EQ(game.GetPrefFlags(), flags);
    }
    game.SetPrefFlags(4);
    EXPECT_FALSE(game.m_soundOn);
    EXPECT_FALSE(game.m_scoreAnimation);
    EXPECT_TRUE(game.m_fadingSectors);
    EXPECT_FALSE(game.m_animateNewPieces);
    EXPECT_FALSE(game.m_rulesInCaption);
    EXPECT_FALSE(game.m_startMaximised);
}

// The bits as "PrefFlags" stores them.
TEST(GameConstruction, EachPrefFlagsBitIsOneOption)
{
    // Pointers to members let the loop below read an option by its bit.
    const std::pair<int, bool CGame::*> bits[] = {
        {1, &CGame::m_soundOn},          {2, &CGame::m_scoreAnimation},  {4, &CGame::m_fadingSectors},
        {8, &CGame::m_animateNewPieces}, {16, &CGame::m_rulesInCaption}, {32, &CGame::m_startMaximised},
    };
    CRandom random;
    CGame game(random);
    for (auto [bit, flag] : bits) {
        game.SetPrefFlags(bit);
        // With one bit set, exactly its own option may be on, which catches two options swapped or
        // sharing a bit. A round trip through SetPrefFlags and GetPrefFlags alone would miss a
        // swap made in both.
        for (auto [otherBit, otherFlag] : bits)
            EXPECT_EQ(game.*otherFlag, otherBit == bit) << bit << " sets " << otherBit;
        // The reverse: the other five bits are set, for instance 63 & ~4 = 59, and just this
        // option must be off.
        game.SetPrefFlags(63 & ~bit);
        EXPECT_FALSE(game.*flag) << bit;
        EXPECT_EQ(game.GetPrefFlags(), 63 & ~bit);
    }
}

} // namespace
} // namespace zantrel::test
