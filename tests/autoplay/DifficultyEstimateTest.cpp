/*
 * Checks EstimateDifficulty for repeatable results, agreement with the simulator, cancelling, and
 * its readings at the piece cap. Rules builds the level, and the options in braces are the number
 * of games, the seed and the most pieces per game. Two tests run sim::RunAutoplay with the same
 * level, seed and cap, read the per-game lines of its text output and work out the expected
 * figures from them.
 */
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

#include "autoplay/DifficultyEstimate.h"
#include "engine/Random.h"
#include "sim/Autoplay.h"

namespace zantrel::test {
namespace {

// Sets the board, the target rectangle and the number of colours; other members, such as
// m_twoColourPercent, keep what CLevel gives them.
CLevel Rules(int boardSize, int rectWidth, int rectHeight, int colourCount = 4)
{
    CLevel level;
    level.m_boardSize = boardSize;
    level.m_rectWidth = rectWidth;
    level.m_rectHeight = rectHeight;
    level.m_colourCount = colourCount;
    return level;
}

TEST(DifficultyEstimate, SameRulesGiveTheSameEstimateAndTheProgramGeneratorIsUntouched)
{
    // A known state to compare with afterwards: an estimate that drew from the program's generator
    // would move it away from 424242.
    ProgramRandom().Seed(424242);
    const CEstimateOptions options{4, 1, 300};
    const auto first = EstimateDifficulty(Rules(10, 3, 3), options, {});
    const auto second = EstimateDifficulty(Rules(10, 3, 3), options, {});
    EXPECT_EQ(ProgramRandom().State(), 424242u);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->games, 4);
    EXPECT_GT(first->meanPieces, 0);
    EXPECT_EQ(first->meanPieces, second->meanPieces);
    EXPECT_EQ(first->bestScore, second->bestScore);
    EXPECT_EQ(first->reachedCap, second->reachedCap);
    // Another seed deals other games.
    const auto other = EstimateDifficulty(Rules(10, 3, 3), {4, 2, 300}, {});
    ASSERT_TRUE(other);
    // Compared as a pair, since two seeds may well agree in one of the figures.
    EXPECT_NE(std::make_pair(other->meanPieces, other->bestScore),
              std::make_pair(first->meanPieces, first->bestScore));
}

// The game's estimate plays the very games that the simulator's autoplay plays
// for the same seed and rules.
TEST(DifficultyEstimate, PlaysTheSimulatorsGamesForTheSameSeed)
{
    const CLevel rules = Rules(12, 4, 3, 5);
    sim::CAutoplayOptions autoplay;
    autoplay.games = 3;
    autoplay.seed = 7;
    autoplay.level = rules;
    autoplay.maxPieces = 400;
    std::ostringstream out, err;
    ASSERT_TRUE(sim::RunAutoplay(autoplay, out, err)) << err.str();

    // regex_match needs the whole line to fit, so other lines of the output are passed over and
    // the trailing .* takes in whatever follows the piece count.
    const std::regex gameLine(R"(game \d+ score (\d+) pieces (\d+).*)");
    std::istringstream lines(out.str());
    std::string line;
    std::smatch match;
    int games = 0, best = 0, pieces = 0;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, gameLine)) {
            ++games;
            best = std::max(best, std::stoi(match[1]));
            pieces += std::stoi(match[2]);
        }
    }
    // Also catches a changed output format: without it, no matching line would leave best and
    // pieces at 0.
    ASSERT_EQ(games, 3);

    const auto estimate = EstimateDifficulty(rules, {3, 7, 400}, {});
    ASSERT_TRUE(estimate);
    EXPECT_EQ(estimate->bestScore, best);
    // Adding 1 before dividing by 3 rounds to the nearest whole number: 100 pieces give 33, 101
    // give 34.
    EXPECT_EQ(estimate->meanPieces, (pieces + 1) / 3);
}

TEST(DifficultyEstimate, GivesUpAtTheFirstMoveAfterItIsCancelled)
{
    // The callback answers false nine times and true on the tenth call. A count that stays at 10
    // shows that it is not asked again after that.
    int asked = 0;
    const auto estimate =
        EstimateDifficulty(Rules(16, 4, 3), {50, 1, 1000}, [&asked] { return ++asked >= 10; });
    EXPECT_FALSE(estimate);
    EXPECT_EQ(asked, 10);
}

TEST(DifficultyEstimate, TellsWhenGamesRanIntoTheCapAndWhenNothingCanClear)
{
    // A 1 x 1 target clears every drop: no game ends by itself.
    const auto endless = EstimateDifficulty(Rules(8, 1, 1), {2, 1, 20}, {});
    ASSERT_TRUE(endless);
    EXPECT_TRUE(endless->reachedCap);
    EXPECT_EQ(endless->meanPieces, 20);
    // More than 400 points in at most 20 pieces, so above 20 points a piece on average.
    EXPECT_GT(endless->bestScore, 20 * 20);

    // A target larger than the board never clears.
    const auto hopeless = EstimateDifficulty(Rules(8, 24, 24), {2, 1, 1000}, {});
    ASSERT_TRUE(hopeless);
    EXPECT_FALSE(hopeless->reachedCap);
    EXPECT_EQ(hopeless->bestScore, 0);
    EXPECT_GT(hopeless->meanPieces, 0);
    // The bound is 17, so the mean may be 16 at most: with nothing cleared, the 64 cells are used
    // up at four cells a piece.
    EXPECT_LT(hopeless->meanPieces, 8 * 8 / 4 + 1);
}

// First Steps and Open Meadow, the two gentlest built-in levels: the greedy
// player outlasts the cap on both, and First Steps is the easier (it never
// loses in 10000 pieces; Open Meadow sometimes does).
TEST(DifficultyEstimate, OfTwoLevelsThatReachTheCapTheEasierReadsBetter)
{
    CLevel firstSteps = Rules(10, 2, 2, 3);
    firstSteps.m_twoColourPercent = 0;
    CLevel openMeadow = Rules(14, 3, 3, 4);
    openMeadow.m_twoColourPercent = 40;
    const CEstimateOptions options{4, 2, 500};
    const auto easier = EstimateDifficulty(firstSteps, options, {});
    const auto harder = EstimateDifficulty(openMeadow, options, {});
    ASSERT_TRUE(easier && harder);
    ASSERT_TRUE(easier->reachedCap && harder->reachedCap);
    ASSERT_EQ(easier->meanPieces, harder->meanPieces) << "both last to the cap: their length says nothing";
    EXPECT_GT(easier->pointsPer100Pieces, harder->pointsPer100Pieces);
}

TEST(DifficultyEstimate, PointsPer100PiecesAreAllGamesPointsOverAllTheirPieces)
{
    // One set of options feeds both the simulator and the estimate, so the two cannot drift apart
    // in games, seed or cap.
    const CEstimateOptions options{3, 7, 400};
    sim::CAutoplayOptions autoplay;
    autoplay.games = options.games;
    autoplay.seed = options.seed;
    autoplay.level = Rules(12, 4, 3, 5);
    autoplay.maxPieces = options.maxPieces;
    std::ostringstream out, err;
    ASSERT_TRUE(sim::RunAutoplay(autoplay, out, err)) << err.str();
    const std::regex gameLine(R"(game \d+ score (\d+) pieces (\d+).*)");
    std::istringstream lines(out.str());
    std::string line;
    std::smatch match;
    long long points = 0, pieces = 0;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, gameLine)) {
            points += std::stoll(match[1]);
            pieces += std::stoll(match[2]);
        }
    ASSERT_GT(pieces, 0);
    const auto estimate = EstimateDifficulty(*autoplay.level, options, {});
    ASSERT_TRUE(estimate);
    // Adding half the divisor rounds to the nearest: 500 points in 300 pieces give (50000 + 150) /
    // 300 = 167. The sums are pooled before dividing, so a long game weighs more than a short one.
    EXPECT_EQ(estimate->pointsPer100Pieces, (points * 100 + pieces / 2) / pieces);
    EXPECT_GT(estimate->pointsPer100Pieces, 0);
}

} // namespace
} // namespace zantrel::test
