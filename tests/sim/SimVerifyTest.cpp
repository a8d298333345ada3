/*
 * Checks the --verify option, which replays a recording and compares the outcome with what the
 * recording claims. SetUp plays a game, and the tests hand it over unchanged or with one thing
 * altered. Status 0 means a true recording, 1 a readable one whose claim is false, and 2 a file
 * that is damaged, missing or not named.
 */
#include <gtest/gtest.h>

#include "SimProcess.h"
#include "files/ReplayFile.h"
#include "support/LevelBuilder.h"
#include "support/RandomGames.h"

namespace zantrel::test {
namespace {

// A recorded game that scored, written as the game writes it.
class SimVerify : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A constant seed makes the generator yield the same numbers in each run.
        std::mt19937 random(31);
        m_replay = PlayRandomGame(MakeLevel({.colours = 3, .board = 10, .rectWidth = 2, .rectHeight = 2}),
                                  555, random, 300);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // game that never scored.
        ASSERT_GT(m_replay.score, 0);
    }

    CProcessResult Verify(const CReplay& replay)
    {
        const std::filesystem::path file = m_dir.Path() / "recording.txt";
        WriteText(file, FormatReplay(replay));
        return RunSim({"--verify", file.string()}, m_dir.Path());
    }

    CTempDir m_dir;
    CReplay m_replay;
};

TEST_F(SimVerify, PrintsTheScoreAndAcceptsATrueRecording)
{
    const CProcessResult result = Verify(m_replay);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "score " + std::to_string(m_replay.score) + "\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(SimVerify, RefusesARaisedScoreWithStatusOne)
{
    CReplay forged = m_replay;
    // One point is enough: the moves still reach the old score, which the simulator must print
    // while refusing the claim.
    forged.score += 1;
    const CProcessResult result = Verify(forged);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "score " + std::to_string(m_replay.score) + "\n") << "the score the game reaches";
    EXPECT_NE(result.err.find("the recording says score " + std::to_string(forged.score)), std::string::npos)
        << result.err;
}

TEST_F(SimVerify, RefusesAChallengeOfAnotherDaysSeed)
{
    CReplay forged = m_replay;
    // Moves and score stay true, so the refusal can only come from the date.
    forged.challengeDate = CDate{2026, 12, 25};
    const CProcessResult result = Verify(forged);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("challenge of 2026-12-25"), std::string::npos) << result.err;
}

TEST_F(SimVerify, ADamagedOrMissingFileIsStatusTwo)
{
    std::string text = FormatReplay(m_replay);
    // Both texts are 13 characters long, so just the two digits change, to a board far above the
    // limit of 24. Should the format lose this text, find returns npos and replace throws.
    text.replace(text.find("board-size 10"), 13, "board-size 99");
    const std::filesystem::path file = m_dir.Path() / "damaged.txt";
    WriteText(file, text);
    CProcessResult result = RunSim({"--verify", file.string()}, m_dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("damaged recording: line"), std::string::npos) << result.err;

    result = RunSim({"--verify", (m_dir.Path() / "none.txt").string()}, m_dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    result = RunSim({"--verify"}, m_dir.Path());
    EXPECT_EQ(result.exitCode, 2) << "no file named";
}

} // namespace
} // namespace zantrel::test
