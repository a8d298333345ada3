#pragma once

#include <map>
#include <memory>

#include "AudioModule.h"

namespace zantrel {

// The effect channel on SDL2_mixer's channel 0. Sounds are converted to the
// mixer's one format when loaded, without the device, so that loading costs
// the start nothing of the audio and starting one costs nothing; playing opens
// the device when it is closed.
class CEffectChannel : public IEffectChannel {
  public:
    static constexpr int kChannel = 0;

    CEffectChannel();
    CEffectChannel(const CEffectChannel&) = delete;
    CEffectChannel& operator=(const CEffectChannel&) = delete;
    ~CEffectChannel() override;

    bool Load(int soundId, std::span<const std::uint8_t> wave) override;
    bool Has(int soundId) const override { return m_sounds.contains(soundId); }
    void Play(int soundId) override;
    bool IsPlaying() const override;

  private:
    struct CSound; // the samples in the mixer's format and the mixer's view of them

    std::map<int, std::unique_ptr<CSound>> m_sounds;
};

} // namespace zantrel
