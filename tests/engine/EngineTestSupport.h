#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Game.h"
#include "engine/Level.h"
#include "engine/Piece.h"
#include "engine/Random.h"
#include "fakes/SimFakes.h"
#include "support/CraftedGame.h"
#include "support/LevelBuilder.h"

namespace zantrel::test {

// A board drawn as text: one string per row, '.' empty, '0' to '9' a colour.
// All rows have the board's width.
CBoard BoardFromRows(const std::vector<std::string>& rows);
// The same picture back, for readable failure messages.
std::string BoardPicture(const CBoard& board);

CPiece MakePiece(std::initializer_list<CPieceCell> cells, int x = 0, int y = 0);

// The relative cells of a piece as (x, y) pairs, in the piece's order.
std::vector<std::pair<int, int>> RelativeCells(const CPiece& piece);

// Saved games made up by a test (support/CraftedGame.h).
using test::CCraftedGame;
using test::SavedGameBytes;

// Little-endian access to byte images.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value);
void PutUInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);

// A view that also lists the calls the game makes on it.
class CRecordingView : public fakes::CFakeBoardView {
  public:
    void RedrawHeldPiece() override { m_calls.push_back("RedrawHeldPiece"); }
    void RedrawBoard() override { m_calls.push_back("RedrawBoard"); }
    void StartFade(bool on) override { m_calls.push_back(on ? "StartFade 1" : "StartFade 0"); }
    void StartNewPieceAnimation(bool on) override
    {
        m_calls.push_back(on ? "StartNewPieceAnimation 1" : "StartNewPieceAnimation 0");
    }
    void SetBoardSize(int width, int height, int slots) override;
    void RedrawAll() override { m_calls.push_back("RedrawAll"); }

    std::vector<std::string> m_calls;
};

// A score display that also lists the calls the game makes on it.
class CRecordingScoreDisplay : public fakes::CFakeScoreDisplay {
  public:
    void SetTarget(int score) override;
    void ShowNow(int score) override;
    void SkipToTarget() override;
    void SetFormat(int minimumDigits, bool leadingBlanks) override;
    void SetRate(int divisor, int periodMs) override;

    std::vector<std::string> m_calls;
};

// A high-score dialog that remembers what it was shown and returns a chosen table.
class CScriptedHighScoreDialog : public IHighScoreDialog {
  public:
    CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override;

    // The name typed into the new row; empty leaves the row's name empty.
    std::string m_typedName;
    // When set, the dialog returns this table instead (the player cleared it, say).
    bool m_returnReplacement = false;
    CHighScoreTable m_replacement;

    int m_shownCount = 0;
    int m_lastNewEntry = -2;
    CHighScoreTable m_lastShown;
};

// A game with its own generator and every window replaced by a recording fake.
class CGameHarness {
  public:
    explicit CGameHarness(std::uint32_t seed = 1);

    // Puts the content into the game as a saved game read at start-up would.
    void Load(const CCraftedGame& content);

    void Take() { game.TakeFromQueue(); }
    void DropAt(int column, int row) { game.DropHeldPieceAt(column, row); }

    std::vector<int> SoundIds() const;
    std::vector<CPiece> Queue() const;

    CRandom random;
    CRecordingView view;
    CRecordingScoreDisplay display;
    fakes::CFakeUndoControl undo;
    CScriptedHighScoreDialog highScores;
    fakes::CFakeGameOverDialog gameOver;
    fakes::CSoundRecorder sounds;
    CGame game;
};

} // namespace zantrel::test
