#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace zantrel {

// One song on FluidSynth with a General MIDI soundfont, rendered straight into
// the mixer's buffers (CAudioSystem::PlayMusic). The synthesizer is our own
// rather than the mixer's so that its settings are ours: it reads a sample
// between its points on a straight line instead of a cubic, which takes a
// tenth off the CPU of a song playing, while what is heard differs by 28 to
// 47 dB below the song (the soundfont's chorus and the songs' reverb stay).
//
// Loading reads the whole soundfont: it belongs on the audio's worker thread.
// Rendering belongs to the mixer's thread, starting and stopping to whoever
// holds the mixer's music lock.
class CSongSynthesizer {
  public:
    // Null when the synthesizer cannot be made, the soundfont does not load or
    // the player refuses the bytes.
    static std::unique_ptr<CSongSynthesizer> Load(std::span<const std::uint8_t> song,
                                                  const std::filesystem::path& soundFont);
    ~CSongSynthesizer();
    CSongSynthesizer(const CSongSynthesizer&) = delete;
    CSongSynthesizer& operator=(const CSongSynthesizer&) = delete;

    // From the song's start.
    void Start();
    void Stop();
    // Until the player has passed the song's last event, or given up on a
    // file it cannot read.
    bool IsPlaying() const;
    // Writes frames of interleaved 16-bit stereo.
    void Render(std::int16_t* frames, int count);

  private:
    CSongSynthesizer() = default;

    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
};

} // namespace zantrel
