#pragma once

#include <string>
#include <vector>

#include "engine/GameInterfaces.h"

namespace zantrel::fakes {

// A board view without pixels. It knows only the board's size as the game laid
// it out, so that the simulator can tell a cell a click could hit from one off
// the board.
class CFakeBoardView : public IBoardView {
  public:
    bool HasCell(long long column, long long row) const
    {
        return column >= 0 && row >= 0 && column < m_width && row < m_height;
    }
    void SetPointer(int, int) override {}
    void RedrawHeldPiece() override {}
    void RedrawBoard() override {}
    void StartFade(bool) override {}
    void StartNewPieceAnimation(bool) override {}
    void SetBoardSize(int width, int height, int) override
    {
        m_width = width;
        m_height = height;
    }
    void RedrawAll() override {}

  private:
    int m_width = 0;
    int m_height = 0;
};

class CFakeScoreDisplay : public IScoreDisplay {
  public:
    void SetTarget(int score) override { m_target = score; }
    void ShowNow(int score) override { m_target = m_shown = score; }
    void SkipToTarget() override { m_shown = m_target; }
    void SetFormat(int, bool) override {}
    void SetRate(int, int) override {}

    int m_target = 0;
    int m_shown = 0;
};

class CFakeUndoControl : public IUndoControl {
  public:
    void EnableUndo(bool on) override { m_enabled = on; }
    bool m_enabled = false;
};

// Types the next name given to it into the new row, then Enter twice.
class CFakeHighScoreDialog : public IHighScoreDialog {
  public:
    CHighScoreTable Run(const CHighScoreTable& table, int newEntry) override;
    void SetNextName(std::string name) { m_nextName = std::move(name); }
    int m_shownCount = 0;

  private:
    std::string m_nextName;
};

class CFakeGameOverDialog : public IGameOverDialog {
  public:
    void Run() override { ++m_shownCount; }
    int m_shownCount = 0;
};

// Records every sound the game starts.
class CSoundRecorder : public ISoundPlayer {
  public:
    struct Played {
        SoundId id;
        bool noStop;
    };
    void Play(SoundId sound, bool noStop) override { m_played.push_back({sound, noStop}); }
    std::vector<Played> m_played;
};

} // namespace zantrel::fakes
