/*
 * Plays the game by looking one piece ahead. ChooseGreedyMove lists every turn and cell where the
 * held piece fits, rates them cheaply by contact, and tries the real clearing only on the best
 * few. PlayGreedyGame repeats the cycle of taking a piece, choosing, turning and dropping until
 * the game ends, the cap is reached or the caller stops it. The choice works on copies, so only
 * PlayGreedyGame changes the game.
 */
#include "GreedyPlayer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ClearingSearch.h"
#include "engine/Game.h"

namespace zantrel {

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
    // Looks at the board as it is before the drop. A cell in a corner with one neighbour of its
    // colour and one of another rates 1 + 1 + 4 - 1 = 5; a negative colour counts for nothing.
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
    // The board came by value, so the game's own stays as it was. A piece that cannot be placed
    // gives -1, below a drop that clears nothing.
    if (!board.Place(piece))
        return -1;
    int cleared = 0;
    ClearRegions(board, level.m_rectWidth, level.m_rectHeight,
                 [&cleared](const CCellRect&, int regionCells) { cleared += regionCells; });
    return cleared;
}

} // namespace

std::optional<CGreedyMove> ChooseGreedyMove(const CGame& game)
{
    const CBoard& board = game.GetBoard();
    std::vector<CCandidate> candidates;
    CPiece piece;
    piece.CopyFrom(game.GetHeldPiece());
    // The piece keeps its turns from round to round, so one more Rotate each time reaches all four
    // positions.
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
    // Each full rating copies the board and runs the clearing loop, so only the twelve best by
    // contact get one. A drop that clears much but has poor contact can miss the list.
    constexpr std::size_t kShortList = 12;
    std::size_t keep = std::min(kShortList, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep),
                      candidates.end(),
                      [](const CCandidate& a, const CCandidate& b) { return a.contact > b.contact; });
    candidates.resize(keep);
    for (CCandidate& candidate : candidates) {
        // Starts again from the held piece, as the search above left this copy turned and moved.
        piece.CopyFrom(game.GetHeldPiece());
        for (int t = 0; t < candidate.turns; ++t)
            piece.Rotate();
        piece.SetPosition(candidate.x, candidate.y);
        // A cleared cell weighs as much as ten points of contact: contact 3 with 9 cells cleared
        // makes 93 and beats contact 20 with none, which makes 20.
        candidate.rating = candidate.contact + 10LL * ClearedCells(board, piece, game.m_level);
    }
    const CCandidate& best =
        *std::max_element(candidates.begin(), candidates.end(),
                          [](const CCandidate& a, const CCandidate& b) { return a.rating < b.rating; });
    return CGreedyMove{best.turns, best.x, best.y};
}

CGreedyGame PlayGreedyGame(CGame& game, int maxPieces,
                           const std::function<bool(const CGreedyGame&)>& afterMove)
{
    game.NewGame(true);
    CGreedyGame result;
    while (true) {
        // Read before the piece is taken, since taking it may end this game and start another,
        // whose score would be the wrong one.
        const int scoreBefore = game.GetScore();
        game.TakeFromQueue();
        if (game.GetMode() == kModeChoosing) {
            // The piece fitted nowhere: the game-over sequence has already begun a new game.
            result.score = scoreBefore;
            return result;
        }
        std::optional<CGreedyMove> move = ChooseGreedyMove(game);
        if (!move)
            return result; // unreachable: a held piece always fits somewhere
        for (int t = 0; t < move->turns; ++t)
            game.TurnHeldPiece();
        game.DropHeldPieceAt(move->x, move->y);
        ++result.pieces;
        // The score is not filled in yet at this point: the callback sees the count of pieces but
        // a score of zero, and so does the caller of an aborted game.
        if (afterMove && !afterMove(result)) {
            result.aborted = true;
            return result;
        }
        // Tested after the drop, so at least one piece goes down even with a cap of zero.
        if (result.pieces >= maxPieces) {
            result.score = game.GetScore();
            result.stopped = true;
            return result;
        }
    }
}

} // namespace zantrel
