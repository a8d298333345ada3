#pragma once

#include <QBasicTimer>
#include <QObject>

namespace zantrel {

// The audio device over the main window's life. Nothing opens it at the start,
// so that the first paint never waits for SDL; the first sound or song opens
// it, and once nothing has been heard for two ticks of the silence timer in a
// row it closes again (in the background), so that a window at rest runs no
// audio thread. The timer runs only while the device is open.
class CAudioSession : public QObject {
  public:
    static constexpr int kSilenceTickMs = 1500;
    // The quiet ticks in a row that close the device: between 1.5 and 3 s of
    // silence, more than the one-second gap the music player leaves between
    // two songs.
    static constexpr int kQuietTicksToClose = 2;

    CAudioSession();
    ~CAudioSession() override;
    CAudioSession(const CAudioSession&) = delete;
    CAudioSession& operator=(const CAudioSession&) = delete;

    bool IsSilenceTimerArmed() const { return m_silenceTimer.isActive(); }
    // A tick of the silence timer.
    void OnSilenceTick();

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    void OnUse();

    QBasicTimer m_silenceTimer;
    int m_quietTicks = 0;
};

} // namespace zantrel
