#pragma once

#include "engine/Random.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "MusicInterfaces.h"

namespace zantrel {

// Background music: the "*.mid" files of one folder, one after another, in a
// random order that avoids the songs started last, driven by a one-second
// timer. A song starts at the second idle tick after the last one ended (the
// third after creation); a start that never plays is retried at the next two
// ticks, then the player stays silent until music is switched on again, a
// folder is picked, or a tick finds a song playing or the music off. A song
// that does not open, or that the synthesizer gives up on once started, is
// told to the player once.
//
// The timer runs only while music is on and the folder holds songs: in every
// other case a tick would only count, and whatever ends that condition starts
// the count again, so a sleeping player chooses exactly as a ticking one.
class CMusicPlayer {
  public:
    static constexpr int kTimerId = 9125;
    static constexpr int kTimerPeriodMs = 1000;
    static constexpr int kMaxPickTries = 50;
    static constexpr int kMaxRecent = 6;
    static inline const std::string kDefaultFolder = "songs";

    // The songs are picked with random; the program's one sequence unless the
    // caller gives one of its own.
    CMusicPlayer(IMidiDevice& device, const ISongFolder& folders, IMusicPlayerHost& host,
                 CRandom& random = ProgramRandom());

    // The settings read from the music preferences file, before Create.
    void Restore(bool musicOn, const std::string& folder);

    // Lists the folder (a non-empty folder given here replaces the player's own)
    // and starts counting ticks.
    void Create(const std::string& folder);

    void SetMusicOn(bool on);
    // Lets the player pick a song file; its folder becomes the music folder.
    // Returns the music folder afterwards.
    std::string ChooseFolder();

    // A tick of one of the player's timers.
    void OnTimer(int timerId);

    bool IsMusicOn() const { return m_musicOn; }
    const std::string& Folder() const { return m_folder; }
    const std::vector<std::string>& Songs() const { return m_songs; }
    const std::deque<int>& Recent() const { return m_recent; }
    int IdleTicks() const { return m_idleTicks; }
    bool IsTimerRunning() const { return m_timerRunning; }

  private:
    void ScanFolder();
    void StartNextSong();
    int PickSong();
    // Tells the player once about a song that cannot be played.
    void Report(const std::string& song);
    void UpdateTimer();

    IMidiDevice& m_device;
    const ISongFolder& m_folders;
    CRandom& m_random;
    IMusicPlayerHost& m_host;

    bool m_musicOn = true;
    std::string m_folder = kDefaultFolder;
    int m_idleTicks = -1;
    std::vector<std::string> m_songs; // full paths, sorted by file name
    std::deque<int> m_recent;         // indices into m_songs, oldest first
    std::set<std::string> m_reported; // songs the player was told cannot play
    std::string m_started;            // the song started last
    bool m_timerRunning = false;
};

} // namespace zantrel
