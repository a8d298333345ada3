/*
 * Games are played through CGame with a CReplayRecorder attached or by PlayRandomGame, and the
 * resulting CReplay is run again by PlayReplay and judged by VerifyReplay, so recording and
 * checking are held against each other. A replay consists of a level, a seed, timed inputs and a
 * claimed score, and the tests change one of these at a time to see it refused. The recorder tests
 * drive a game by hand with a clock they control. They depend on the order of calls: a recorder
 * has to be attached before NewGame for that game to be recorded.
 */
#include <gtest/gtest.h>

#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/Replay.h"
#include "engine/ReplayRecorder.h"
#include "support/LevelBuilder.h"
#include "support/RandomGames.h"

namespace zantrel::test {
namespace {

// Levels that end games in every way: quick clears, quick game overs, one colour, 'Evil' pieces.
std::vector<CLevel> Levels()
{
    return {
        MakeLevel({}), MakeLevel({.colours = 3, .board = 10, .rectWidth = 2, .rectHeight = 2}),
        MakeLevel({.shapeSet = 2, .colours = 6, .board = 8, .rectWidth = 5, .rectHeight = 5}),
        MakeLevel({.shapeSet = 1,
                   .twoColour = 100,
                   .evil = 20,
                   .colours = 1,
                   .board = 9,
                   .rectWidth = 3,
                   .rectHeight = 3,
                   .extraEvil = true}),
        MakeLevel({.shapeSet = kNoShapeSet, .colours = 10, .board = 24, .rectWidth = 1, .rectHeight = 1})};
}

TEST(Replay, RecorderAndVerifierAgreeOnManyGames)
{
    // A fixed seed gives the same games on each run, so a failure can be repeated.
    std::mt19937 random(20261225);
    int gameOvers = 0;
    int scored = 0;
    for (const CLevel& level : Levels()) {
        for (int game = 0; game < 40; ++game) {
            // The game's seed comes from the generator that is also handed on for the play, so
            // game 7 of a level can't be rerun alone: start from the first level.
            const CReplay replay = PlayRandomGame(level, static_cast<std::uint32_t>(random()), random, 400);
            const CReplayOutcome outcome = PlayReplay(replay);
            ASSERT_TRUE(outcome.ended);
            EXPECT_FALSE(outcome.inputsAfterEnd);
            ASSERT_EQ(outcome.score, replay.score) << level.GetName() << " game " << game;
            EXPECT_TRUE(VerifyReplay(replay));
            // The last input tells how the game ended: a Take counts as a game over, while a game
            // the player gives up ends with NewGame.
            gameOvers += replay.inputs.back().move == EReplayMove::Take ? 1 : 0;
            scored += replay.score > 0 ? 1 : 0;
        }
    }
    // Five levels with 40 games each make 200 games. Without these two counts the loop would also
    // pass if none of them scored or ran to a game over.
    EXPECT_GT(gameOvers, 0) << "some games end by a game over";
    EXPECT_GT(scored, 0) << "some games score";
}

TEST(Replay, ARaisedScoreExtraInputsOrAnotherSeedAreRefused)
{
    std::mt19937 random(7);
    const CLevel level = MakeLevel({.colours = 3, .board = 10, .rectWidth = 2, .rectHeight = 2});
    CReplay replay = PlayRandomGame(level, 1234, random, 300);
    // A replay with score 0 would be useless below, as other seeds could easily reach 0 with the
    // same inputs too.
    ASSERT_GT(replay.score, 0);
    ASSERT_TRUE(VerifyReplay(replay));

    CReplay forged = replay;
    // One point is enough. PlayReplay works the score out from the inputs and takes no account of
    // the claimed one, which VerifyReplay compares with it.
    ++forged.score;
    EXPECT_FALSE(VerifyReplay(forged));
    EXPECT_EQ(PlayReplay(forged).score, replay.score) << "the score the inputs reach";

    forged = replay;
    // The extra input repeats the last time, so the times stay in order and the refusal is due to
    // its place after the end.
    forged.inputs.push_back({forged.inputs.back().time, EReplayMove::Take});
    EXPECT_TRUE(PlayReplay(forged).inputsAfterEnd);
    EXPECT_FALSE(VerifyReplay(forged));

    // Another seed deals other pieces; the same drops then score otherwise or not at all.
    int refused = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        forged = replay;
        forged.seed = replay.seed + seed;
        refused += VerifyReplay(forged) ? 0 : 1;
    }
    // Seeds 1235 to 1254 are tried. At least 16 of the 20 must be refused; up to four may reach
    // the same score by chance.
    EXPECT_GT(refused, 15);
}

TEST(Replay, AChallengeMustHoldItsDaysLevelAndSeed)
{
    const CDate day{2026, 12, 25};
    std::mt19937 random(99);
    // Level and seed both follow from the date, so the replay is true to its day once
    // challengeDate is set.
    CReplay replay = PlayRandomGame(ChallengeLevel(day), ChallengeSeed(day), random, 300);
    replay.challengeDate = day;
    EXPECT_TRUE(IsTrueToItsDate(replay));
    EXPECT_TRUE(VerifyReplay(replay));

    CReplay forged = replay;
    // The level and seed still belong to the day before.
    forged.challengeDate = CDate{2026, 12, 26};
    EXPECT_FALSE(VerifyReplay(forged)) << "another day";
    forged = replay;
    forged.seed ^= 1;
    EXPECT_FALSE(IsTrueToItsDate(forged));
    forged = replay;
    // Moves to a neighbouring size that is still in range: 24 becomes 23, 10 becomes 11.
    forged.level.m_boardSize = forged.level.m_boardSize == 24 ? 23 : forged.level.m_boardSize + 1;
    EXPECT_FALSE(IsTrueToItsDate(forged));
}

TEST(ReplayRecorder, RecordsWhatTookEffectWithItsTimeFromTheGamesStart)
{
    // The clock starts at 5000 rather than 0, so a recorder that stored clock readings instead of
    // times since the start would be noticed.
    std::int64_t now = 5000;
    CReplayRecorder recorder([&now] { return now; });
    std::vector<CReplay> handed;
    // A null replay is stored as an empty one, so the size of handed still counts the calls.
    recorder.SetScoreHandler([&](const CReplay* replay, int, const CHighScoreTable&) {
        handed.push_back(replay ? *replay : CReplay{});
    });
    CRandom random;
    random.Seed(42);
    CGame game(random);
    game.m_level = MakeLevel({.colours = 1, .board = 8, .rectWidth = 1, .rectHeight = 1});
    game.AttachRecorder(&recorder);
    game.NewGame(true);
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_EQ(recorder.Recording().seed, 42u);

    game.TurnHeldPiece(); // nothing held: no input
    now += 100;
    game.TakeFromQueue();
    game.TakeFromQueue(); // already holding
    now += 50;
    game.TurnHeldPiece();
    now += 50;
    game.DropHeldPieceAt(4, 4); // a 1 x 1 target: everything clears
    game.DropHeldPieceAt(4, 4); // nothing held
    now += 10;
    game.Undo();
    game.Undo(); // nothing left to undo
    game.TakeFromQueue();
    game.PutBackHeldPiece();
    // Ten calls were made and six took effect. The clock went from 5000 to 5100, 5150, 5200 and
    // 5210, and the last three inputs share 210 because it stood still between them.
    const std::vector<CReplayInput> expected = {{100, EReplayMove::Take},       {150, EReplayMove::Turn},
                                                {200, EReplayMove::Drop, 4, 4}, {210, EReplayMove::Undo},
                                                {210, EReplayMove::Take},       {210, EReplayMove::PutBack}};
    EXPECT_EQ(recorder.Recording().inputs, expected);

    game.TakeFromQueue();
    game.DropHeldPieceAt(3, 3);
    const int score = game.GetScore();
    ASSERT_GT(score, 0);
    game.EnterHighScore();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].score, score);
    // Entering the score closes the recording with a NewGame input, which gives the replay its
    // end.
    EXPECT_EQ(handed[0].inputs.back().move, EReplayMove::NewGame);
    EXPECT_EQ(handed[0].player, "") << "no dialog, no name";
    EXPECT_TRUE(VerifyReplay(handed[0]));
    EXPECT_FALSE(recorder.IsRecording()) << "until the next game";
    game.NewGame(true);
    EXPECT_TRUE(recorder.Recording().inputs.empty());
}

TEST(ReplayRecorder, AGameItDidNotSeeBeginIsNotRecorded)
{
    CReplayRecorder recorder([] { return std::int64_t{0}; });
    int handed = 0;
    bool withRecording = false;
    recorder.SetScoreHandler([&](const CReplay* replay, int, const CHighScoreTable&) {
        ++handed;
        withRecording = replay != nullptr;
    });
    CRandom random;
    CGame game(random);
    game.m_level = MakeLevel({.colours = 1, .board = 8, .rectWidth = 1, .rectHeight = 1});
    game.NewGame(true);
    // Attached after NewGame, the recorder knows neither the seed nor the start, so the handler
    // gets a null replay.
    game.AttachRecorder(&recorder); // as a resumed game
    game.TakeFromQueue();
    game.DropHeldPieceAt(2, 2);
    ASSERT_TRUE(game.EnterHighScore());
    EXPECT_EQ(handed, 1) << "the table moved: its recordings are looked at again";
    EXPECT_FALSE(withRecording);
    EXPECT_FALSE(recorder.IsRecording());
}

TEST(ReplayRecorder, ADealingSeedDealsEveryNewGameAlike)
{
    CRandom random;
    random.Seed(1);
    CGame game(random);
    game.SetDealingSeed(77u);
    game.NewGame(true);
    // The cells are copied, since the next NewGame deals the queue anew.
    std::vector<CPieceCell> first = game.GetQueuePiece(0)->m_cells;
    const std::vector<CPieceCell> last = game.GetQueuePiece(CGame::kQueueLength - 1)->m_cells;
    // Taking a piece changes the queue, so the comparison below can't pass just because the old
    // queue was left in place.
    game.TakeFromQueue();
    game.NewGame(true);
    EXPECT_EQ(game.GetQueuePiece(0)->m_cells, first);
    EXPECT_EQ(game.GetQueuePiece(CGame::kQueueLength - 1)->m_cells, last);
    game.SetDealingSeed(std::nullopt);
    // With the dealing seed removed, the generator's own state decides the deal. Seeding it with
    // 77 must then give the same first piece as dealing seed 77 did.
    random.Seed(77);
    game.NewGame(true);
    EXPECT_EQ(game.GetQueuePiece(0)->m_cells, first) << "the seed is the generator's state";
}

} // namespace
} // namespace zantrel::test
