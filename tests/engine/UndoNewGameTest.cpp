#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/SavedGameBytes.h"

namespace zantrel::test {
namespace {

const std::vector<std::string> kEmpty8(8, "........");

// A 4 x 3 block of colour 1 that one more cell completes at (3, 2).
const std::vector<std::string> kAlmostBlock{"1111....", "1111....", "111.....", "........",
                                            "........", "........", "........", "........"};

// Two colours in a checkerboard: full, and without a single solid 4 x 3 block.
std::vector<std::string> FullBoard()
{
    // The cell at (0, 0) has an even sum and gets 2, its neighbour (1, 0) gets 1. Row 7 starts
    // with an odd sum and reads 12121212, which a test below relies on when it opens half of that
    // row.
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x)
            row += (x + y) % 2 ? '1' : '2';
        rows.push_back(row);
    }
    return rows;
}

// The queue starts with three one-cell pieces of colours 1, 2 and 1, so the first can be told from
// the second. A take fills the queue up to ten, and a piece put back by undo makes eleven.
class Undo : public ::testing::Test {
  protected:
    void LoadWith(const std::vector<std::string>& rows, std::int32_t score = 0)
    {
        harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                      BoardFromRows(rows),
                      {cell1, cell2, cell1},
                      score});
    }

    const CPiece cell1 = MakePiece({{0, 0, 1}});
    const CPiece cell2 = MakePiece({{0, 0, 2}});
    CGameHarness harness;
};

// The first piece completes the 4 x 3 block, which clears and lifts the score from 40 to 60. Undo
// has to reverse all of it at once: the twelve cells, the 20 points and the piece, while the rest
// of the queue keeps its order.
TEST_F(Undo, UndoingAClearingDropRestoresBoardScoreAndPiece)
{
    LoadWith(kAlmostBlock, 40);
    harness.Take();
    const std::vector<CPiece> queueAfterTake = harness.Queue();
    harness.DropAt(3, 2);
    ASSERT_EQ(harness.game.GetScore(), 60);
    ASSERT_TRUE(harness.game.GetBoard().IsEmptyAt(0, 0));
    harness.display.m_calls.clear();
    harness.view.m_calls.clear();
    harness.sounds.m_played.clear();

    harness.game.Undo();
    EXPECT_EQ(harness.game.GetBoard(), BoardFromRows(kAlmostBlock));
    EXPECT_EQ(harness.game.GetScore(), 40);
    EXPECT_EQ(harness.display.m_shown, 40);
    // The score goes back in one jump: ShowNow is the only call, with no counting down towards a
    // target.
    EXPECT_EQ(harness.display.m_calls, (std::vector<std::string>{"ShowNow 40"}));
    // Both animations get a 0, the same call that stops them when their option is switched off,
    // and the board is redrawn in between.
    EXPECT_EQ(harness.view.m_calls,
              (std::vector<std::string>{"StartFade 0", "RedrawBoard", "StartNewPieceAnimation 0"}));
    ASSERT_EQ(harness.game.GetQueueLength(), 11);
    CPiece dropped = cell1;
    dropped.SetPosition(3, 2);
    EXPECT_EQ(*harness.game.GetQueuePiece(0), dropped) << "the piece comes back with its drop position";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(*harness.game.GetQueuePiece(i + 1), queueAfterTake[i]);
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{153});
    EXPECT_FALSE(harness.game.IsUndoAvailable());
    EXPECT_FALSE(harness.undo.m_enabled);

    harness.game.Undo();
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{153}) << "one step deep";
    EXPECT_EQ(harness.game.GetQueueLength(), 11);
    EXPECT_EQ(harness.game.GetBoard(), BoardFromRows(kAlmostBlock));
}

// With the piece still in hand the board never changed, so undo only refills the front of the
// queue and asks for no fade and no board redraw. The piece comes back as it was after the turn,
// not as it was dealt.
TEST_F(Undo, UndoingATakeGivesTheHeldPieceBack)
{
    LoadWith(kAlmostBlock);
    harness.Take();
    harness.game.TurnHeldPiece();
    const CPiece held = harness.game.GetHeldPiece();
    harness.view.m_calls.clear();
    harness.game.Undo();
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_TRUE(harness.game.GetHeldPiece().IsEmpty());
    ASSERT_EQ(harness.game.GetQueueLength(), 11);
    EXPECT_EQ(*harness.game.GetQueuePiece(0), held);
    EXPECT_EQ(harness.game.GetBoard(), BoardFromRows(kAlmostBlock));
    EXPECT_EQ(harness.view.m_calls, std::vector<std::string>{"StartNewPieceAnimation 0"});
    EXPECT_FALSE(harness.undo.m_enabled);
}

// Escape's move: Undo for a held piece, nothing once it is down.
TEST_F(Undo, PuttingBackIsUndoForAHeldPieceOnly)
{
    LoadWith(kAlmostBlock);
    harness.Take();
    harness.game.TurnHeldPiece();
    const CPiece held = harness.game.GetHeldPiece();
    harness.view.m_calls.clear();
    harness.sounds.m_played.clear();
    harness.game.PutBackHeldPiece();
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    ASSERT_EQ(harness.game.GetQueueLength(), 11);
    EXPECT_EQ(*harness.game.GetQueuePiece(0), held);
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{153});
    EXPECT_EQ(harness.view.m_calls, std::vector<std::string>{"StartNewPieceAnimation 0"});
    EXPECT_FALSE(harness.undo.m_enabled);

    // Once the piece is down the same call must do nothing, though undo itself is still on offer
    // for the drop.
    harness.Take();
    harness.DropAt(6, 6);
    const CBoard dropped = harness.game.GetBoard();
    harness.sounds.m_played.clear();
    harness.game.PutBackHeldPiece();
    EXPECT_EQ(harness.game.GetBoard(), dropped) << "a dropped piece stays down";
    EXPECT_TRUE(harness.game.IsUndoAvailable());
    EXPECT_TRUE(harness.sounds.m_played.empty());
}

// Taking the second piece replaces the undo step of the first drop. Colour 1 therefore stays at
// (6, 6), and the colour 2 piece returns to the front.
TEST_F(Undo, AfterTakingTheNextPieceOnlyThatPieceGoesBack)
{
    LoadWith(kAlmostBlock);
    harness.Take();
    harness.DropAt(6, 6);
    harness.Take();
    ASSERT_EQ(harness.game.GetHeldPiece(), cell2);
    harness.game.Undo();
    EXPECT_EQ(harness.game.GetBoard().CellAt(6, 6).Get(), 1) << "the earlier drop stays";
    EXPECT_EQ(*harness.game.GetQueuePiece(0), cell2);
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
}

// The second drop aims at the cell the first one filled, so the game stays in holding mode. The
// refusal must leave the undo step of the take as it was, and that step is the only one.
TEST_F(Undo, ARefusedDropLeavesUndoReturningOnlyTheHeldPiece)
{
    LoadWith(kAlmostBlock, 40);
    harness.Take();
    harness.DropAt(6, 6);
    harness.Take();
    harness.DropAt(6, 6); // occupied: refused
    ASSERT_EQ(harness.game.GetMode(), kModeHolding);
    harness.game.Undo();
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_EQ(harness.game.GetBoard().CellAt(6, 6).Get(), 1);
    EXPECT_EQ(harness.game.GetScore(), 40);
    CPiece back = cell2;
    back.SetPosition(6, 6); // where the refused drop put it
    EXPECT_EQ(*harness.game.GetQueuePiece(0), back);
    harness.game.Undo();
    EXPECT_EQ(harness.game.GetBoard().CellAt(6, 6).Get(), 1) << "nothing more to undo";
}

// Loading sets no undo step and leaves the queue at its three pieces. A new game forgets the step
// left by the clearing drop; otherwise undo would carry the old board and piece into it.
TEST_F(Undo, NothingToUndoAfterLoadingOrANewGame)
{
    LoadWith(kAlmostBlock);
    EXPECT_FALSE(harness.game.IsUndoAvailable());
    harness.game.Undo();
    EXPECT_TRUE(harness.sounds.m_played.empty());
    EXPECT_EQ(harness.game.GetQueueLength(), 3);

    harness.Take();
    harness.DropAt(3, 2);
    harness.game.NewGame(true);
    EXPECT_FALSE(harness.game.IsUndoAvailable());
    EXPECT_FALSE(harness.undo.m_enabled);
    harness.sounds.m_played.clear();
    harness.game.Undo();
    EXPECT_TRUE(harness.sounds.m_played.empty());
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
}

// With no free cell on the board the one-cell piece fits nowhere, so taking it ends the game. The
// score given to LoadFull decides the ending: 0 misses the table, 350 enters it.
class GameOver : public ::testing::Test {
  protected:
    void LoadFull(std::int32_t score, bool extraEvil = false)
    {
        CLevel level = MakeLevel({.twoColour = 0,
                                  .colours = 5,
                                  .board = 8,
                                  .rectWidth = 4,
                                  .rectHeight = 3,
                                  .extraEvil = extraEvil});
        level.SetHighScores({{"Ann", "Bob", "Cy", "Di", "Ed"}, {500, 400, 300, 200, 100}});
        // A score of 0 is tried against a table reset to zeros, so it ties with the lowest row. A
        // tie does not count as a high score.
        if (score == 0)
            level.ResetScores();
        harness.Load({level, BoardFromRows(FullBoard()), {MakePiece({{0, 0, 3}})}, score});
    }

    CGameHarness harness;
};

// Everything happens inside the one Take: its own sound 149, then 152 for the missed table, the
// game-over box, and a fresh game with ten pieces.
TEST_F(GameOver, ALowScoreShowsTheGameOverBoxAndStartsANewGame)
{
    LoadFull(0);
    harness.Take();
    EXPECT_EQ(harness.SoundIds(), (std::vector<int>{149, 152}));
    EXPECT_EQ(harness.gameOver.m_shownCount, 1);
    EXPECT_EQ(harness.highScores.m_shownCount, 0);
    // The new game.
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_EQ(harness.game.GetScore(), 0);
    EXPECT_TRUE(harness.game.GetHeldPiece().IsEmpty());
    EXPECT_EQ(harness.game.GetBoard(), BoardFromRows(kEmpty8));
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
    EXPECT_FALSE(harness.game.IsUndoAvailable());
    EXPECT_FALSE(harness.undo.m_enabled);
    EXPECT_EQ(harness.game.m_level.GetHighScores().scores, (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
}

// 350 goes between 400 and 300, so the new row has index 2, the rows below move down and the 100
// of Ed falls off. The dialog is shown the table with that name still empty, and the name typed
// there is stored with the level.
TEST_F(GameOver, AHighScoreShowsTheTableInsteadAndKeepsTheTypedName)
{
    LoadFull(350);
    harness.highScores.m_typedName = "Zed";
    harness.Take();
    EXPECT_EQ(harness.SoundIds(), (std::vector<int>{149, 147}));
    EXPECT_EQ(harness.gameOver.m_shownCount, 0);
    ASSERT_EQ(harness.highScores.m_shownCount, 1);
    EXPECT_EQ(harness.highScores.m_lastNewEntry, 2);
    EXPECT_EQ(harness.highScores.m_lastShown.scores, (std::array<std::int32_t, 5>{500, 400, 350, 300, 200}));
    EXPECT_EQ(harness.highScores.m_lastShown.names[2], "");
    const CHighScoreTable stored = harness.game.m_level.GetHighScores();
    EXPECT_EQ(stored.scores, (std::array<std::int32_t, 5>{500, 400, 350, 300, 200}));
    EXPECT_EQ(stored.names, (std::array<std::string, 5>{"Ann", "Bob", "Zed", "Cy", "Di"}));
    EXPECT_EQ(harness.game.GetScore(), 0) << "a new game has begun";
}

// The piece stands four cells high, while the only gap is four cells wide and one high: columns 4
// to 7 of row 7. It fits lying down, so the check after a take must try the turned forms too and
// not only the piece as dealt.
TEST_F(GameOver, AHeldPieceThatFitsOnlyTurnedIsNoGameOver)
{
    std::vector<std::string> rows = FullBoard();
    rows[7] = "1212....";
    harness.Load({MakeLevel({.twoColour = 0, .colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows(rows),
                  {MakePiece({{0, -1, 3}, {0, 0, 3}, {0, 1, 3}, {0, 2, 3}})},
                  0});
    harness.Take();
    EXPECT_EQ(harness.game.GetMode(), kModeHolding);
    EXPECT_EQ(harness.gameOver.m_shownCount, 0);
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{149});
}

// The score must be entered before the new game sets it to 0. The dialog below notes the game's
// score while it is open: 75 proves the order, 0 would mean the game had been reset first.
TEST(NewButton, ABeatingScoreShowsTheTableBeforeTheNewGame)
{
    CGameHarness harness;
    struct CheckingDialog : IHighScoreDialog {
        CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override
        {
            scoreWhenShown = game->GetScore();
            entry = newEntry;
            return table;
        }
        const CGame* game = nullptr;
        int scoreWhenShown = -1;
        // Starts at -2 because -1 is a real argument, passed when the table is shown without a new
        // row.
        int entry = -2;
    } dialog;
    dialog.game = &harness.game;
    harness.game.AttachDialogs(&dialog, &harness.gameOver);
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows(kEmpty8),
                  {},
                  75});

    // What the New button does.
    EXPECT_TRUE(harness.game.EnterHighScore());
    harness.game.NewGame(true);
    EXPECT_EQ(dialog.scoreWhenShown, 75);
    EXPECT_EQ(dialog.entry, 0);
    EXPECT_EQ(harness.game.m_level.GetHighScores().scores[0], 75);
    EXPECT_EQ(harness.game.GetScore(), 0);
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{147});
    EXPECT_EQ(harness.gameOver.m_shownCount, 0);
}

// The score of 10 equals the lowest row. A tie does not enter, so the table stays as it was and no
// dialog opens.
TEST(NewButton, AScoreThatDoesNotEnterPlaysTheMissSoundOnly)
{
    CGameHarness harness;
    CLevel level = MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3});
    level.SetHighScores({{"a", "b", "c", "d", "e"}, {50, 40, 30, 20, 10}});
    harness.Load({level, BoardFromRows(kEmpty8), {}, 10});
    EXPECT_FALSE(harness.game.EnterHighScore());
    EXPECT_EQ(harness.SoundIds(), std::vector<int>{152});
    EXPECT_EQ(harness.highScores.m_shownCount, 0);
    EXPECT_EQ(harness.game.m_level.GetHighScores().scores, (std::array<std::int32_t, 5>{50, 40, 30, 20, 10}));
}

TEST(HighScores, NamesComeBackCutToThirtyNineCharacters)
{
    CGameHarness harness;
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows(kEmpty8),
                  {},
                  75});
    harness.highScores.m_typedName = std::string(60, 'x');
    ASSERT_TRUE(harness.game.EnterHighScore());
    EXPECT_EQ(harness.game.m_level.GetHighScores().names[0], std::string(39, 'x'));
}

// Looking at the table passes -1 for the new row, so even 1000 points, far above the top row of
// 50, stay out. What the dialog returns still replaces the level's table, here with a cleared one.
TEST(HighScores, ShowingTheTableStoresWhatTheDialogReturnsWithoutASound)
{
    CGameHarness harness;
    CLevel level = MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3});
    level.SetHighScores({{"a", "b", "c", "d", "e"}, {50, 40, 30, 20, 10}});
    harness.Load({level, BoardFromRows(kEmpty8), {}, 1000});
    harness.highScores.m_returnReplacement = true;
    harness.highScores.m_replacement = {{"Nobody", "Nobody", "Nobody", "Nobody", "Nobody"}, {0, 0, 0, 0, 0}};
    harness.game.ShowHighScores();
    EXPECT_EQ(harness.highScores.m_lastNewEntry, -1);
    EXPECT_EQ(harness.highScores.m_lastShown.scores, (std::array<std::int32_t, 5>{50, 40, 30, 20, 10}))
        << "the score of the game is not inserted";
    EXPECT_EQ(harness.game.m_level.GetHighScores().scores, (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(harness.sounds.m_played.empty());
}

TEST(NewGame, ResetDealsAFreshGameOnTheLevelsBoard)
{
    CGameHarness harness;
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows(kAlmostBlock),
                  {MakePiece({{0, 0, 1}})},
                  900});
    harness.Take();
    harness.game.m_level =
        MakeLevel({.shapeSet = 1, .colours = 5, .board = 12, .rectWidth = 4, .rectHeight = 3});
    harness.view.m_calls.clear();
    harness.display.m_calls.clear();
    harness.game.NewGame(true);
    EXPECT_EQ(harness.game.GetBoard().GetSize(), std::make_pair(12, 12));
    EXPECT_TRUE(harness.game.GetBoard().HasValidLayout());
    EXPECT_EQ(harness.game.GetBoard(), [] {
        CBoard empty;
        empty.Reset(12, 12);
        return empty;
    }());
    EXPECT_EQ(harness.game.GetMode(), kModeChoosing);
    EXPECT_TRUE(harness.game.GetHeldPiece().IsEmpty());
    EXPECT_EQ(harness.game.GetScore(), 0);
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"SetBoardSize 12 12 4", "RedrawAll"}));
    EXPECT_EQ(harness.display.m_calls,
              (std::vector<std::string>{"SetFormat 4 1", "SetRate 20 100", "ShowNow 0"}));
    EXPECT_FALSE(harness.undo.m_enabled);
}

// With false the board, queue and score stay as loaded, and the queue is not filled up from two
// pieces to ten. The views still get the same kinds of call as after a reset, since loading by
// itself sent them nothing.
TEST(NewGame, WithoutResetKeepsTheSavedGameAndOnlyBringsTheDisplaysUpToDate)
{
    CGameHarness harness;
    const CBoard board = BoardFromRows(kAlmostBlock);
    const std::vector<CPiece> queue{MakePiece({{0, 0, 1}}), MakePiece({{0, 0, 2}, {1, 0, 3}})};
    const std::vector<std::uint8_t> saved = SavedGameBytes(
        {MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}), board, queue, 321});
    ASSERT_TRUE(LoadSavedGameBytes(harness.game, saved));
    // Read after loading, so that a changed value can only come from NewGame drawing pieces.
    const std::uint32_t state = harness.random.State();
    harness.game.NewGame(false);
    EXPECT_EQ(harness.game.GetBoard(), board);
    EXPECT_EQ(harness.Queue(), queue);
    EXPECT_EQ(harness.game.GetScore(), 321);
    EXPECT_EQ(harness.random.State(), state) << "nothing dealt";
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"SetBoardSize 8 8 4", "RedrawAll"}));
    EXPECT_EQ(harness.display.m_calls,
              (std::vector<std::string>{"SetFormat 4 1", "SetRate 20 100", "ShowNow 321"}));
    EXPECT_EQ(harness.display.m_shown, 321);
}

TEST(NewGame, WithScoreAnimationOffTheDisplayJumpsToEachScore)
{
    CGameHarness harness;
    harness.game.SetScoreAnimation(false);
    harness.display.m_calls.clear();
    harness.game.NewGame(true);
    EXPECT_EQ(harness.display.m_calls,
              (std::vector<std::string>{"SetFormat 4 1", "SetRate 1 100", "ShowNow 0"}));
}

TEST(NewGame, ExtraEvilStartsFromThePlainShareAgain)
{
    // Ten pieces after a game that ended at 10000 points come as at 0 points,
    // not with the 20 % more that 10000 points would add.
    const CLevel level = MakeLevel(
        {.twoColour = 0, .colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3, .extraEvil = true});
    // Both games start from the same 77, so their queues match only if NewGame clears the score
    // before it deals, and if Load itself draws nothing.
    CGameHarness ended(77);
    ended.Load({level, BoardFromRows(kEmpty8), {}, 10000});
    ended.game.NewGame(true);

    CGameHarness fresh(77);
    fresh.game.m_level = level;
    fresh.game.NewGame(true);
    EXPECT_EQ(ended.Queue(), fresh.Queue());

    // And the score would have made a difference.
    CGameHarness unreset(77);
    // RefillQueue deals at 10000 points, without the reset. If this queue matched too, the
    // comparison above would prove nothing.
    unreset.Load({level, BoardFromRows(kEmpty8), {}, 10000});
    unreset.game.RefillQueue();
    EXPECT_NE(unreset.Queue(), fresh.Queue());
}

// Switching the options off also ends what is under way: the score jumps to its target and both
// animations get a 0. Switching them on sends only the score rate, and the view gets no call.
TEST(DisplayOptions, TurningThemOffStopsWhatTheyAnimate)
{
    CGameHarness harness;
    harness.game.SetScoreAnimation(false);
    harness.game.SetFadingSectors(false);
    harness.game.SetAnimateNewPieces(false);
    EXPECT_EQ(harness.display.m_calls, (std::vector<std::string>{"SkipToTarget", "SetRate 1 100"}));
    EXPECT_EQ(harness.view.m_calls, (std::vector<std::string>{"StartFade 0", "StartNewPieceAnimation 0"}));
    EXPECT_FALSE(harness.game.m_scoreAnimation);
    EXPECT_FALSE(harness.game.m_fadingSectors);
    EXPECT_FALSE(harness.game.m_animateNewPieces);

    harness.display.m_calls.clear();
    harness.view.m_calls.clear();
    harness.game.SetScoreAnimation(true);
    harness.game.SetFadingSectors(true);
    harness.game.SetAnimateNewPieces(true);
    EXPECT_EQ(harness.display.m_calls, std::vector<std::string>{"SetRate 20 100"});
    EXPECT_TRUE(harness.view.m_calls.empty());
    EXPECT_TRUE(harness.game.m_scoreAnimation && harness.game.m_fadingSectors &&
                harness.game.m_animateNewPieces);
}

} // namespace
} // namespace zantrel::test
