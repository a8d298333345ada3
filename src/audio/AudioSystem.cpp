#include "AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>

#include "AudioWorker.h"
#include "SongSynthesizer.h"

namespace zantrel {

namespace {

bool g_open = false;
std::atomic<int> g_holds = 0;
std::function<void()> g_useWatcher;
// The driver request (SDL_AUDIODRIVER, "" for SDL's own choice) that opened
// nothing last time: probing it again would only delay the next sound.
std::optional<std::string> g_failedRequest;

// Frames the mixer has handed to the device, over every opening.
std::atomic<std::uint64_t> g_framesMixed = 0;
// A close running in the background, waited for by whatever comes next.
std::future<void> g_closing;

void WaitForClosing()
{
    if (g_closing.valid())
        g_closing.get();
}

// The song heard, null once it has passed its last event or stopped. The
// mixer's thread renders it while holding the lock, so a song let go under the
// lock is rendered no more.
std::mutex g_musicLock;
std::atomic<CSongSynthesizer*> g_music = nullptr;

// On SDL's audio thread, first into every buffer, which the mixer has silenced.
void MixMusic(void*, Uint8* stream, int bytes)
{
    std::lock_guard lock(g_musicLock);
    CSongSynthesizer* song = g_music;
    if (song == nullptr)
        return;
    song->Render(reinterpret_cast<std::int16_t*>(stream), bytes / (CAudioSystem::kChannels * sizeof(Sint16)));
    // The buffer that reaches the last event is the song's last.
    if (!song->IsPlaying())
        g_music = nullptr;
}

// With the music lock held.
void StopAnyMusic()
{
    if (CSongSynthesizer* song = g_music.exchange(nullptr))
        song->Stop();
}

// On SDL's audio thread, after every buffer the mixer has filled.
void CountMixedFrames(void*, Uint8*, int bytes)
{
    g_framesMixed += static_cast<std::uint64_t>(bytes) / (CAudioSystem::kChannels * sizeof(Sint16));
}

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No format changes allowed: SDL converts for the hardware, and what was
    // converted for the mixer once stays right for every later opening.
    if (Mix_OpenAudioDevice(CAudioSystem::kFrequency, AUDIO_S16SYS, CAudioSystem::kChannels,
                            CAudioSystem::kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool OpenDevice()
{
    // Without this SDL installs its own SIGINT and SIGTERM handlers, and the
    // game's orderly shutdown on those signals would never run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* requested = SDL_getenv("SDL_AUDIODRIVER");
    const std::string request = requested != nullptr ? requested : "";
    bool opened = false;
    if (g_failedRequest != request) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER); // drops a fallback to "dummy" made for another request
        opened = OpenMixer();
        if (!opened)
            g_failedRequest = request;
    }
    if (!opened) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer())
            return false;
    }
    Mix_AllocateChannels(1);
    Mix_HookMusic(MixMusic, nullptr);
    Mix_SetPostMix(CountMixedFrames, nullptr);
    return true;
}

// Leaves SDL's hints and the rest of SDL alone, so that the window's thread may
// go on using SDL while a close runs in the background.
void CloseDevice()
{
    Mix_HaltChannel(-1);
    {
        std::lock_guard lock(g_musicLock);
        StopAnyMusic();
    }
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

bool CAudioSystem::Open()
{
    if (!g_open) {
        WaitForClosing();
        g_open = OpenDevice();
        if (!g_open)
            return false;
    }
    if (g_useWatcher)
        g_useWatcher();
    return true;
}

void CAudioSystem::Close()
{
    WaitForClosing();
    if (g_open)
        CloseDevice();
    g_open = false;
    // SDL serves only the audio here: shutting it down whole frees all it holds.
    SDL_Quit();
}

void CAudioSystem::CloseInBackground()
{
    if (!g_open)
        return;
    g_open = false;
    g_closing = CAudioWorker::Instance().Post(CloseDevice);
}

bool CAudioSystem::IsOpen()
{
    return g_open;
}

bool CAudioSystem::IsIdle()
{
    return g_holds == 0 && (!g_open || (Mix_Playing(-1) == 0 && g_music == nullptr));
}

void CAudioSystem::PlayMusic(CSongSynthesizer& song)
{
    std::lock_guard lock(g_musicLock);
    StopAnyMusic();
    song.Start();
    if (song.IsPlaying())
        g_music = &song;
}

void CAudioSystem::StopMusic(const CSongSynthesizer& song)
{
    std::lock_guard lock(g_musicLock);
    if (g_music == &song)
        StopAnyMusic();
}

bool CAudioSystem::IsMusicPlaying()
{
    return g_music != nullptr;
}

bool CAudioSystem::IsMusicPlaying(const CSongSynthesizer& song)
{
    return g_music == &song;
}

std::uint64_t CAudioSystem::FramesMixed()
{
    return g_framesMixed;
}

std::string CAudioSystem::DriverName()
{
    const char* name = g_open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void CAudioSystem::SetUseWatcher(std::function<void()> watcher)
{
    g_useWatcher = std::move(watcher);
}

CAudioHold::CAudioHold() : m_open(CAudioSystem::Open())
{
    if (m_open)
        ++g_holds;
}

CAudioHold::~CAudioHold()
{
    if (m_open)
        --g_holds;
}

} // namespace zantrel
