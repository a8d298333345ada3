#include "AudioSession.h"

#include <QTimerEvent>

#include "audio/AudioSystem.h"

namespace zantrel {

CAudioSession::CAudioSession()
{
    CAudioSystem::SetUseWatcher([this]() { OnUse(); });
}

CAudioSession::~CAudioSession()
{
    CAudioSystem::SetUseWatcher(nullptr);
    CAudioSystem::Close();
}

void CAudioSession::OnUse()
{
    m_quietTicks = 0;
    if (!m_silenceTimer.isActive())
        m_silenceTimer.start(kSilenceTickMs, this);
}

void CAudioSession::OnSilenceTick()
{
    if (!CAudioSystem::IsOpen()) {
        m_silenceTimer.stop();
        return;
    }
    if (!CAudioSystem::IsIdle()) {
        m_quietTicks = 0;
        return;
    }
    if (++m_quietTicks < kQuietTicksToClose)
        return;
    m_silenceTimer.stop();
    m_quietTicks = 0;
    CAudioSystem::CloseInBackground();
}

void CAudioSession::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_silenceTimer.timerId())
        OnSilenceTick();
    else
        QObject::timerEvent(event);
}

} // namespace zantrel
