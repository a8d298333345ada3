#pragma once

#include <QAction>
#include <QPushButton>

#include "app/MainWindow.h"
#include "app/MusicPlayerWindow.h"
#include "dialogs/ColourCombo.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {

// The children of a main window and what it keeps, which its public interface
// keeps to itself.
class CMainWindowControls {
  public:
    explicit CMainWindowControls(CMainWindow& window) : m_window(window) {}

    CBoardView& BoardView() const { return *m_window.m_boardView; }
    CScoreDisplay& ScoreDisplay() const { return *m_window.m_scoreDisplay; }
    // The area below the menu bar: the strip and the board view.
    QWidget& Client() const { return *m_window.m_client; }
    QComboBox& LevelSelector() const { return *m_window.m_levelSelector; }
    QPushButton& UndoButton() const { return *m_window.m_undoButton; }
    // The menu item of a command; null when no menu has it.
    QAction* CommandAction(int commandId) const { return m_window.CommandAction(commandId); }
    const CLevelList& Levels() const { return m_window.m_levels; }
    bool IsMusicOn() const { return m_window.m_musicOn; }
    CMusicPlayerWindow& MusicPlayer() const { return *m_window.m_musicPlayer; }
    // The recording being watched, or null.
    CReplayPlayback* Playback() const { return m_window.m_playback; }
    // The day whose challenge is played, if one is.
    const std::optional<CDate>& ChallengeDate() const { return m_window.m_challengeDate; }
    CDelayedSave& DelayedSave() const { return *m_window.m_delayedSave; }

  private:
    CMainWindow& m_window;
};

inline CMainWindowControls Controls(CMainWindow& window)
{
    return CMainWindowControls(window);
}

} // namespace zantrel::test
