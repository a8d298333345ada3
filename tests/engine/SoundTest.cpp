/*
 * Checks which sounds a game asks for, in what order and with which no-stop flag, and that
 * switching sound off leaves the rest of the game alone. One scripted run of moves feeds the first
 * two tests: one compares the recorded sounds with a fixed list, the other plays the run loud and
 * quiet and compares what both games end with. The last test runs a bare game with no sound player
 * attached.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/SavedGameBytes.h"

namespace zantrel::test {
namespace {

using Played = std::vector<std::pair<int, bool>>;

Played PlayedOf(const CGameHarness& harness)
{
    Played played;
    for (const fakes::CSoundRecorder::Played& sound : harness.sounds.m_played)
        played.emplace_back(sound.id, sound.noStop);
    return played;
}

// Every event that sounds: take, turn, drop with a clear, undo, drop without one,
// a score entering the table, and one that does not.
void PlayEverySoundingEvent(CGameHarness& harness)
{
    harness.Load({MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
                  BoardFromRows({"1111....", "1111....", "111.....", "........", "........", "........",
                                 "........", "........"}),
                  {MakePiece({{0, 0, 1}}), MakePiece({{0, 0, 2}})},
                  0});
    harness.Take();
    harness.game.TurnHeldPiece();
    harness.game.TurnHeldPiece();
    // The piece fills the last cell of the 4 x 3 block at the top left, so this drop also clears
    // it.
    harness.DropAt(3, 2);
    // Undo brings back both the cleared block and the piece, which is why the same take and drop
    // clear a second time.
    harness.game.Undo();
    harness.Take();
    harness.DropAt(3, 2);
    harness.Take();
    harness.DropAt(6, 6);
    harness.game.EnterHighScore();
    // The reset puts the score back to 0, so the second attempt misses the table.
    harness.game.NewGame(true);
    harness.game.EnterHighScore();
}

TEST(Sounds, EachEventPlaysItsSoundAndOnlyTakeAndTurnNeverCutOff)
{
    CGameHarness harness;
    PlayEverySoundingEvent(harness);
    const Played expected{{149, true},  {154, true},  {154, true},  {150, false}, {191, false},
                          {153, false}, {149, true},  {150, false}, {191, false}, {149, true},
                          {150, false}, {147, false}, {152, false}};
    EXPECT_EQ(PlayedOf(harness), expected);
}

TEST(Sounds, WithSoundOffNothingPlaysAndTheGameRunsTheSame)
{
    CGameHarness loud(8);
    PlayEverySoundingEvent(loud);

    // Built with the same argument as the loud game, so that the two runs can be compared.
    CGameHarness quiet(8);
    quiet.game.m_soundOn = false;
    PlayEverySoundingEvent(quiet);
    EXPECT_TRUE(quiet.sounds.m_played.empty());
    EXPECT_EQ(SavedGameBytes(quiet.game), SavedGameBytes(loud.game));
    EXPECT_EQ(quiet.game.m_level.GetHighScores().scores, loud.game.m_level.GetHighScores().scores);
    EXPECT_EQ(quiet.highScores.m_shownCount, loud.highScores.m_shownCount);
    EXPECT_EQ(quiet.view.m_calls, loud.view.m_calls);
    EXPECT_EQ(quiet.display.m_calls, loud.display.m_calls);
}

TEST(Sounds, AGameWithoutAPlayerIsSilent)
{
    CRandom random;
    CGame game(random);
    fakes::CFakeBoardView view;
    game.AttachViews(&view, nullptr);
    game.NewGame(true);
    game.TakeFromQueue();
    game.TurnHeldPiece();
    game.Undo();
    EXPECT_EQ(game.GetMode(), kModeChoosing) << "the moves work without a sound player or the other windows";
    EXPECT_EQ(game.GetQueueLength(), 11);
}

} // namespace
} // namespace zantrel::test
