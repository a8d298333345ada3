/*
 * Plays a folder's songs by counting timer ticks in which nothing sounds. ScanFolder fills the
 * song list, OnTimer counts and lets StartNextSong pick, open and play a song, and UpdateTimer
 * keeps the host's timer in step with the music switch and the list. Whatever changes either of
 * those two must call UpdateTimer afterwards, as Create, SetMusicOn and ChooseFolder do.
 */
#include "MusicPlayer.h"

#include <algorithm>

#include "engine/Random.h"

namespace zantrel {

namespace {

// "*.mid" in any letter case, as the folder search of the game's first
// platform matched it.
bool IsSongFileName(const std::string& name)
{
    static constexpr std::string_view kExtension = ".mid";
    if (name.size() < kExtension.size())
        return false;
    const std::string_view tail = std::string_view(name).substr(name.size() - kExtension.size());
    return std::equal(tail.begin(), tail.end(), kExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

CMusicPlayer::CMusicPlayer(IMidiDevice& device, const ISongFolder& folders, IMusicPlayerHost& host,
                           CRandom& random)
    : m_device(device), m_folders(folders), m_random(random), m_host(host)
{
}

void CMusicPlayer::Restore(bool musicOn, const std::string& folder)
{
    m_musicOn = musicOn;
    m_folder = folder;
}

void CMusicPlayer::Create(const std::string& folder)
{
    if (!folder.empty())
        m_folder = folder;
    ScanFolder();
    // Three ticks take the count from -1 to 2, the lowest at which OnTimer starts a song.
    m_idleTicks = -1;
    UpdateTimer();
}

void CMusicPlayer::SetMusicOn(bool on)
{
    m_musicOn = on;
    if (on)
        m_idleTicks = 0;
    else
        m_device.Close();
    UpdateTimer();
}

std::string CMusicPlayer::ChooseFolder()
{
    const std::string path = m_host.ChooseSongFile(m_folder);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return m_folder;
    // A file directly under the root, such as "/a.mid", gives an empty folder, from which
    // ScanFolder builds the prefix "/".
    const std::string folder = path.substr(0, slash);
    if (folder != m_folder) {
        m_folder = folder;
        ScanFolder();
        m_device.Close();
        // Counting starts again, so that a folder picked after the player gave
        // up (an empty or unplayable folder) is heard at the second tick.
        m_idleTicks = 0;
        UpdateTimer();
    }
    return m_folder;
}

void CMusicPlayer::OnTimer(int timerId)
{
    if (timerId != kTimerId)
        return;
    if (!m_musicOn || m_device.IsPlaying()) {
        m_idleTicks = 0;
        return;
    }
    // A song the synthesizer gave up on is told as one that did not open.
    if (m_device.HasFailed())
        Report(m_started);
    m_device.Close();
    ++m_idleTicks;
    if (m_songs.empty() || m_idleTicks < 2 || m_idleTicks > 4)
        return;
    StartNextSong();
}

void CMusicPlayer::ScanFolder()
{
    m_songs.clear();
    // The recent entries are indices into the old list and mean nothing in the new one.
    m_recent.clear();
    m_reported.clear();
    std::vector<std::string> names = m_folders.FileNames(m_folder);
    std::erase_if(names, [](const std::string& name) { return !IsSongFileName(name); });
    // The folder lists its files in any order; sorting ties each random index to the same song
    // every time.
    std::sort(names.begin(), names.end());
    const std::string prefix = m_folder.ends_with('/') ? m_folder : m_folder + '/';
    for (const std::string& name : names)
        m_songs.push_back(prefix + name);
}

// Needs a non-empty song list, since the count is a divisor; OnTimer checks that first. Up to 50
// draws may find a song not played recently; the 51st is discarded, the recent list cleared and
// song 0 taken, so the loop ends.
int CMusicPlayer::PickSong()
{
    const int count = static_cast<int>(m_songs.size());
    int tries = kMaxPickTries;
    int index = -1;
    do {
        index = m_random.Next() % count;
        if (std::find(m_recent.begin(), m_recent.end(), index) != m_recent.end())
            index = -1;
        if (--tries < 0) {
            m_recent.clear();
            index = 0;
        }
    } while (index < 0);
    return index;
}

void CMusicPlayer::StartNextSong()
{
    const int index = PickSong();
    m_recent.push_back(index);
    // At most half the songs are barred, so a free one remains: 5 songs keep 2, 20 keep 6, and a
    // single song keeps none and may repeat.
    const std::size_t keep = std::min<std::size_t>(m_songs.size() / 2, kMaxRecent);
    while (m_recent.size() > keep)
        m_recent.pop_front();

    const std::string& song = m_songs[static_cast<std::size_t>(index)];
    // Remembered for OnTimer, which learns of a failure only at a later tick.
    m_started = song;
    if (!m_device.Open(song) || !m_device.Play())
        Report(song);
}

void CMusicPlayer::Report(const std::string& song)
{
    // The insertion succeeds only for a path not yet in the set, so retries stay quiet until
    // ScanFolder empties it.
    if (m_reported.insert(song).second)
        m_host.ReportUnplayableSong(song);
}

void CMusicPlayer::UpdateTimer()
{
    const bool wanted = m_musicOn && !m_songs.empty();
    if (wanted == m_timerRunning)
        return;
    m_timerRunning = wanted;
    if (wanted)
        m_host.StartTimer(kTimerId, kTimerPeriodMs);
    else
        m_host.StopTimer(kTimerId);
}

} // namespace zantrel
