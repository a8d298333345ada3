/*
 * Plays one MIDI song through a FluidSynth synthesizer and player of its own. Load builds
 * settings, synthesizer, soundfont and player in that order, each needing the one before. After
 * Start, the song moves on only as Render asks for samples, because the player takes its time from
 * them.
 */
#include "SongSynthesizer.h"

#include <fluidsynth.h>

#include "AudioSystem.h"

namespace zantrel {

namespace {

// The level of the mixer's own FluidSynth music at the game's music volume:
// with the default interpolation the samples are the same to the bit.
constexpr double kGain = CAudioSystem::kMusicVolume * 1.2 / 128;

} // namespace

std::unique_ptr<CSongSynthesizer> CSongSynthesizer::Load(std::span<const std::uint8_t> song,
                                                         const std::filesystem::path& soundFont)
{
    std::unique_ptr<CSongSynthesizer> synthesizer(new CSongSynthesizer);
    synthesizer->m_settings = new_fluid_settings();
    // Every early return destroys the half-built object, whose destructor frees just the parts
    // that were made.
    if (synthesizer->m_settings == nullptr)
        return nullptr;
    fluid_settings_t* settings = synthesizer->m_settings;
    fluid_settings_setnum(settings, "synth.sample-rate", CAudioSystem::kFrequency);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    // The player follows the samples rendered, not a timer thread of its own.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    synthesizer->m_synth = new_fluid_synth(settings);
    if (synthesizer->m_synth == nullptr)
        return nullptr;
    // -1 sets the method for all channels.
    fluid_synth_set_interp_method(synthesizer->m_synth, -1, FLUID_INTERP_LINEAR);
    if (fluid_synth_sfload(synthesizer->m_synth, soundFont.c_str(), 1) == FLUID_FAILED)
        return nullptr;
    synthesizer->m_player = new_fluid_player(synthesizer->m_synth);
    if (synthesizer->m_player == nullptr ||
        fluid_player_add_mem(synthesizer->m_player, song.data(), song.size()) != FLUID_OK)
        return nullptr;
    return synthesizer;
}

CSongSynthesizer::~CSongSynthesizer()
{
    // The reverse of the order of making: the player uses the synthesizer, and the synthesizer
    // uses the settings.
    if (m_player != nullptr)
        delete_fluid_player(m_player);
    if (m_synth != nullptr)
        delete_fluid_synth(m_synth);
    if (m_settings != nullptr)
        delete_fluid_settings(m_settings);
}

void CSongSynthesizer::Start()
{
    // One loop means the song plays once. The seek is there because a stopped player would
    // otherwise go on from where it was.
    fluid_player_set_loop(m_player, 1);
    fluid_player_seek(m_player, 0);
    fluid_player_play(m_player);
}

void CSongSynthesizer::Stop()
{
    fluid_player_stop(m_player);
}

bool CSongSynthesizer::IsPlaying() const
{
    return fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING;
}

void CSongSynthesizer::Render(std::int16_t* frames, int count)
{
    // Left samples go to offsets 0, 2, 4 and right ones to 1, 3, 5, so the buffer must hold twice
    // count values: 1024 for 512 frames.
    fluid_synth_write_s16(m_synth, count, frames, 0, 2, frames, 1, 2);
}

} // namespace zantrel
