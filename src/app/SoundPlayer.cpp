#include "SoundPlayer.h"

#include <QFile>
#include <span>

namespace zantrel {

namespace {

constexpr SoundId kGameSounds[] = {kSoundHighScore, kSoundTake,   kSoundDrop, kSoundNoHighScore,
                                   kSoundUndo,      kSoundRotate, kSoundClear};

} // namespace

const char* CSoundPlayer::ResourcePath(SoundId sound)
{
    switch (sound) {
    case kSoundHighScore: return ":/sounds/high-score.wav";
    case kSoundTake: return ":/sounds/take.wav";
    case kSoundDrop: return ":/sounds/drop.wav";
    case kSoundNoHighScore: return ":/sounds/no-high-score.wav";
    case kSoundUndo: return ":/sounds/undo.wav";
    case kSoundRotate: return ":/sounds/rotate.wav";
    case kSoundClear: return ":/sounds/clear.wav";
    }
    return "";
}

CSoundPlayer::CSoundPlayer(IEffectChannel& channel) : m_channel(channel)
{
    for (SoundId sound : kGameSounds) {
        QFile file(QString::fromLatin1(ResourcePath(sound)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        m_channel.Load(sound, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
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
