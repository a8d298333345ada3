/*
 * Plays a series of games with the greedy player on one simulator, printing a line for each
 * finished game and then a summary of scores and speed. The games run one after another on the
 * same CGame and draw on the program-wide random generator, which is seeded once at the start. A
 * game's result therefore depends on those played before it.
 */
#include "Autoplay.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <vector>

#include "Simulator.h"
#include "autoplay/GreedyPlayer.h"
#include "engine/Random.h"

namespace zantrel::sim {

namespace {

bool BoardIsSound(const CGame& game, int boardSize)
{
    const CBoard& board = game.GetBoard();
    return board.HasValidLayout() && board.m_width == boardSize && board.m_height == boardSize;
}

} // namespace

bool RunAutoplay(const CAutoplayOptions& options, std::ostream& out, std::ostream& err)
{
    // Seeding comes before the simulator is built, so any random numbers drawn from then on follow
    // from the seed.
    ProgramRandom().Seed(options.seed);
    CSimulator simulator;
    CGame& game = simulator.Game();
    if (options.level)
        game.m_level = *options.level;
    game.m_soundOn = false;

    std::vector<CGreedyGame> results;
    long long totalMoves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < options.games; ++g) {
        const int boardSize = game.m_level.m_boardSize;
        // The callback counts moves across the games and, if asked to, checks the board; returning
        // false tells the player to give up.
        const CGreedyGame result = PlayGreedyGame(game, options.maxPieces, [&](const CGreedyGame& sofar) {
            ++totalMoves;
            if (options.checkInvariants && !BoardIsSound(game, boardSize)) {
                err << "invariant broken in game " << g + 1 << " after piece " << sofar.pieces << '\n';
                return false;
            }
            return true;
        });
        // An aborted game ends the whole run, without a line for it and without the summary.
        if (result.aborted)
            return false;
        out << "game " << g + 1 << " score " << result.score << " pieces " << result.pieces
            << (result.stopped ? " (stopped)" : "") << '\n';
        results.push_back(result);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<int> scores;
    double sum = 0;
    for (const CGreedyGame& r : results) {
        scores.push_back(r.score);
        sum += r.score;
    }
    std::sort(scores.begin(), scores.end());
    double median = 0;
    if (!scores.empty()) {
        std::size_t mid = scores.size() / 2;
        // For an even count the two middle scores are averaged: 10, 15, 20 and 40 give 17.5, and
        // dividing by 2.0 keeps the half.
        median = scores.size() % 2 ? scores[mid] : (scores[mid - 1] + scores[mid]) / 2.0;
    }
    // With no games, or no measurable time, the figures are printed as 0 instead of dividing by
    // zero.
    out << "games " << results.size() << " mean " << (results.empty() ? 0 : sum / results.size())
        << " median " << median << " best " << (scores.empty() ? 0 : scores.back()) << " pieces "
        << totalMoves << " games/s " << (seconds > 0 ? results.size() / seconds : 0) << " moves/s "
        << (seconds > 0 ? totalMoves / seconds : 0) << '\n';
    return true;
}

} // namespace zantrel::sim
