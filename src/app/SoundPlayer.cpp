/*
 * Recordings are read from the resources once, in the constructor; after that Play only asks the
 * channel what it holds and whether it is busy.
 */
#include "SoundPlayer.h"

#include <QFile>
#include <span>

namespace zantrel {

QString CSoundPlayer::ResourcePath(SoundId sound)
{
    for (const CSound& row : kSounds)
        if (row.id == sound)
            return QStringLiteral(":/sounds/%1.wav").arg(QLatin1StringView(row.fileStem));
    return {};
}

CSoundPlayer::CSoundPlayer(IEffectChannel& channel) : m_channel(channel)
{
    for (const CSound& row : kSounds) {
        QFile file(ResourcePath(row.id));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // The span points into bytes, which is gone at the end of this pass, so Load has to copy
        // or decode whatever it keeps.
        m_channel.Load(row.id, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
    }
}

void CSoundPlayer::Play(SoundId sound, bool noStop)
{
    if (!m_channel.Has(sound))
        return;
    if (noStop && m_channel.IsPlaying())
        return;
    m_channel.Play(sound);
}

} // namespace zantrel
