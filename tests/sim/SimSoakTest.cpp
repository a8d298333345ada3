#include <regex>

#include <gtest/gtest.h>

#include "SimProcess.h"

namespace zantrel::test {
namespace {

struct SoakLevel {
    const char* name;
    std::vector<std::string> rules; // set, two-colour, evil, colours, board, width, height, extra
    int gamesPerRun;
    int maxPieces;
    long long moves; // at least this many drops in all
};

void PrintTo(const SoakLevel& level, std::ostream* os)
{
    *os << level.name;
}

class SimSoak : public ::testing::TestWithParam<SoakLevel> {};

// Plays whole games through the real engine with the simulator checking the
// board after every drop; a broken invariant makes it exit with status 1.
TEST_P(SimSoak, PlaysThousandsOfMovesWithoutBreakingAnInvariant)
{
    const SoakLevel& level = GetParam();
    CTempDir work;
    const std::regex summary(R"((?:^|\n)games (\d+) mean \S+ median \S+ best \S+ pieces (\d+) )");
    long long moves = 0;
    int runs = 0;
    for (std::uint32_t seed = 1; moves < level.moves; ++seed) {
        ASSERT_LT(++runs, 100) << "the games are far shorter than expected";
        std::vector<std::string> args{"--autoplay", std::to_string(level.gamesPerRun), "--seed",
                                      std::to_string(seed), "--level"};
        args.insert(args.end(), level.rules.begin(), level.rules.end());
        args.insert(args.end(), {"--max-pieces", std::to_string(level.maxPieces), "--check"});
        const CProcessResult result = RunSim(args, work.Path());
        ASSERT_EQ(result.exitCode, 0) << "seed " << seed << ": " << result.err;
        std::smatch match;
        ASSERT_TRUE(std::regex_search(result.out, match, summary)) << result.out;
        EXPECT_EQ(std::stoi(match[1]), level.gamesPerRun);
        moves += std::stoll(match[2]);
    }
    EXPECT_GE(moves, level.moves);
}

// Together well over 10,000 moves: small and large boards, one and ten colours,
// 1 x 1 and large targets, 'Evil' pieces with and without the extra ones.
INSTANTIATE_TEST_SUITE_P(
    Levels, SimSoak,
    ::testing::Values(
        SoakLevel{"DefaultRules", {"0", "50", "0", "5", "16", "4", "3", "0"}, 3, 400, 1500},
        SoakLevel{
            "LargeBoardTenColoursExtraEvil", {"2", "50", "20", "10", "24", "4", "3", "1"}, 2, 400, 1500},
        SoakLevel{"SmallBoardOneColourOneByOne", {"0", "50", "0", "1", "8", "1", "1", "0"}, 2, 500, 1500},
        SoakLevel{"LargeBoardBigTarget", {"1", "30", "5", "2", "24", "12", "10", "0"}, 2, 400, 1500},
        SoakLevel{
            "SmallBoardTenColoursTwoColourLarge", {"2", "100", "0", "10", "8", "2", "2", "0"}, 40, 400, 1000},
        SoakLevel{
            "OneColourTargetLargerThanTheBoard", {"0", "0", "20", "1", "12", "24", "24", "0"}, 20, 400, 1000},
        SoakLevel{"SixBySixExtraEvil", {"1", "60", "10", "3", "20", "6", "6", "1"}, 6, 400, 1500},
        SoakLevel{"TwoByOneTenColours", {"0", "100", "0", "10", "10", "2", "1", "0"}, 2, 500, 1000},
        SoakLevel{"FiveByFourFourColours", {"2", "20", "0", "4", "14", "5", "4", "0"}, 10, 400, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zantrel::test
