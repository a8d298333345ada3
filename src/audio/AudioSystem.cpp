#include "AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zantrel {

namespace {

bool g_open = false;

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(CAudioSystem::kFrequency, AUDIO_S16SYS, CAudioSystem::kChannels,
                      CAudioSystem::kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

bool CAudioSystem::Open()
{
    if (g_open)
        return true;
    // Without this SDL installs its own SIGINT and SIGTERM handlers, and the
    // game's orderly shutdown on those signals would never run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OpenMixer()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer())
            return false;
    }
    Mix_Init(MIX_INIT_MID);
    Mix_AllocateChannels(1);
    // The music sits a little under the effects, so that every move is heard.
    Mix_VolumeMusic(kMusicVolume);
    g_open = true;
    return true;
}

void CAudioSystem::Close()
{
    if (!g_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    // SDL serves only the audio here: shutting it down whole frees all it holds.
    SDL_Quit();
    g_open = false;
}

bool CAudioSystem::IsOpen()
{
    return g_open;
}

std::string CAudioSystem::DriverName()
{
    const char* name = g_open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

} // namespace zantrel
