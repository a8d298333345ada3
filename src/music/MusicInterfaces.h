#pragma once

#include <string>
#include <vector>

// What the music player needs around it: a MIDI synthesizer, a way to list a
// folder, and its window (timer, file dialog, message box). The game gives it
// SDL2_mixer, the file system and a hidden Qt widget; the tests and the
// simulator give it fakes.

namespace zantrel {

class IMidiDevice {
  public:
    virtual ~IMidiDevice() = default;
    // Opens a song file, closing any song open before; false when it cannot be opened.
    virtual bool Open(const std::string& path) = 0;
    // Plays the open song from its start; false when there is none or it cannot play.
    virtual bool Play() = 0;
    // True until the song's last event has sounded.
    virtual bool IsPlaying() const = 0;
    // The song open turned out, once started, to be one the synthesizer cannot
    // play (it did not load it, or stopped long before its end).
    virtual bool HasFailed() const = 0;
    // Closes the open song, which ends its playing. Nothing open: nothing happens.
    virtual void Close() = 0;
};

class ISongFolder {
  public:
    virtual ~ISongFolder() = default;
    // The names of the files in a folder ("" is the file system's root), in any
    // order; none when the folder cannot be read.
    virtual std::vector<std::string> FileNames(const std::string& folder) const = 0;
};

class IMusicPlayerHost {
  public:
    virtual ~IMusicPlayerHost() = default;
    virtual void StartTimer(int timerId, int periodMs) = 0;
    virtual void StopTimer(int timerId) = 0;
    // Lets the player pick a MIDI file ("Set Music Folder"), starting in the
    // folder given; the file's full path, or "" when cancelled.
    virtual std::string ChooseSongFile(const std::string& startFolder) = 0;
    // Tells the player that a song cannot be played; returns at once.
    virtual void ReportUnplayableSong(const std::string& path) = 0;
};

} // namespace zantrel
