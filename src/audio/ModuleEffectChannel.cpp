/*
 * Stores recordings by sound id until the first Play of a known one, when Attach makes the
 * module's channel and moves them over; from then on calls go to that channel.
 */
#include "ModuleEffectChannel.h"

#include "AudioModuleLoader.h"

namespace zantrel {

bool CModuleEffectChannel::Load(int soundId, std::span<const std::uint8_t> wave)
{
    if (m_channel)
        return m_channel->Load(soundId, wave);
    if (wave.empty() || m_unavailable)
        return false;
    m_waves[soundId].assign(wave.begin(), wave.end());
    return true;
}

bool CModuleEffectChannel::Has(int soundId) const
{
    return m_channel ? m_channel->Has(soundId) : m_waves.contains(soundId);
}

void CModuleEffectChannel::Play(int soundId)
{
    // Has comes first, so an unknown id does not load the module.
    if (Has(soundId) && Attach())
        m_channel->Play(soundId);
}

bool CModuleEffectChannel::IsPlaying() const
{
    return m_channel && m_channel->IsPlaying();
}

bool CModuleEffectChannel::Attach()
{
    if (m_channel)
        return true;
    IAudioModule* module = CAudioModuleLoader::Get();
    if (module == nullptr) {
        // From here Load refuses everything, so Has stays false and Play never asks for the module
        // again.
        m_unavailable = true;
        m_waves.clear();
        return false;
    }
    m_channel = module->MakeEffectChannel();
    for (const auto& [soundId, wave] : m_waves)
        m_channel->Load(soundId, wave);
    m_waves.clear();
    return true;
}

} // namespace zantrel
