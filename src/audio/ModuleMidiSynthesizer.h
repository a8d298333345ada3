#pragma once

#include <chrono>
#include <memory>

#include "AudioModule.h"

namespace zantrel {

// The music player's synthesizer as the game holds it: the audio module's,
// made when the first song opens, so that the module is loaded only when there
// is music. Without the module a song that opens plays silently for its time,
// as it does without the soundfont.
class CModuleMidiSynthesizer : public IMidiSynthesizer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit CModuleMidiSynthesizer(std::filesystem::path soundFont = kGeneralMidiSoundFont,
                                    std::function<void()> notifyLoaded = nullptr);

    bool Open(const std::string& path) override;
    bool Play() override;
    bool IsPlaying() const override;
    bool HasFailed() const override;
    void Close() override;

    void FinishLoading() override;
    void WaitUntilLoaded() override;
    bool IsLoading() const override;
    bool IsAudible() const override;
    double SongSeconds() const override;

  private:
    bool Attach();

    std::filesystem::path m_soundFont;
    std::function<void()> m_notifyLoaded;
    std::unique_ptr<IMidiSynthesizer> m_synthesizer;
    bool m_unavailable = false;

    // The silent song, without the module.
    bool m_open = false;
    double m_seconds = 0.0;
    bool m_started = false;
    Clock::time_point m_startTime;
};

} // namespace zantrel
