#pragma once

#include <map>
#include <memory>
#include <vector>

#include "AudioModule.h"

namespace zantrel {

// The effect channel as the game holds it before the audio module is loaded:
// it keeps the recordings and hands them to the module's channel at the first
// sound, so that a game that makes no sound never loads the module. A sound
// that the module cannot read is dropped then, and plays nothing; without the
// module nothing plays at all.
class CModuleEffectChannel : public IEffectChannel {
  public:
    // False only for no bytes at all: what they hold is checked when the
    // module takes them.
    bool Load(int soundId, std::span<const std::uint8_t> wave) override;
    bool Has(int soundId) const override;
    void Play(int soundId) override;
    bool IsPlaying() const override;

  private:
    bool Attach();

    std::map<int, std::vector<std::uint8_t>> m_waves; // until the module takes them
    std::unique_ptr<IEffectChannel> m_channel;
    bool m_unavailable = false; // no module: nothing is kept and nothing plays
};

} // namespace zantrel
