#pragma once

#include <QBasicTimer>
#include <QEventLoop>
#include <QObject>
#include <QPoint>

#include "dialogs/WatchHighScoresDialog.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/Replay.h"

namespace zantrel {

class CBoardView;
class CScoreDisplay;

// Plays a recording in the board view, in place of the game in progress,
// which is put aside untouched and given back the view when the playback
// ends: at the recording's end, or at Escape. While it plays, the window takes
// no other input; at a step-by-step pace Space (or Return, or Right) plays the
// next input. Sounds play as in a game when the game in progress has Sound On.
class CReplayPlayback : public QObject {
    Q_OBJECT

  public:
    // How long the last board stays after the game's end.
    static constexpr int kEndPauseMs = 1500;
    static constexpr int kFastFactor = 4;

    CReplayPlayback(const CReplay& replay, EReplayPace pace, CGame& inProgress, CBoardView& view,
                    CScoreDisplay& display, ISoundPlayer* sound, QWidget& window);
    ~CReplayPlayback() override;

    // Plays until the end or Escape, running the events meanwhile.
    void Run();
    // Ends the playback at once and gives the view back.
    void Stop();

    const CGame& PlaybackGame() const { return m_game; }
    // How many of the recording's inputs have been played.
    std::size_t Played() const { return m_next; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    void PlayNext();
    void ScheduleNext();
    // Shows the held piece over the cell of the coming drop.
    void PointAtDropCell(const CReplayInput& input);
    bool IsInWindow(QObject* object) const;

    const CReplay m_replay;
    const EReplayPace m_pace;
    CGame& m_inProgress;
    CBoardView& m_view;
    CScoreDisplay& m_display;
    QWidget& m_window;
    CRandom m_random; // the recording's own: the game in progress deals on
    CGame m_game{m_random};
    QPoint m_savedPointer;
    QString m_savedCaption;
    std::size_t m_next = 0;
    bool m_running = false;
    bool m_ending = false;  // the game is over; the last board is shown a while
    bool m_pointed = false; // the coming drop's cell is shown
    QBasicTimer m_timer;
    QEventLoop m_loop;
};

} // namespace zantrel
