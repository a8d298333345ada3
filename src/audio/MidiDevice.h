#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "AudioModule.h"

namespace zantrel {

class CSongSynthesizer;

// The music player's synthesizer: FluidSynth with a General MIDI soundfont
// (CSongSynthesizer), heard through the mixer's music.
//
// Opening a song reads and checks the file at once (a file that is not a whole
// Standard MIDI File, or one the synthesizer cannot play, does not open) and
// leaves the synthesizer's part, which loads the large soundfont, to the
// audio's worker thread (CAudioWorker), so that the window never waits for it.
// A song counts as playing from Play until the mixer has handed the device the
// samples of its last event, by the file's own tempo map: the audio's clock,
// not the wall clock, and not the synthesizer's release tail after it, so the
// next song follows on time. While the worker is still loading, the song
// counts as playing already. Without the soundfont, or without a device, it
// plays silently for the same time by the wall clock. A song given to the
// synthesizer holds the audio device open (CAudioHold) until it is closed and
// its load is done.
class CMidiDevice : public IMidiSynthesizer {
  public:
    using Clock = std::chrono::steady_clock;
    static inline const std::filesystem::path kSoundFont = kGeneralMidiSoundFont;

    // notifyLoaded, when given, is called on the worker thread once a song is
    // loaded; it should have FinishLoading run on the thread that owns the device.
    explicit CMidiDevice(std::filesystem::path soundFont = kSoundFont,
                         std::function<void()> notifyLoaded = nullptr);
    CMidiDevice(const CMidiDevice&) = delete;
    CMidiDevice& operator=(const CMidiDevice&) = delete;
    ~CMidiDevice() override;

    bool Open(const std::string& path) override;
    bool Play() override;
    bool IsPlaying() const override;
    bool HasFailed() const override;
    void Close() override;

    void FinishLoading() override;
    void WaitUntilLoaded() override;
    bool IsLoading() const override { return m_loading; }
    bool IsAudible() const override { return m_synthesizer != nullptr; }
    double SongSeconds() const override { return m_seconds; }

  private:
    struct CLoad;

    // The frames the mixer has handed the device since the song started.
    std::uint64_t FramesPlayed() const;

    std::filesystem::path m_soundFont;
    bool m_haveSoundFont = false;
    std::function<void()> m_notifyLoaded;

    bool m_open = false;
    double m_seconds = 0.0;
    std::shared_ptr<CLoad> m_song;             // the open song's file and synthesizer data
    bool m_loading = false;                    // the worker has not handed the song over yet
    CSongSynthesizer* m_synthesizer = nullptr; // the open song's, once loaded; null when silent
    bool m_failed = false;                     // the synthesizer could not load or start the song
    bool m_playWanted = false;
    bool m_started = false;
    Clock::time_point m_startTime;
    std::uint64_t m_startFrame = 0;

    // The worker's last load: of the open song, or of one closed while loading.
    std::future<void> m_lastLoad;
};

} // namespace zantrel
