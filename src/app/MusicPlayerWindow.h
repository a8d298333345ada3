#pragma once

#include <QBasicTimer>
#include <QWidget>

#include "engine/Random.h"
#include "music/MusicPlayer.h"
#include "music/SongFolder.h"
#include "audio/ModuleMidiSynthesizer.h"

namespace zantrel {

// The music player's hidden window: 16 x 8 pixels at the parent's corner,
// never shown. It gives the player its one-second timer, the file dialog of
// "Set Music Folder", the message box about a song that cannot be played, the
// folder on disk and the synthesizer, whose loaded songs it hands back to the
// player's thread.
class CMusicPlayerWindow : public QWidget, private IMusicPlayerHost {
    Q_OBJECT

  public:
    static constexpr int kWindowId = 12345;

    explicit CMusicPlayerWindow(QWidget* parent);
    ~CMusicPlayerWindow() override;

    CMusicPlayer& Player() { return m_player; }
    IMidiSynthesizer& Device() { return m_device; }
    bool IsTimerRunning() const { return m_timer.isActive(); }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    void StartTimer(int timerId, int periodMs) override;
    void StopTimer(int timerId) override;
    std::string ChooseSongFile(const std::string& startFolder) override;
    void ReportUnplayableSong(const std::string& path) override;

    CSongFolder m_folders;
    CModuleMidiSynthesizer m_device;
    // Songs are picked from a sequence of their own, so that a song ending
    // mid-game never changes the pieces a game is dealt: a recording's seed
    // and inputs give its game again.
    CRandom m_songRandom;
    CMusicPlayer m_player;
    QBasicTimer m_timer;
};

} // namespace zantrel
