#include "EffectChannel.h"

#include <SDL_mixer.h>

#include "AudioSystem.h"

namespace zantrel {

CEffectChannel::~CEffectChannel()
{
    if (CAudioSystem::IsOpen())
        Mix_HaltChannel(kChannel);
    for (auto& [id, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
}

bool CEffectChannel::Load(int soundId, std::span<const std::uint8_t> wave)
{
    if (!CAudioSystem::IsOpen() || wave.empty())
        return false;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (chunk == nullptr)
        return false;
    if (auto old = m_chunks.find(soundId); old != m_chunks.end()) {
        Mix_HaltChannel(kChannel);
        Mix_FreeChunk(old->second);
    }
    m_chunks[soundId] = chunk;
    return true;
}

void CEffectChannel::Play(int soundId)
{
    auto found = m_chunks.find(soundId);
    if (found != m_chunks.end())
        Mix_PlayChannel(kChannel, found->second, 0);
}

bool CEffectChannel::IsPlaying() const
{
    return CAudioSystem::IsOpen() && Mix_Playing(kChannel) != 0;
}

} // namespace zantrel
