/*
 * Gives the audio tests a device whose output can be measured. CDiskAudio points SDL at its disk
 * driver through environment variables, which SDL reads on opening, so it closes audio first and
 * reopens it after setting them. Finish closes the device to complete the file, then scans it for
 * the loudest sample.
 */
#include "AudioTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "audio/AudioSystem.h"
#include "support/TemporaryFolder.h"

namespace zantrel::test {

CDiskAudio::CDiskAudio(int bufferDelayMs)
{
    m_folder = MakeTemporaryFolder("zantrel-disk-audio");
    CAudioSystem::Close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (m_folder / "out.raw").c_str(), 1);
    // A delay set by an earlier instance would otherwise still apply.
    if (bufferDelayMs > 0)
        setenv("SDL_DISKAUDIODELAY", std::to_string(bufferDelayMs).c_str(), 1);
    else
        unsetenv("SDL_DISKAUDIODELAY");
    if (!CAudioSystem::Open() || CAudioSystem::DriverName() != "disk")
        throw std::runtime_error("the disk audio driver does not open");
}

CDiskAudio::~CDiskAudio()
{
    // After Finish the device is closed already.
    if (!m_finished)
        CAudioSystem::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIODELAY");
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

int CDiskAudio::Finish()
{
    CAudioSystem::Close();
    m_finished = true;
    const std::vector<std::uint8_t> bytes = ReadBytes(m_folder / "out.raw");
    int loudest = 0;
    // Samples are read low byte first: 0x00 0x80 gives -32768, whose magnitude fits only because
    // it is widened to int. A missing file yields 0.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path SongsFolder()
{
    return std::filesystem::path(ZANTREL_SOURCE_DIR) / "data" / "songs";
}

std::filesystem::path EffectsFolder()
{
    return std::filesystem::path(ZANTREL_SOURCE_DIR) / "resources" / "sounds";
}

} // namespace zantrel::test
