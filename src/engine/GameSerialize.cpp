// The saved-game body of CGame: level, board image, queue (held piece first), score.

#include "Archive.h"
#include "Game.h"

namespace zantrel {

namespace {

// A dealt piece: at least one cell, cells within the 5 x 5 reach of a shape,
// colours 0 to 9. Taking a piece without cells would hold nothing in kModeHolding.
bool IsPlayablePiece(const CPiece& piece)
{
    if (piece.IsEmpty())
        return false;
    for (const CPieceCell& cell : piece.m_cells) {
        if (cell.m_x < -2 || cell.m_x > 2 || cell.m_y < -2 || cell.m_y > 2)
            return false;
        if (cell.m_colour < 0 || cell.m_colour > 9)
            return false;
    }
    return true;
}

} // namespace

void CGame::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        m_level.Serialize(archive);
        m_board.Serialize(archive);
        const bool holding = m_mode == kModeHolding;
        archive.WriteInt32(GetQueueLength() + (holding ? 1 : 0));
        if (holding)
            m_held.Serialize(archive);
        for (CPiece& piece : m_queue)
            piece.Serialize(archive);
        archive.WriteInt32(m_score);
        return;
    }

    CLevel level;
    level.Serialize(archive);
    // The board, the queue and the score were dealt under these rules: a saved
    // game whose rules the game cannot play is not taken (and so kept whole).
    if (!level.HasValidRules())
        throw CArchiveError("level rules out of range");
    CBoard board;
    board.Serialize(archive);
    const std::int32_t count = archive.ReadInt32();
    if (count < 0)
        throw CArchiveError("negative queue length");
    std::deque<CPiece> queue;
    for (std::int32_t i = 0; i < count; ++i) {
        CPiece piece;
        piece.Serialize(archive);
        if (!IsPlayablePiece(piece))
            throw CArchiveError("piece out of range");
        queue.push_back(std::move(piece));
    }
    const std::int32_t score = archive.ReadInt32();

    m_level = level;
    m_mode = kModeChoosing;
    m_board = board;
    m_queue = std::move(queue);
    m_held.Clear();
    m_score = score;
    m_undoBoard = m_board;
    m_undoPiece.Clear();
    m_undoScore = m_score;
    m_undoAvailable = false;
    m_preClearBoard = m_board;
    m_cleared.clear();
}

} // namespace zantrel
