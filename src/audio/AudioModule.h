#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "music/MusicInterfaces.h"

// What the audio module gives the game. SDL2_mixer and everything it pulls in
// live in a module of their own ("zantrel-audio.so"), loaded at the first sound
// or song, so that a game that has made no sound yet has loaded none of it.
// The module and the game are built together: the interface is C++, checked
// only by its version number.

namespace zantrel {

// The one channel on which the sound effects play, one at a time.
class IEffectChannel {
  public:
    virtual ~IEffectChannel() = default;
    // Keeps a sound under an id; false when the bytes are no sound it can play.
    virtual bool Load(int soundId, std::span<const std::uint8_t> wave) = 0;
    virtual bool Has(int soundId) const = 0;
    // Plays a loaded sound from its start, cutting off the one playing.
    virtual void Play(int soundId) = 0;
    virtual bool IsPlaying() const = 0;
};

// The General MIDI soundfont that the synthesizer plays songs with.
inline const std::filesystem::path kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The music player's synthesizer, with what its window needs beyond the
// player's own interface: songs load on a worker thread and are taken over on
// the window's thread.
class IMidiSynthesizer : public IMidiDevice {
  public:
    // Takes a loaded song from the worker and starts it if Play was asked for.
    virtual void FinishLoading() = 0;
    // Waits for the worker (tests and measurements).
    virtual void WaitUntilLoaded() = 0;
    virtual bool IsLoading() const = 0;
    // Whether the song open is really heard (false while loading and when silent).
    virtual bool IsAudible() const = 0;
    virtual double SongSeconds() const = 0;
};

// The audio device, open only while something is to be heard, and the makers
// of what plays on it. Everything belongs to the window's thread.
class IAudioModule {
  public:
    virtual bool IsOpen() const = 0;
    // Nothing plays and nothing holds the device: it may close.
    virtual bool IsIdle() const = 0;
    // Closes on the audio's worker thread; only while idle.
    virtual void CloseInBackground() = 0;
    // Closes at once and frees all SDL holds.
    virtual void Close() = 0;
    // The SDL audio driver in use ("" while closed).
    virtual std::string DriverName() const = 0;
    // Called on every opening or sound; empty for nobody.
    virtual void SetUseWatcher(std::function<void()> watcher) = 0;

    virtual std::unique_ptr<IEffectChannel> MakeEffectChannel() = 0;
    // notifyLoaded, when given, is called on the worker thread once a song is
    // loaded; it should have FinishLoading run on the window's thread.
    virtual std::unique_ptr<IMidiSynthesizer> MakeMidiSynthesizer(const std::filesystem::path& soundFont,
                                                                  std::function<void()> notifyLoaded) = 0;

  protected:
    ~IAudioModule() = default; // the module's own, alive until the program ends
};

// The module's one exported function: its audio, or null when built for
// another version of this interface.
inline constexpr int kAudioModuleVersion = 2;
inline constexpr char kAudioModuleEntry[] = "ZantrelAudioModule";
using AudioModuleEntry = IAudioModule* (*)(int interfaceVersion);

} // namespace zantrel
