#pragma once

#include <QString>

#include "audio/EffectChannel.h"
#include "engine/GameInterfaces.h"

namespace zantrel {

// The game's sound effects: the sounds of kSounds built into the executable, loaded
// once onto the effect channel. One plays at a time: a sound that may cut off
// replaces the one playing, a no-stop sound is skipped while another plays, and
// a sound that could not be loaded plays nothing at all.
class CSoundPlayer : public ISoundPlayer {
  public:
    explicit CSoundPlayer(IEffectChannel& channel);

    void Play(SoundId sound, bool noStop) override;

    // The resource holding a sound's recording; empty for a sound with no row.
    static QString ResourcePath(SoundId sound);

  private:
    IEffectChannel& m_channel;
};

} // namespace zantrel
