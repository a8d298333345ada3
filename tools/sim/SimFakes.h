#pragma once

#include <string>
#include <vector>

#include "engine/GameInterfaces.h"

namespace zantrel::sim {

// A board view without pixels: board cell (x, y) sits at point (10x + 5, 10y + 5)
// of a grid as large as SetBoardSize makes it; queue slot k at (10k + 5, kSlotRowY).
class CFakeBoardView : public IBoardView {
  public:
    static constexpr int kCellPixels = 10;
    static constexpr int kSlotRowY = -1000;
    static constexpr int kNowhereX = -7;
    static constexpr int kNowhereY = -7;

    // Client points for the simulator's clicks.
    std::pair<int, int> PointOfCell(long long x, long long y) const;
    static std::pair<int, int> PointOfSlot(int slot);

    std::pair<int, int> CellFromPoint(int x, int y) const override;
    int QueueSlotFromPoint(int x, int y) const override;
    void SetPointer(int, int) override {}
    void RedrawHeldPiece() override {}
    void RedrawBoard() override {}
    void StartFade(bool) override {}
    void StartNewPieceAnimation(bool) override {}
    void SetBoardSize(int width, int height, int slots) override;
    void RedrawAll() override {}

  private:
    int m_width = 0;
    int m_height = 0;
    int m_slots = 0;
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

} // namespace zantrel::sim
