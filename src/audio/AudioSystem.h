#pragma once

#include <string>

namespace zantrel {

// SDL's audio and the mixer, opened once for the whole program with one
// channel for the sound effects and the music stream beside it. When no sound
// device opens, SDL's "dummy" driver takes its place: the game then runs
// silently, and nothing is reported.
class CAudioSystem {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 1024;
    static constexpr int kMusicVolume = 96; // of the mixer's 128

    // True once audio is open, on a device or on the dummy driver. Opening again
    // does nothing.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // The SDL audio driver in use ("" while closed).
    static std::string DriverName();
};

// Audio open for as long as the object lives.
class CAudioSession {
  public:
    CAudioSession() { CAudioSystem::Open(); }
    ~CAudioSession() { CAudioSystem::Close(); }
    CAudioSession(const CAudioSession&) = delete;
    CAudioSession& operator=(const CAudioSession&) = delete;
};

} // namespace zantrel
