// Undo, new game, game over, high scores and the display options of CGame.

#include "Game.h"

namespace zantrel {

// Tops the queue up to kQueueLength; a queue already that long or longer gets nothing. Each piece
// advances m_random, so the same state and the same rules give the same pieces.
void CGame::RefillQueue()
{
    for (int n = kQueueLength - GetQueueLength(); n > 0; --n) {
        // With m_extraEvil set, 3500 points add (3500 / 1000) * 2 = 6. In a one-colour level with
        // 5 and a two-colour share of 50, the value passed on is -55; the minus sign selects the
        // other bank.
        int evil = m_level.m_evilPercent;
        if (m_level.m_extraEvil)
            evil += (m_score / 1000) * 2;
        // One colour: the two-colour share goes to the one-colour 'Evil' bank.
        if (m_level.m_colourCount <= 1)
            evil = -(evil + m_level.m_twoColourPercent);
        // The shape is drawn before its colours, both from m_random; swapping the two would change
        // the pieces a given seed deals.
        CPiece piece = m_catalogue->DrawShape(m_level.m_shapeSet, m_level.m_twoColourPercent, evil, m_random);
        CShapeCatalogue::ColourPiece(piece, m_level.m_colourCount, m_random);
        m_queue.push_back(std::move(piece));
    }
}

// The move is recorded only past the check, so an undo that does nothing never reaches the
// recorder.
void CGame::Undo()
{
    if (!m_undoAvailable)
        return;
    Record(EReplayMove::Undo);
    TakeBackLastMove();
}

// Takes back either the pick-up of the held piece or the last drop, as m_mode tells. The pieces
// behind the returned one stay as they are, so nothing is drawn from m_random here.
void CGame::TakeBackLastMove()
{
    PlaySound(kSoundUndo);
    // Picking up left the board and the score alone, so only the piece goes back to the front.
    if (m_mode == kModeHolding) {
        CPiece back;
        back.CopyFrom(m_held);
        m_queue.push_front(std::move(back));
        m_held.Clear();
        m_mode = kModeChoosing;
    } else {
        m_board = m_undoBoard;
        CPiece back;
        back.CopyFrom(m_undoPiece);
        m_queue.push_front(std::move(back));
        m_score = m_undoScore;
        if (m_scoreDisplay)
            m_scoreDisplay->ShowNow(m_score);
        if (m_view) {
            m_view->StartFade(false);
            m_view->RedrawBoard();
        }
    }
    if (m_view)
        m_view->StartNewPieceAnimation(false);
    // There is one saved state only, so a second undo in a row is refused.
    m_undoAvailable = false;
    EnableUndo(false);
}

// With reset, deals a fresh game; without it, only brings the displays into step with the game as
// it stands.
void CGame::NewGame(bool reset)
{
    if (reset) {
        // Seeding comes before the recorder reads the state, and both come before RefillQueue
        // draws, so the recorded state is the one the first piece is dealt from.
        if (m_dealingSeed)
            m_random.Seed(*m_dealingSeed);
        // Told while the game before still holds its score.
        if (m_recorder)
            m_recorder->OnNewGame(m_level, m_random.State());
        m_board.Reset(m_level.m_boardSize, m_level.m_boardSize);
        m_held.Clear();
        m_queue.clear();
        m_mode = kModeChoosing;
        m_score = 0;
        RefillQueue();
        m_undoBoard = m_board;
        m_undoPiece.CopyFrom(m_held);
        m_undoScore = m_score;
        m_undoAvailable = false;
    }
    if (m_view)
        m_view->SetBoardSize(m_level.m_boardSize, m_level.m_boardSize, kQueueSlots);
    if (m_scoreDisplay) {
        m_scoreDisplay->SetFormat(4, true);
        m_scoreDisplay->SetRate(m_scoreAnimation ? 20 : 1, 100);
        m_scoreDisplay->ShowNow(m_score);
    }
    EnableUndo(m_undoAvailable);
    if (m_view)
        m_view->RedrawAll();
}

// The game-over dialog appears only when the score missed the table. OfferScore must run before
// NewGame, which sets m_score to 0.
void CGame::RunGameOver()
{
    if (!OfferScore() && m_gameOverDialog)
        m_gameOverDialog->Run();
    NewGame(true);
}

void CGame::Record(EReplayMove move, int column, int row)
{
    if (m_recorder)
        m_recorder->OnMove(move, column, row);
}

bool CGame::EnterHighScore()
{
    // Only New offers the score of a game still going: it is the player's end of it.
    Record(EReplayMove::NewGame);
    return OfferScore();
}

// Returns whether the score entered the table. A score of 0 never beats an all-zero table, so it
// is turned down.
bool CGame::OfferScore()
{
    CHighScoreTable table = m_level.GetHighScores();
    int entry = InsertScore(m_score, table.names, table.scores);
    if (entry < 0) {
        PlaySound(kSoundNoHighScore);
        return false;
    }
    // The scores go into the level before the dialog runs, the names only with the table it
    // returns. With no dialog, the new entry keeps its empty name.
    m_level.m_scores = table.scores;
    PlaySound(kSoundHighScore);
    if (m_highScoreDialog)
        table = m_highScoreDialog->Run(table, entry);
    m_level.SetHighScores(table);
    // The table is read back from the level, so the recorder sees names as stored, cut to 39
    // bytes.
    if (m_recorder)
        m_recorder->OnHighScore(m_score, entry, m_level.GetHighScores());
    return true;
}

void CGame::ShowHighScores()
{
    CHighScoreTable table = m_level.GetHighScores();
    if (m_highScoreDialog)
        table = m_highScoreDialog->Run(table, -1);
    m_level.SetHighScores(table);
}

// The flag is kept even without a display, since NewGame reads it when it sets the rate.
void CGame::SetScoreAnimation(bool on)
{
    m_scoreAnimation = on;
    if (!m_scoreDisplay)
        return;
    if (!on)
        m_scoreDisplay->SkipToTarget();
    m_scoreDisplay->SetRate(on ? 20 : 1, 100);
}

void CGame::SetFadingSectors(bool on)
{
    m_fadingSectors = on;
    if (!on && m_view)
        m_view->StartFade(false);
}

void CGame::SetAnimateNewPieces(bool on)
{
    m_animateNewPieces = on;
    if (!on && m_view)
        m_view->StartNewPieceAnimation(false);
}

} // namespace zantrel
