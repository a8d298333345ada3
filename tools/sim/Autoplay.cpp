#include "Autoplay.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <vector>

#include "Simulator.h"
#include "engine/ClearingSearch.h"
#include "engine/Random.h"

namespace zantrel::sim {

namespace {

struct CCandidate {
    int turns = 0;
    int x = 0;
    int y = 0;
    int contact = 0; // cheap first rating
    long long rating = 0;
};

// Same-colour neighbours are good (they grow regions), other colours bad, and
// touching the edge or other cells keeps the board compact.
int ContactRating(const CBoard& board, const CPiece& piece)
{
    int rating = 0;
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        for (const auto& step : kSteps) {
            int nx = x + step[0], ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= board.m_width || ny >= board.m_height) {
                rating += 1;
                continue;
            }
            std::int32_t colour = board.CellAt(nx, ny).Get();
            if (colour == piece.GetColour(i))
                rating += 4;
            else if (colour >= 0)
                rating -= 1;
        }
    }
    return rating;
}

// Cells cleared by dropping the piece, found by running the real clearing loop on a copy.
int ClearedCells(CBoard board, const CPiece& piece, const CLevel& level)
{
    if (!board.Place(piece))
        return -1;
    int cleared = 0;
    ClearRegions(board, level.m_rectWidth, level.m_rectHeight,
                 [&cleared](const CCellRect&, int regionCells) { cleared += regionCells; });
    return cleared;
}

std::optional<CCandidate> ChooseMove(const CGame& game)
{
    const CBoard& board = game.GetBoard();
    std::vector<CCandidate> candidates;
    CPiece piece;
    piece.CopyFrom(game.GetHeldPiece());
    for (int turns = 0; turns < 4; ++turns) {
        if (turns > 0)
            piece.Rotate();
        for (int x = 0; x < board.m_width; ++x) {
            for (int y = 0; y < board.m_height; ++y) {
                piece.SetPosition(x, y);
                if (board.FitsAt(piece))
                    candidates.push_back({turns, x, y, ContactRating(board, piece), 0});
            }
        }
    }
    if (candidates.empty())
        return std::nullopt;
    constexpr std::size_t kShortList = 12;
    std::size_t keep = std::min(kShortList, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep),
                      candidates.end(),
                      [](const CCandidate& a, const CCandidate& b) { return a.contact > b.contact; });
    candidates.resize(keep);
    for (CCandidate& candidate : candidates) {
        piece.CopyFrom(game.GetHeldPiece());
        for (int t = 0; t < candidate.turns; ++t)
            piece.Rotate();
        piece.SetPosition(candidate.x, candidate.y);
        candidate.rating = candidate.contact + 10LL * ClearedCells(board, piece, game.m_level);
    }
    return *std::max_element(candidates.begin(), candidates.end(),
                             [](const CCandidate& a, const CCandidate& b) { return a.rating < b.rating; });
}

bool BoardIsSound(const CGame& game, int boardSize)
{
    const CBoard& board = game.GetBoard();
    return board.HasValidLayout() && board.m_width == boardSize && board.m_height == boardSize;
}

} // namespace

bool RunAutoplay(const CAutoplayOptions& options, std::ostream& out, std::ostream& err)
{
    ProgramRandom().Seed(options.seed);
    CSimulator simulator;
    CGame& game = simulator.Game();
    if (options.level)
        game.m_level = *options.level;
    game.m_soundOn = false;

    std::vector<CAutoplayGame> results;
    long long totalMoves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < options.games; ++g) {
        game.NewGame(true);
        CAutoplayGame result;
        const int boardSize = game.m_level.m_boardSize;
        while (true) {
            const int scoreBefore = game.GetScore();
            simulator.ClickSlot(0);
            if (game.GetMode() == kModeChoosing) {
                // The piece fitted nowhere: the game-over sequence has already begun a new game.
                result.score = scoreBefore;
                break;
            }
            std::optional<CCandidate> move = ChooseMove(game);
            if (!move)
                break; // unreachable: a held piece always fits somewhere
            for (int t = 0; t < move->turns; ++t)
                game.OnBoardRightClick();
            simulator.ClickCell(move->x, move->y);
            ++result.pieces;
            ++totalMoves;
            if (options.checkInvariants && !BoardIsSound(game, boardSize)) {
                err << "invariant broken in game " << g + 1 << " after piece " << result.pieces << '\n';
                return false;
            }
            if (result.pieces >= options.maxPieces) {
                result.score = game.GetScore();
                result.stopped = true;
                break;
            }
        }
        out << "game " << g + 1 << " score " << result.score << " pieces " << result.pieces
            << (result.stopped ? " (stopped)" : "") << '\n';
        results.push_back(result);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<int> scores;
    double sum = 0;
    for (const CAutoplayGame& r : results) {
        scores.push_back(r.score);
        sum += r.score;
    }
    std::sort(scores.begin(), scores.end());
    double median = 0;
    if (!scores.empty()) {
        std::size_t mid = scores.size() / 2;
        median = scores.size() % 2 ? scores[mid] : (scores[mid - 1] + scores[mid]) / 2.0;
    }
    out << "games " << results.size() << " mean " << (results.empty() ? 0 : sum / results.size())
        << " median " << median << " best " << (scores.empty() ? 0 : scores.back()) << " pieces "
        << totalMoves << " games/s " << (seconds > 0 ? results.size() / seconds : 0) << " moves/s "
        << (seconds > 0 ? totalMoves / seconds : 0) << '\n';
    return true;
}

} // namespace zantrel::sim
