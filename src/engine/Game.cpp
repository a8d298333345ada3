#include "Game.h"

#include <algorithm>
#include <cstdint>

#include "ClearingSearch.h"
#include "GameOptions.h"

namespace zantrel {

CGame::CGame(CRandom& random) : m_random(random), m_catalogue(std::make_unique<CShapeCatalogue>())
{
    m_board.Reset(10, 10);
}

void CGame::AttachViews(IBoardView* view, IScoreDisplay* display)
{
    m_view = view;
    if (m_view)
        m_view->SetBoardSize(m_board.m_width, m_board.m_height, kQueueSlots);
    m_scoreDisplay = display;
}

const CPiece* CGame::GetQueuePiece(int n) const
{
    if (n < 0 || n >= GetQueueLength())
        return nullptr;
    return &m_queue[n];
}

int CGame::GetPrefFlags() const
{
    int flags = 0;
    for (const CGameOption* option : kGameOptions)
        flags |= this->*option->flag ? option->prefBit : 0;
    return flags;
}

void CGame::SetPrefFlags(int flags)
{
    // The flags alone: the views are attached and brought into step later.
    for (const CGameOption* option : kGameOptions)
        this->*option->flag = (flags & option->prefBit) != 0;
}

void CGame::PlaySound(SoundId sound)
{
    if (m_soundOn && m_sound)
        m_sound->Play(sound, !MayCutOff(sound));
}

void CGame::EnableUndo(bool on)
{
    if (m_undoControl)
        m_undoControl->EnableUndo(on);
}

void CGame::TakeFromQueue()
{
    if (m_mode != kModeChoosing)
        return;
    Record(EReplayMove::Take);
    PlaySound(kSoundTake);
    // Only a saved game can leave the queue empty; deal before taking from it.
    if (m_queue.empty())
        RefillQueue();
    m_held.CopyFrom(m_queue.front());
    m_queue.pop_front();
    RefillQueue();
    m_mode = kModeHolding;
    m_undoAvailable = true;
    EnableUndo(true);
    if (m_view)
        m_view->StartNewPieceAnimation(m_animateNewPieces);
    if (!m_board.FitsAnywhere(m_held))
        RunGameOver();
}

void CGame::TurnHeldPiece()
{
    if (m_mode != kModeHolding)
        return;
    Record(EReplayMove::Turn);
    PlaySound(kSoundRotate);
    m_held.Rotate();
    if (m_view)
        m_view->RedrawHeldPiece();
}

void CGame::DropHeldPieceAt(int column, int row)
{
    // The view hands on any cell of the grid it laid out for the level, which
    // may be larger than a board read from a saved game: the piece is tried
    // there all the same (it fits only with every cell on the board). Only a
    // cell no board can have is refused.
    if (m_mode != kModeHolding || column < 0 || row < 0 || column >= CBoard::kMaxSide ||
        row >= CBoard::kMaxSide)
        return;
    m_held.SetPosition(column, row);
    m_undoBoard = m_board;
    if (!m_board.Place(m_held))
        return;
    Record(EReplayMove::Drop, column, row);
    PlaySound(kSoundDrop);
    m_undoPiece.CopyFrom(m_held);
    m_undoScore = m_score;
    m_undoAvailable = true;
    EnableUndo(true);

    m_preClearBoard = m_board;
    m_cleared.clear();
    ClearRegions(m_board, m_level.m_rectWidth, m_level.m_rectHeight,
                 [this](const CCellRect& rect, int regionCells) {
                     m_cleared.push_back(rect);
                     // A saved game may start near the largest score; the score stops there.
                     const std::int64_t score = std::int64_t{m_score} + PointsForClear(rect, regionCells);
                     m_score = static_cast<std::int32_t>(std::min<std::int64_t>(score, INT32_MAX));
                     if (m_scoreDisplay)
                         m_scoreDisplay->SetTarget(m_score);
                 });
    if (!m_cleared.empty()) {
        PlaySound(kSoundClear);
        if (m_view)
            m_view->StartFade(m_fadingSectors);
    } else if (m_view) {
        m_view->RedrawBoard();
    }
    m_mode = kModeChoosing;
    m_held.Clear();
    if (m_view)
        m_view->RedrawHeldPiece();
}

void CGame::PutBackHeldPiece()
{
    if (m_mode != kModeHolding)
        return;
    Record(EReplayMove::PutBack);
    TakeBackLastMove();
}

void CGame::OnBoardMouseMove(int x, int y)
{
    if (m_mode != kModeHolding || !m_view)
        return;
    m_view->SetPointer(x, y);
    m_view->RedrawHeldPiece();
}

int CGame::PointsForClear(const CCellRect& rect, int regionCells) const
{
    const std::int32_t target = m_level.m_rectWidth * m_level.m_rectHeight;
    const std::int32_t area = rect.Area();
    const std::int32_t q = (target / 2 + 20 * area) / target;
    return ((q - area + regionCells) * (m_level.m_evilPercent + 20) + 10) * 5 / 100;
}

} // namespace zantrel
