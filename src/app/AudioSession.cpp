/*
 * Closes the audio module after a stretch of silence. Each use the loader reports zeroes a count
 * and keeps a timer running; idle ticks in a row raise the count until the module is closed in the
 * background.
 */
#include "AudioSession.h"

#include <QTimerEvent>

#include "audio/AudioModuleLoader.h"

namespace zantrel {

CAudioSession::CAudioSession()
{
    CAudioModuleLoader::SetUseWatcher([this]() { OnUse(); });
}

CAudioSession::~CAudioSession()
{
    // The watcher holds this object's pointer, so it is removed first.
    CAudioModuleLoader::SetUseWatcher(nullptr);
    if (IAudioModule* audio = CAudioModuleLoader::IfLoaded())
        audio->Close();
}

void CAudioSession::OnUse()
{
    m_quietTicks = 0;
    // A running timer is left alone, so frequent uses don't keep postponing its tick.
    if (!m_silenceTimer.isActive())
        m_silenceTimer.start(kSilenceTickMs, this);
}

void CAudioSession::OnSilenceTick()
{
    IAudioModule* audio = CAudioModuleLoader::IfLoaded();
    if (audio == nullptr || !audio->IsOpen()) {
        m_silenceTimer.stop();
        return;
    }
    if (!audio->IsIdle()) {
        m_quietTicks = 0;
        return;
    }
    if (++m_quietTicks < kQuietTicksToClose)
        return;
    m_silenceTimer.stop();
    m_quietTicks = 0;
    audio->CloseInBackground();
}

void CAudioSession::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_silenceTimer.timerId())
        OnSilenceTick();
    else
        QObject::timerEvent(event);
}

} // namespace zantrel
