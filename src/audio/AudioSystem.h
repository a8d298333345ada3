#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zantrel {

class CSongSynthesizer;

// SDL's audio and the mixer, with one channel for the sound effects and the
// music stream beside it. The device is open only while something is to be
// heard: whatever plays opens it, and its owner closes it again after a
// silence, so that a game at rest runs no audio thread. It always opens in
// the one format below, so that sounds converted to it once stay valid across
// a close and a reopen. When no sound device opens, SDL's "dummy" driver takes
// its place: the game then runs silently, and nothing is reported; the driver
// that failed is not tried again at the next opening.
//
// Everything here belongs to one thread (the window's), except that a hold may
// end on any thread.
class CAudioSystem {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    // 46 ms a buffer: SDL's audio thread wakes 22 times a second, and an
    // effect is mixed into the next buffer, within 46 ms of its click. With
    // 1024 frames it woke 43 times a second and a song cost a quarter more CPU.
    static constexpr int kBufferFrames = 2048;
    // The music sits a little under the effects, so that every move is heard.
    static constexpr int kMusicVolume = 96; // of the mixer's 128

    // Opens the device unless it is open; true once it is open, on a device or
    // on the dummy driver. Every successful call counts as use: the use
    // watcher is told.
    static bool Open();
    // Closes at once and frees all SDL holds; whatever holds the device must
    // have ended.
    static void Close();
    // Closes on the audio's worker thread (CAudioWorker), since the mixer
    // waits for its last buffers (about 50 ms) and the window should not. Call
    // it only while nothing is heard (IsIdle); the next Open waits for it.
    static void CloseInBackground();
    static bool IsOpen();
    // Nothing plays and nothing holds the device: it may close.
    static bool IsIdle();
    // The SDL audio driver in use ("" while closed).
    static std::string DriverName();
    // Frames (one sample a channel) the mixer has handed to the device since
    // the program started, counted after every buffer: the audio's own clock,
    // which may run slower or faster than the wall clock.
    static std::uint64_t FramesMixed();
    // Starts a song from its beginning in place of the one heard, if any; it
    // is rendered first into every buffer until it passes its last event or
    // is stopped, and must outlive that.
    static void PlayMusic(CSongSynthesizer& song);
    // Stops the song if it is the one heard.
    static void StopMusic(const CSongSynthesizer& song);
    // A song is heard (this one).
    static bool IsMusicPlaying();
    static bool IsMusicPlaying(const CSongSynthesizer& song);
    // Called on every use, on the thread that opens; empty for nobody.
    static void SetUseWatcher(std::function<void()> watcher);
};

// Keeps the device open while it lives (a song loading or loaded): the device
// does not count as idle until every hold has ended.
class CAudioHold {
  public:
    CAudioHold();
    ~CAudioHold();
    CAudioHold(const CAudioHold&) = delete;
    CAudioHold& operator=(const CAudioHold&) = delete;

    // False when not even the dummy driver opened: the hold keeps nothing.
    bool IsOpen() const { return m_open; }

  private:
    bool m_open = false;
};

} // namespace zantrel
