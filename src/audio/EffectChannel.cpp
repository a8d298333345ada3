/*
 * Converts each sound to the mixer's format when it is loaded and keeps it in memory, so that
 * playing only looks up the id, opens the device and starts the chunk. Loading works with the
 * device closed, and the channel is halted or queried only while CAudioSystem reports it open.
 * Each stored sound owns the samples its chunk points to, so it must be off the channel before it
 * is freed.
 */
#include "EffectChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>
#include <vector>

#include "AudioSystem.h"

namespace zantrel {

namespace {

// A WAVE file's samples in the mixer's format; empty when it is no sound SDL can read.
std::vector<std::uint8_t> ConvertWave(std::span<const std::uint8_t> wave)
{
    SDL_AudioSpec recorded;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &recorded, &data,
                       &length) == nullptr)
        return {};
    SDL_AudioCVT conversion;
    const int needed = SDL_BuildAudioCVT(&conversion, recorded.format, recorded.channels, recorded.freq,
                                         AUDIO_S16SYS, CAudioSystem::kChannels, CAudioSystem::kFrequency);
    std::vector<std::uint8_t> samples;
    if (needed >= 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate result:
        // 1000 bytes with a len_mult of 4 take 4000. Afterwards it is cut to the length really
        // produced.
        samples.resize(static_cast<std::size_t>(length) *
                       static_cast<std::size_t>(needed ? conversion.len_mult : 1));
        std::memcpy(samples.data(), data, length);
        conversion.buf = samples.data();
        conversion.len = static_cast<int>(length);
        if (needed == 0)
            samples.resize(length);
        else if (SDL_ConvertAudio(&conversion) == 0)
            samples.resize(static_cast<std::size_t>(conversion.len_cvt));
        else
            samples.clear();
    }
    SDL_FreeWAV(data);
    return samples;
}

} // namespace

struct CEffectChannel::CSound {
    std::vector<std::uint8_t> samples;
    Mix_Chunk chunk{};
};

CEffectChannel::CEffectChannel() = default;

CEffectChannel::~CEffectChannel()
{
    // Runs before m_sounds is destroyed, so the mixer has let go of the samples by then.
    if (CAudioSystem::IsOpen())
        Mix_HaltChannel(kChannel);
}

bool CEffectChannel::Load(int soundId, std::span<const std::uint8_t> wave)
{
    if (wave.empty())
        return false;
    std::vector<std::uint8_t> samples = ConvertWave(wave);
    if (samples.empty())
        return false;
    // Storing under a known id frees the old samples, which the mixer may be reading. The halt
    // cuts off whatever plays, even another id.
    if (m_sounds.contains(soundId) && CAudioSystem::IsOpen())
        Mix_HaltChannel(kChannel);
    auto sound = std::make_unique<CSound>();
    sound->samples = std::move(samples);
    // The samples stay ours: the mixer only reads them while the chunk plays.
    sound->chunk = {.allocated = 0,
                    .abuf = sound->samples.data(),
                    .alen = static_cast<Uint32>(sound->samples.size()),
                    .volume = MIX_MAX_VOLUME};
    m_sounds[soundId] = std::move(sound);
    return true;
}

void CEffectChannel::Play(int soundId)
{
    auto found = m_sounds.find(soundId);
    // The id is checked first, so an unknown one does not open the device.
    if (found != m_sounds.end() && CAudioSystem::Open())
        Mix_PlayChannel(kChannel, &found->second->chunk, 0);
}

bool CEffectChannel::IsPlaying() const
{
    return CAudioSystem::IsOpen() && Mix_Playing(kChannel) != 0;
}

} // namespace zantrel
