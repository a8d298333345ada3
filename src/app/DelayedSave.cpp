/*
 * Puts a save callback behind one timer: NoteChange and SaveSoon arm it, and OnTick runs the
 * callback or, under a modal dialog, leaves a flag that makes OnDialogEnded arm it again.
 */
#include "DelayedSave.h"

#include <QApplication>
#include <QTimerEvent>
#include <utility>

namespace zantrel {

CDelayedSave::CDelayedSave(std::function<void()> save, QObject* parent)
    : QObject(parent), m_save(std::move(save))
{
}

void CDelayedSave::NoteChange()
{
    // A precise timer: a coarse one may come 5 % late.
    if (!m_timer.isActive())
        m_timer.start(kDelayMs, Qt::PreciseTimer, this);
}

void CDelayedSave::SaveSoon()
{
    // Cleared only when a save goes ahead, so a tick held back by a dialog is followed by an
    // immediate one, not by another 30 seconds.
    m_soon = true;
    m_timer.start(0, Qt::PreciseTimer, this);
}

void CDelayedSave::OnTick()
{
    m_timer.stop();
    if (QApplication::activeModalWidget()) {
        m_waitingForDialog = true;
        return;
    }
    m_soon = false;
    m_save();
}

void CDelayedSave::OnDialogEnded()
{
    if (!m_waitingForDialog)
        return;
    m_waitingForDialog = false;
    if (m_soon)
        SaveSoon();
    else
        NoteChange();
}

void CDelayedSave::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        OnTick();
    else
        QObject::timerEvent(event);
}

} // namespace zantrel
