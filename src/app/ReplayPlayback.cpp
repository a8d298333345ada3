#include "ReplayPlayback.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>

#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel {

namespace {

// How long the held piece is shown over its cell before a drop, at most.
constexpr std::int64_t kPointAheadMs = 400;
// The longest wait between two inputs at the recording's own pace.
constexpr std::int64_t kLongestPauseMs = 3000;

bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TouchBegin: return true;
    default: return false;
    }
}

// Takes the release of the key that stopped a playback, which would otherwise
// reach the game given back (Escape puts a held piece back, Space turns it),
// then goes; it waits a few seconds at most.
class CKeyReleaseSwallower : public QObject {
  public:
    explicit CKeyReleaseSwallower(int key) : QObject(qApp), m_key(key)
    {
        qApp->installEventFilter(this);
        m_expiry.start(kWaitMs, this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyRelease || static_cast<QKeyEvent*>(event)->key() != m_key)
            return false;
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            deleteLater();
        return true;
    }
    void timerEvent(QTimerEvent*) override { deleteLater(); }

  private:
    static constexpr int kWaitMs = 3000;
    int m_key;
    QBasicTimer m_expiry;
};

} // namespace

CReplayPlayback::CReplayPlayback(const CReplay& replay, EReplayPace pace, CGame& inProgress, CBoardView& view,
                                 CScoreDisplay& display, ISoundPlayer* sound, QWidget& window)
    : m_replay(replay), m_pace(pace), m_inProgress(inProgress), m_view(view), m_display(display),
      m_window(window)
{
    m_game.SetPrefFlags(inProgress.GetPrefFlags());
    m_game.AttachSound(sound);
}

CReplayPlayback::~CReplayPlayback()
{
    Stop();
}

void CReplayPlayback::Run()
{
    m_savedPointer = m_view.Pointer();
    m_savedCaption = m_window.windowTitle();
    // The view's animations belong to the game they started in: ended at once.
    m_view.StartFade(false);
    m_view.StartNewPieceAnimation(false);
    m_inProgress.AttachViews(nullptr, nullptr);
    m_view.SetGame(&m_game);
    m_game.AttachViews(&m_view, &m_display);
    StartReplayGame(m_game, m_random, m_replay);
    m_window.setWindowTitle(
        tr("Zantrel! - %1, %2 points: a recording (Escape stops it)")
            .arg(QString::fromLatin1(m_replay.player.data(), static_cast<int>(m_replay.player.size())))
            .arg(m_replay.score));
    m_running = true;
    qApp->installEventFilter(this);
    ScheduleNext();
    if (m_running)
        m_loop.exec();
}

void CReplayPlayback::Stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    qApp->removeEventFilter(this);
    m_view.StartFade(false);
    m_view.StartNewPieceAnimation(false);
    m_game.AttachViews(nullptr, nullptr);
    m_game.AttachSound(nullptr);
    m_view.SetGame(&m_inProgress);
    m_view.SetPointer(m_savedPointer.x(), m_savedPointer.y());
    m_inProgress.AttachViews(&m_view, &m_display);
    // Lays the view and the score out again for the game put aside, and shows
    // it, the piece in the hand included.
    m_inProgress.NewGame(false);
    m_view.RedrawHeldPiece();
    m_window.setWindowTitle(m_savedCaption);
    m_loop.quit();
}

void CReplayPlayback::ScheduleNext()
{
    if (m_ending || m_next >= m_replay.inputs.size()) {
        m_ending = true;
        m_timer.start(kEndPauseMs, this);
        return;
    }
    if (m_pace == EReplayPace::StepByStep)
        return; // the player's key plays it
    const CReplayInput& input = m_replay.inputs[m_next];
    const std::int64_t previous = m_next == 0 ? 0 : m_replay.inputs[m_next - 1].time;
    // A player who stopped to think is not waited for all that time.
    std::int64_t wait = std::min(input.time - previous, kLongestPauseMs);
    if (m_pace == EReplayPace::FourTimes)
        wait /= kFastFactor;
    // The held piece goes over the drop's cell a moment before it lands.
    if (input.move == EReplayMove::Drop && !m_pointed) {
        const std::int64_t ahead = std::min(kPointAheadMs, wait / 2);
        m_timer.start(static_cast<int>(std::clamp<std::int64_t>(wait - ahead, 0, INT32_MAX)), this);
        return;
    }
    const std::int64_t rest = m_pointed ? std::min(kPointAheadMs, wait / 2) : wait;
    m_timer.start(static_cast<int>(std::clamp<std::int64_t>(rest, 0, INT32_MAX)), this);
}

void CReplayPlayback::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    m_timer.stop();
    if (m_ending) {
        Stop();
        return;
    }
    const CReplayInput& input = m_replay.inputs[m_next];
    if (input.move == EReplayMove::Drop && !m_pointed) {
        PointAtDropCell(input);
        ScheduleNext();
        return;
    }
    PlayNext();
}

void CReplayPlayback::PointAtDropCell(const CReplayInput& input)
{
    const QPoint centre = m_view.CellCentre(input.column, input.row);
    m_game.OnBoardMouseMove(centre.x(), centre.y());
    m_pointed = true;
}

void CReplayPlayback::PlayNext()
{
    const CReplayInput& input = m_replay.inputs[m_next++];
    m_pointed = false;
    if (input.move == EReplayMove::Take) {
        // The piece comes up over the board's centre; a take that ends the
        // game leaves the last board in the view.
        const int side = m_game.m_level.m_boardSize;
        const QPoint centre = m_view.CellCentre(side / 2, side / 2);
        m_view.SetPointer(centre.x(), centre.y());
        const CPiece* head = m_game.GetQueuePiece(0);
        if (head && !m_game.GetBoard().FitsAnywhere(*head)) {
            m_game.AttachViews(nullptr, nullptr);
            m_ending = true;
        }
    }
    if (ApplyReplayInput(m_game, input))
        m_ending = true;
    ScheduleNext();
}

bool CReplayPlayback::IsInWindow(QObject* object) const
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget())
        if (widget == &m_window)
            return true;
    return false;
}

bool CReplayPlayback::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_running)
        return false;
    if (watched == &m_window && event->type() == QEvent::Close) {
        // The window may go while a recording plays: the game in progress gets its view back first.
        Stop();
        return false;
    }
    if (!IsInputEvent(event->type()) || !IsInWindow(watched))
        return false;
    // Taken by the window, so that no shortcut of the game put aside fires.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Stop();
            new CKeyReleaseSwallower(key->key());
        } else if (m_pace == EReplayPace::StepByStep && !key->isAutoRepeat() &&
                   (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                    key->key() == Qt::Key_Enter || key->key() == Qt::Key_Right)) {
            if (m_ending) {
                Stop();
                new CKeyReleaseSwallower(key->key());
            } else {
                const CReplayInput& input = m_replay.inputs[m_next];
                // A drop shows its cell first, then lands at the next key.
                if (input.move == EReplayMove::Drop && !m_pointed)
                    PointAtDropCell(input);
                else
                    PlayNext();
            }
        }
    }
    return true;
}

} // namespace zantrel
