#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "music/MusicInterfaces.h"

namespace zantrel::fakes {

// Folders of made-up songs: folder F with N songs holds "song-0000.mid" to
// "song-<N-1>.mid" (listed in reverse, beside a file that is no song), so that
// a song's index in the sorted folder is the number in its name.
class CFakeSongFolders : public ISongFolder {
  public:
    void SetSongCount(const std::string& folder, int count) { m_counts[folder] = count; }
    std::vector<std::string> FileNames(const std::string& folder) const override;

    static std::string SongName(int index);
    // The number in a song's file name, or -1.
    static int SongIndex(const std::string& path);

  private:
    std::map<std::string, int> m_counts;
};

// A synthesizer that plays a song until told it ended; songs marked failing
// cannot be opened, and a song can be made to fail once it plays. Every start
// is logged.
class CFakeMidiDevice : public IMidiDevice {
  public:
    struct Start {
        std::string path;
        bool plays;
    };

    bool Open(const std::string& path) override;
    bool Play() override;
    bool IsPlaying() const override { return m_playing; }
    bool HasFailed() const override { return m_failed; }
    void Close() override;

    void EndSong() { m_playing = false; }
    // The synthesizer gives up on the song playing.
    void FailSong()
    {
        m_playing = false;
        m_failed = true;
    }
    void MarkFailing(const std::string& path) { m_failing.insert(path); }

    std::vector<Start> m_starts;
    std::string m_open; // "" when nothing is open

  private:
    std::set<std::string> m_failing;
    bool m_playing = false;
    bool m_failed = false;
};

// The player's window: a timer that is only a flag, a file dialog that
// returns a path set in advance, and a list of reported songs.
class CFakeMusicHost : public IMusicPlayerHost {
  public:
    void StartTimer(int timerId, int periodMs) override;
    void StopTimer(int timerId) override;
    std::string ChooseSongFile(const std::string& startFolder) override;
    void ReportUnplayableSong(const std::string& path) override { m_reported.push_back(path); }

    bool m_timerRunning = false;
    int m_timerId = 0;
    int m_timerPeriodMs = 0;
    std::string m_nextChoice;                // "" cancels the dialog
    std::vector<std::string> m_startFolders; // of every dialog shown
    std::vector<std::string> m_reported;
};

} // namespace zantrel::fakes
