#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zantrel::test {

// Audio open on SDL's "disk" driver, writing what would be heard to a file in
// a folder of its own; closed (and the file complete) when Finish is called.
// The driver waits a buffer's time after each buffer, or bufferDelayMs when
// given: an audio clock slower or faster than the wall clock.
class CDiskAudio {
  public:
    explicit CDiskAudio(int bufferDelayMs = 0);
    ~CDiskAudio();
    CDiskAudio(const CDiskAudio&) = delete;
    CDiskAudio& operator=(const CDiskAudio&) = delete;

    // Closes audio and returns the largest sample magnitude written (16-bit
    // samples). Whatever plays on it must have ended first.
    int Finish();

    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    std::filesystem::path m_folder;
    bool m_finished = false;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// The checked-in folder of songs and of sound effects.
std::filesystem::path SongsFolder();
std::filesystem::path EffectsFolder();

} // namespace zantrel::test
