#include "MidiDevice.h"

#include <SDL_mixer.h>
#include <fstream>
#include <mutex>

#include "AudioSystem.h"
#include "MidiSummary.h"

namespace zantrel {

namespace {

bool ReadWholeFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size <= 0 || static_cast<std::uintmax_t>(size) > limit)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), size));
}

} // namespace

// What a worker hands back. The worker frees the song itself when it was
// closed before the worker finished.
struct CMidiDevice::CLoad {
    std::vector<std::uint8_t> bytes;
    std::mutex mutex;
    bool done = false;      // music is ready to be taken
    bool abandoned = false; // the song was closed first
    bool finished = false;  // the worker has nothing left to do
    Mix_Music* music = nullptr;
};

CMidiDevice::CMidiDevice(std::filesystem::path soundFont, std::function<void()> notifyLoaded)
    : m_soundFont(std::move(soundFont)), m_notifyLoaded(std::move(notifyLoaded))
{
    std::error_code error;
    m_haveSoundFont = std::filesystem::is_regular_file(m_soundFont, error);
    if (m_haveSoundFont)
        Mix_SetSoundFonts(m_soundFont.c_str());
}

CMidiDevice::~CMidiDevice()
{
    Close();
    for (auto& [load, worker] : m_workers)
        worker.join();
}

bool CMidiDevice::Open(const std::string& path)
{
    Close();
    ReapFinishedWorkers();
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, kMaxFileBytes, bytes))
        return false;
    const std::optional<CMidiSummary> summary = SummariseMidi(bytes);
    if (!summary)
        return false;
    m_open = true;
    m_seconds = summary->seconds;
    if (!m_haveSoundFont || !CAudioSystem::IsOpen())
        return true;

    auto load = std::make_shared<CLoad>();
    load->bytes = std::move(bytes);
    m_load = load;
    std::function<void()> notify = m_notifyLoaded;
    m_workers.emplace_back(load, std::thread([load, notify]() {
        Mix_Music* music =
            Mix_LoadMUSType_RW(SDL_RWFromConstMem(load->bytes.data(), static_cast<int>(load->bytes.size())),
                               MUS_MID, 1);
        {
            std::lock_guard lock(load->mutex);
            if (!load->abandoned) {
                load->music = music;
                load->done = true;
                music = nullptr;
            }
        }
        if (music != nullptr)
            Mix_FreeMusic(music);
        else if (notify)
            notify();
        std::lock_guard lock(load->mutex);
        load->finished = true;
    }));
    return true;
}

bool CMidiDevice::Play()
{
    if (!m_open)
        return false;
    m_playWanted = true;
    if (m_load) {
        FinishLoading();
        return true;
    }
    if (m_music != nullptr && Mix_PlayMusic(m_music, 0) != 0) {
        // The synthesizer refused: the song still takes its time, in silence.
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_started = true;
    m_startTime = Clock::now();
    return true;
}

void CMidiDevice::FinishLoading()
{
    if (!m_load)
        return;
    {
        std::lock_guard lock(m_load->mutex);
        if (!m_load->done)
            return;
        m_music = m_load->music;
        m_load->music = nullptr;
    }
    m_load.reset();
    if (m_playWanted)
        Play();
}

void CMidiDevice::WaitUntilLoaded()
{
    if (!m_load)
        return;
    for (auto& [load, worker] : m_workers)
        if (load == m_load && worker.joinable())
            worker.join();
    FinishLoading();
}

bool CMidiDevice::IsLoading() const
{
    return m_load != nullptr;
}

bool CMidiDevice::IsPlaying() const
{
    if (!m_open || !m_playWanted)
        return false;
    if (!m_started)
        return true; // still loading
    const std::chrono::duration<double> elapsed = Clock::now() - m_startTime;
    return elapsed.count() < m_seconds;
}

void CMidiDevice::Close()
{
    if (m_load) {
        std::lock_guard lock(m_load->mutex);
        if (m_load->done) {
            m_music = m_load->music;
            m_load->music = nullptr;
        } else {
            m_load->abandoned = true;
        }
    }
    m_load.reset();
    if (m_music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_open = false;
    m_playWanted = false;
    m_started = false;
    m_seconds = 0.0;
}

void CMidiDevice::ReapFinishedWorkers()
{
    std::erase_if(m_workers, [](auto& entry) {
        auto& [load, worker] = entry;
        bool finished = false;
        {
            std::lock_guard lock(load->mutex);
            finished = load->finished;
        }
        if (finished)
            worker.join();
        return finished;
    });
}

} // namespace zantrel
