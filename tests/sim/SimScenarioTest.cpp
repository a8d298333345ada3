/*
 * Drives the simulator as a command line program and judges it by its exit status, its printed
 * text and the files it saves. The scenario tests write a script into a fresh folder or pass it as
 * standard input, then compare the summary or the error text; a saved game is read back through
 * the engine or compared byte by byte. The autoplay tests parse the printed lines into an
 * AutoplayReport and hold the games against the summary. Each test has a temporary folder of its
 * own, so no file passes from one to another.
 */
#include <numeric>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "SimProcess.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "files/SavedGameFile.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

// A faulty script, the line that must be reported, counted from 1, and a part of the message
// expected for it.
struct BadLine {
    const char* script;
    int line;
    const char* says;
};

// GoogleTest finds this through the argument's namespace and names a failing case by its script;
// without it the struct would be printed as raw bytes.
void PrintTo(const BadLine& bad, std::ostream* os)
{
    *os << bad.script;
}

class SimBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(SimBadLine, StopsWithStatusTwoNamingTheLine)
{
    CTempDir work;
    WriteText(work.Path() / "bad.scn", GetParam().script);
    const CProcessResult result = RunSim({"bad.scn"}, work.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(GetParam().says), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << "no summary after a bad line";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimBadLine,
    ::testing::Values(BadLine{"new\nbogus 1\n", 2, "unknown command 'bogus'"},
                      BadLine{"# a comment\n\n   \nnew\ndrop 1\n", 5, "expected 2"},
                      BadLine{"drop 1 x\n", 1, "bad number 'x'"},
                      BadLine{"drop 1.5 2\n", 1, "bad number '1.5'"},
                      BadLine{"drop 1 2 3\n", 1, "expected 2"}, BadLine{"take 3\n", 1, "expected 0"},
                      BadLine{"rotate now\n", 1, "bad number 'now'"}, BadLine{"flags\n", 1, "expected 1"},
                      BadLine{"seed\n", 1, "bad number"}, BadLine{"seed 12ab\n", 1, "bad number"},
                      BadLine{"seed 1 2\n", 1, "expected 1"}, BadLine{"slot 4\n", 1, "slot"},
                      BadLine{"slot -1\n", 1, "slot"}, BadLine{"level 0 50 0 5 16 4 3\n", 1, "expected 8"},
                      BadLine{"level 0 50 0 5 7 4 3 0\n", 1, "board size"},
                      BadLine{"level 0 50 0 11 16 4 3 0\n", 1, "colour count"},
                      BadLine{"level 3 50 0 5 16 4 3 0\n", 1, "shape set"},
                      BadLine{"level 0 50 0 5 16 0 3 0\n", 1, "rectangle width"},
                      BadLine{"level 0 50 0 5 16 4 25 0\n", 1, "rectangle height"},
                      BadLine{"level 0 101 0 5 16 4 3 0\n", 1, "two-colour"},
                      BadLine{"level 0 50 21 5 16 4 3 0\n", 1, "'Evil'"},
                      BadLine{"new\r\ntake\r\nsave\r\n", 3, "save needs a path"},
                      BadLine{"load   \n", 1, "load needs a path"},
                      BadLine{"drop 99999999999999999999 1\n", 1, "bad number"},
                      BadLine{"new\ntick\n", 2, "tick before music"},
                      BadLine{"songend\n", 1, "songend before music"},
                      BadLine{"songfail 0\n", 1, "songfail before music"},
                      BadLine{"musicon 1\n", 1, "musicon before music"},
                      BadLine{"musicfolder 2\n", 1, "musicfolder before music"},
                      BadLine{"music 2\nmusic 3\n", 2, "exists already"},
                      BadLine{"music\n", 1, "expected 1"}, BadLine{"music -1\n", 1, "song count"},
                      BadLine{"music 1001\n", 1, "song count"}, BadLine{"music 1\ntick 0\n", 2, "tick count"},
                      BadLine{"music 1\ntick 1001\n", 2, "tick count"},
                      BadLine{"music 1\ntick 1 2\n", 2, "expected 1"},
                      BadLine{"music 3\nsongfail 3\n", 2, "song must lie in 0 to 2"},
                      BadLine{"music 0\nsongfail 0\n", 2, "holds no songs"},
                      BadLine{"music 3\nmusicon 2\n", 2, "music switch"},
                      BadLine{"music 3\nmusicfolder -2\n", 2, "song count"},
                      BadLine{"music 3\nsongend 1\n", 2, "expected 0"}));

// What seed 1, new and take must print: no score yet, mode 1 while the piece is held, and ten
// pieces waiting. The same text is expected from a script file and from standard input.
const char* const kSummaryAfterOneTake = "score 0\nmode 1\nqueue 10\nsounds 149n\n";

TEST(Sim, SkipsCommentsAndBlankLines)
{
    CTempDir work;
    // Without comments and blank lines this is seed 1, new and take. The last line shows that #
    // ends a command even with no space before it.
    WriteText(work.Path() / "commented.scn",
              "  # a header\n\nseed 1\n\t\nnew   # a comment after a command\n# take\ntake#tight\n\n");
    const CProcessResult result = RunSim({"commented.scn"}, work.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kSummaryAfterOneTake);
}

TEST(Sim, ReadsAScenarioFromStandardInput)
{
    CTempDir work;
    // With no arguments the simulator takes its script from standard input, which RunSim fills
    // with this text.
    const CProcessResult result = RunSim({}, work.Path(), "seed 1\nnew\ntake\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kSummaryAfterOneTake);
}

TEST(Sim, AMissingScenarioOrExtraArgumentsAreBadInput)
{
    CTempDir work;
    CProcessResult missing = RunSim({"nothing-here.scn"}, work.Path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read nothing-here.scn"), std::string::npos) << missing.err;
    // Neither file exists, so the usage text expected here, instead of "cannot read", shows that
    // it is the number of arguments that is refused.
    CProcessResult extra = RunSim({"a.scn", "b.scn"}, work.Path());
    EXPECT_EQ(extra.exitCode, 2);
    EXPECT_NE(extra.err.find("usage"), std::string::npos);
}

// Gives null when the reader refuses the file, so a caller has to check the result before using
// it.
std::unique_ptr<CGame> ReadSavedGame(const fs::path& path, CRandom& random)
{
    auto game = std::make_unique<CGame>(random);
    if (!LoadSavedGameFile(*game, path))
        return nullptr;
    return game;
}

TEST(Sim, LoadingAnAbsentOrBrokenFileStartsANewGameOnTheSameLevel)
{
    CTempDir work;
    // The length is passed because the text holds a zero byte, where a plain C string would end: 4
    // escaped bytes and 14 characters make 18.
    WriteText(work.Path() / "broken.sav", std::string("\xF2\x49\x03\x00 far too short", 18));
    for (const char* file : {"absent.sav", "broken.sav"}) {
        // A drop and a second take come before the load, so mode 0, ten waiting pieces and an
        // empty board afterwards show a new game and not the old one going on. The level and its
        // name are set first, since the later save must still carry them.
        const std::string script = std::string("seed 3\nlevel 1 40 0 6 9 4 3 0\nlevelname Kept\nnew\ntake\n"
                                               "drop 4 4\ntake\nload ") +
                                   file + "\nsave after.sav\n";
        WriteText(work.Path() / "load.scn", script);
        const CProcessResult result = RunSim({"load.scn"}, work.Path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The summary is cut off before its sounds line, leaving score, mode and queue to compare.
        EXPECT_EQ(result.out.substr(0, result.out.find("sounds")), "score 0\nmode 0\nqueue 10\n") << file;

        // Declared before the game built on it, so it is destroyed after the game.
        CRandom random;
        std::unique_ptr<CGame> saved = ReadSavedGame(work.Path() / "after.sav", random);
        // A fatal check, as the lines below follow the pointer.
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->m_level.GetName(), "Kept");
        EXPECT_EQ(saved->m_level.m_boardSize, 9);
        EXPECT_EQ(saved->GetBoard().GetSize(), std::make_pair(9, 9));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                EXPECT_TRUE(saved->GetBoard().IsEmptyAt(x, y));
    }
}

TEST(Sim, ASavedGameLoadsBackWithItsHeldPieceFirstInTheQueue)
{
    CTempDir work;
    // The first save happens in mode 1, with one piece held and ten waiting; after the load all of
    // them wait, hence 10 + 1 = 11 in mode 0. The new in between discards the first game, so
    // again.sav can match held.sav only through what the load brought back.
    WriteText(work.Path() / "roundtrip.scn",
              "seed 8\nlevel 0 50 0 5 10 4 3 0\nnew\ntake\ndrop 5 5\ntake\nsave held.sav\n"
              "new\nload held.sav\nsave again.sav\n");
    const CProcessResult result = RunSim({"roundtrip.scn"}, work.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find("sounds")), "score 0\nmode 0\nqueue 11\n");
    // Read back in mode 0 the held piece is the head of the queue: the same bytes again.
    EXPECT_EQ(ReadText(work.Path() / "again.sav"), ReadText(work.Path() / "held.sav"));
}

// The figures of one game line; stopped tells that the cap on pieces ended the game.
struct AutoplayGame {
    long long score;
    long long pieces;
    bool stopped;
};

// The summary figures start at -1, which the patterns below cannot produce as they accept no minus
// sign. A missing summary line therefore fails the comparison with the real totals.
struct AutoplayReport {
    std::vector<AutoplayGame> games;
    long long summaryGames = -1, summaryPieces = -1;
    double mean = -1, best = -1;
};

AutoplayReport ParseAutoplay(const std::string& out)
{
    AutoplayReport report;
    // The fourth group is optional, and whether it took part in the match gives the stopped flag.
    const std::regex gameLine(R"(game (\d+) score (\d+) pieces (\d+)( \(stopped\))?)");
    // Mean and median may carry an exponent, as a large floating-point number can print like
    // 1.2e+06. The two rates depend on the speed of the machine, so they only have to be present
    // and are not captured.
    const std::regex summaryLine(
        R"(games (\d+) mean ([0-9.e+]+) median ([0-9.e+]+) best (\d+) pieces (\d+) games/s \S+ moves/s \S+)");
    std::istringstream lines(out);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        // The whole line has to match, so extra text at its end leads to the failure below. The
        // groups point into line, which must stay unchanged until they are converted.
        if (std::regex_match(line, match, gameLine)) {
            // Checked before the game is added: with no games stored yet the line must say game 1.
            EXPECT_EQ(std::stoul(match[1]), report.games.size() + 1) << "games are numbered in turn";
            report.games.push_back({std::stoll(match[2]), std::stoll(match[3]), match[4].matched});
        } else if (std::regex_match(line, match, summaryLine)) {
            report.summaryGames = std::stoll(match[1]);
            report.mean = std::stod(match[2]);
            report.best = std::stod(match[4]);
            report.summaryPieces = std::stoll(match[5]);
        } else {
            // A non-fatal failure, so parsing goes on and further odd lines are reported too.
            ADD_FAILURE() << "unexpected line: " << line;
        }
    }
    return report;
}

TEST(SimAutoplay, PrintsALinePerGameAndASummaryThatAddsThemUp)
{
    CTempDir work;
    const CProcessResult result =
        RunSim({"--autoplay", "4", "--seed", "4", "--max-pieces", "60"}, work.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const AutoplayReport report = ParseAutoplay(result.out);
    ASSERT_EQ(report.games.size(), 4u);
    EXPECT_EQ(report.summaryGames, 4);
    long long pieces = 0, scores = 0, best = 0;
    for (const AutoplayGame& game : report.games) {
        EXPECT_LE(game.pieces, 60);
        // Stopped must be set exactly when the cap is reached: a game of 60 pieces carries the
        // mark, one of 59 ended by itself and does not.
        EXPECT_EQ(game.stopped, game.pieces == 60);
        pieces += game.pieces;
        scores += game.score;
        best = std::max(best, game.score);
    }
    EXPECT_EQ(report.summaryPieces, pieces);
    // Dividing by 4.0 keeps the fraction, so scores adding up to 10 give 2.5 and not 2. The
    // tolerance allows for rounding in the printed mean.
    EXPECT_NEAR(report.mean, scores / 4.0, 0.01);
    EXPECT_EQ(report.best, best);
    // Games of no pieces at all would also add up correctly, so some play is demanded.
    EXPECT_GT(pieces, 0);
}

TEST(SimAutoplay, IsRepeatableForASeed)
{
    CTempDir work;
    // The eight values after --level are separate arguments: here 4 colours on a 10 x 10 board
    // with a 3 x 3 target.
    const std::vector<std::string> args{"--autoplay", "2", "--seed", "99", "--level", "0", "50",
                                        "0",          "4", "10",     "3",  "3",       "0", "--max-pieces",
                                        "80"};
    // The parsed games are compared and not the raw output, since the rates in the summary change
    // with the time a run takes.
    const AutoplayReport first = ParseAutoplay(RunSim(args, work.Path()).out);
    const AutoplayReport second = ParseAutoplay(RunSim(args, work.Path()).out);
    // Both sizes are settled before the loop indexes the games; a run that failed without printing
    // any stops the test here.
    ASSERT_EQ(first.games.size(), 2u);
    ASSERT_EQ(second.games.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(first.games[i].score, second.games[i].score);
        EXPECT_EQ(first.games[i].pieces, second.games[i].pieces);
    }
}

TEST(SimAutoplay, StopsAGameThatCannotEndAtTheCap)
{
    // With a 1 x 1 target every drop empties the board, so no game ends by itself.
    CTempDir work;
    // Three colours on an 8 x 8 board. With --check the simulator tests the board after every
    // drop, and a broken invariant would show as a status other than 0.
    const CProcessResult result = RunSim({"--autoplay", "2", "--level", "0", "50", "0", "3", "8", "1", "1",
                                          "0", "--max-pieces", "25", "--check"},
                                         work.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const AutoplayReport report = ParseAutoplay(result.out);
    ASSERT_EQ(report.games.size(), 2u);
    for (const AutoplayGame& game : report.games) {
        EXPECT_TRUE(game.stopped);
        EXPECT_EQ(game.pieces, 25);
        // The score must beat 20 points a piece, which is 500 for the 25 pieces.
        EXPECT_GT(game.score, 25 * 20);
    }
}

TEST(SimAutoplay, BadOptionsAreBadInput)
{
    CTempDir work;
    // In turn: a count that is missing, zero or no number, a cap of zero, an option without its
    // value, an unknown option, a board of 7 when the smallest is 8, and a level with seven of its
    // eight values.
    const std::vector<std::vector<std::string>> cases{
        {"--autoplay"},
        {"--autoplay", "0"},
        {"--autoplay", "x"},
        {"--autoplay", "2", "--max-pieces", "0"},
        {"--autoplay", "2", "--seed"},
        {"--autoplay", "2", "--bogus"},
        {"--autoplay", "2", "--level", "0", "50", "0", "5", "7", "4", "3", "0"},
        {"--autoplay", "2", "--level", "0", "50", "0", "5", "16", "4", "3"},
    };
    for (const std::vector<std::string>& args : cases) {
        const CProcessResult result = RunSim(args, work.Path());
        // The arguments are joined into the message, as the line number alone would not tell which
        // case failed.
        EXPECT_EQ(result.exitCode, 2)
            << std::accumulate(args.begin(), args.end(), std::string(),
                               [](std::string a, const std::string& b) { return a + " " + b; });
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

} // namespace
} // namespace zantrel::test
