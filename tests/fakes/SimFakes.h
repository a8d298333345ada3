#pragma once

#include <string>
#include <vector>

#include "engine/GameInterfaces.h"
#include "autoplay/HeadlessBoardView.h"

namespace zantrel::fakes {

// The simulator clicks through the player's board view without pixels.
using CFakeBoardView = CHeadlessBoardView;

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
