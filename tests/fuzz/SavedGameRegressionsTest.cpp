#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Random.h"
#include "engine/SavedGameBytes.h"
#include "sim/Simulator.h"

namespace zantrel::test {
namespace {

// A new game on an 8 x 8 board with a one-cell target, where every drop clears,
// saved with the given score (the last four bytes of the file).
std::vector<std::uint8_t> OneCellTargetGame(std::int32_t score)
{
    ProgramRandom().Seed(7);
    sim::CSimulator simulator;
    simulator.RunLine("level 0 0 0 3 8 1 1 0", 1);
    simulator.RunLine("new", 2);
    std::vector<std::uint8_t> bytes = SavedGameBytes(simulator.Game());
    std::memcpy(bytes.data() + bytes.size() - sizeof score, &score, sizeof score);
    return bytes;
}

// Loads the game, takes the head of the queue and drops it in the middle of the board.
int ScoreAfterOneDrop(const std::vector<std::uint8_t>& bytes, sim::CSimulator& simulator)
{
    ProgramRandom().Seed(7);
    CGame& game = simulator.Game();
    EXPECT_TRUE(LoadSavedGameBytes(game, bytes));
    game.NewGame(false);
    simulator.ClickSlot(0);
    EXPECT_EQ(game.GetMode(), kModeHolding);
    simulator.ClickCell(4, 4);
    EXPECT_EQ(game.GetMode(), kModeChoosing) << "the piece was not dropped";
    EXPECT_FALSE(game.GetClearedRects().empty());
    return game.GetScore();
}

TEST(SavedGameRegressions, PointsAddToTheScoreReadFromTheFile)
{
    sim::CSimulator fromZero, fromThousand;
    const int gained = ScoreAfterOneDrop(OneCellTargetGame(0), fromZero);
    EXPECT_GT(gained, 0);
    EXPECT_EQ(ScoreAfterOneDrop(OneCellTargetGame(1000), fromThousand), 1000 + gained);
}

TEST(SavedGameRegressions, AScoreNearTheLargestStopsThereInsteadOfOverflowing)
{
    sim::CSimulator simulator;
    EXPECT_EQ(ScoreAfterOneDrop(OneCellTargetGame(INT32_MAX - 5), simulator), INT32_MAX);

    CGame again;
    ASSERT_TRUE(LoadSavedGameBytes(again, SavedGameBytes(simulator.Game())));
    EXPECT_EQ(again.GetScore(), INT32_MAX);
}

} // namespace
} // namespace zantrel::test
