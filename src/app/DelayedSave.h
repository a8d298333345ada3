#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>

namespace zantrel {

// Saves the game's files a while after a change, so that a kill or a power
// cut loses at most that while. A change arms one single-shot timer unless it
// is armed already: play that never pauses is still saved, and while nothing
// changes no timer runs. A tick that comes while a modal dialog is open (a
// game over, a high score being entered) saves nothing then: the dialog's
// end arms the timer again, so that only whole moves reach the files.
class CDelayedSave : public QObject {
  public:
    static constexpr int kDelayMs = 30000;

    explicit CDelayedSave(std::function<void()> save, QObject* parent = nullptr);

    void NoteChange();
    // A change the files must hold as soon as no dialog is open: a high-score
    // table, which the level file holds at once, so that a saved game with the
    // table before it never brings old scores back at the next start.
    void SaveSoon();
    bool IsArmed() const { return m_timer.isActive(); }
    // What the timer's tick does.
    void OnTick();
    // A modal dialog has ended.
    void OnDialogEnded();

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    std::function<void()> m_save;
    QBasicTimer m_timer;
    bool m_waitingForDialog = false;
    bool m_soon = false;
};

} // namespace zantrel
