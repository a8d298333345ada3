#include "MidiDevice.h"

#include <SDL_mixer.h>
#include <mutex>

#include "AudioSystem.h"
#include "MidiSummary.h"

namespace zantrel {

namespace {

// One song loads at a time: the mixer's loaders are not made to run side by side.
std::mutex g_loadMutex;

} // namespace

// A song's file and what the synthesizer made of it, kept together for as long
// as either is in use; the last owner, the device or a worker whose song was
// closed first, frees them, and then lets the audio device go.
struct CMidiDevice::CLoad {
    CAudioHold hold; // the device stays open until the song's data is gone
    std::vector<std::uint8_t> bytes;
    SDL_RWops* source = nullptr;
    Mix_Music* music = nullptr;
    std::mutex mutex;
    bool done = false; // the worker has loaded (or failed to load) the song

    ~CLoad()
    {
        if (music != nullptr)
            Mix_FreeMusic(music);
        if (source != nullptr)
            SDL_RWclose(source);
    }
};

CMidiDevice::CMidiDevice(std::filesystem::path soundFont, std::function<void()> notifyLoaded)
    : m_soundFont(std::move(soundFont)), m_notifyLoaded(std::move(notifyLoaded))
{
    std::error_code error;
    m_haveSoundFont = std::filesystem::is_regular_file(m_soundFont, error);
}

CMidiDevice::~CMidiDevice()
{
    Close();
    for (CWorker& worker : m_workers)
        if (worker.thread.joinable())
            worker.thread.join();
}

bool CMidiDevice::Open(const std::string& path)
{
    Close();
    ReapFinishedWorkers();
    std::optional<std::vector<std::uint8_t>> bytes = ReadSongFile(path, kMaxSongFileBytes);
    if (!bytes)
        return false;
    const std::optional<CMidiSummary> summary = SummariseMidi(*bytes);
    if (!summary)
        return false;
    m_open = true;
    m_seconds = summary->seconds;
    if (!m_haveSoundFont)
        return true;
    auto song = std::make_shared<CLoad>();
    if (!song->hold.IsOpen())
        return true;

    m_song = std::move(song);
    m_song->bytes = std::move(*bytes);
    m_loading = true;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    m_workers.push_back(
        {m_song.get(), finished,
         std::thread([load = m_song, notify = m_notifyLoaded, font = m_soundFont, finished]() mutable {
             SDL_RWops* source = SDL_RWFromConstMem(load->bytes.data(), static_cast<int>(load->bytes.size()));
             Mix_Music* music = nullptr;
             if (source != nullptr) {
                 std::lock_guard serial(g_loadMutex);
                 // The mixer forgets its soundfont whenever it closes.
                 Mix_SetSoundFonts(font.c_str());
                 music = Mix_LoadMUSType_RW(source, MUS_MID, 0);
             }
             {
                 std::lock_guard lock(load->mutex);
                 load->source = source;
                 load->music = music;
                 load->done = true;
             }
             if (notify)
                 notify();
             // SDL keeps per-thread data (its error text) that only its own threads free.
             SDL_TLSCleanup();
             // A song closed while loading ends here, and with it its hold on the device.
             load.reset();
             *finished = true;
         })});
    return true;
}

bool CMidiDevice::Play()
{
    if (!m_open)
        return false;
    m_playWanted = true;
    if (m_loading) {
        FinishLoading();
        return true;
    }
    if (m_music != nullptr && Mix_PlayMusic(m_music, 0) != 0)
        m_music = nullptr; // the synthesizer refused: the song still takes its time, in silence
    m_started = true;
    m_startTime = Clock::now();
    return true;
}

void CMidiDevice::FinishLoading()
{
    if (!m_loading)
        return;
    {
        std::lock_guard lock(m_song->mutex);
        if (!m_song->done)
            return;
        m_music = m_song->music;
    }
    m_loading = false;
    if (m_playWanted)
        Play();
}

void CMidiDevice::WaitUntilLoaded()
{
    for (CWorker& worker : m_workers)
        if (worker.song == m_song.get() && worker.thread.joinable())
            worker.thread.join();
    FinishLoading();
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
    if (m_music != nullptr)
        Mix_HaltMusic();
    m_music = nullptr;
    m_song.reset();
    m_loading = false;
    m_open = false;
    m_playWanted = false;
    m_started = false;
    m_seconds = 0.0;
}

void CMidiDevice::ReapFinishedWorkers()
{
    std::erase_if(m_workers, [](CWorker& worker) {
        const bool finished = *worker.finished;
        if (finished && worker.thread.joinable())
            worker.thread.join();
        return finished;
    });
}

} // namespace zantrel
