/*
 * Keeps made-up songs, a pretend synthesizer and a pretend player window in memory, so that music
 * code can run without files, sound or a real timer. Song names and numbers convert both ways. A
 * song must be open before Play succeeds, and opening one first closes the last, which also clears
 * a failure.
 */
#include "MusicFakes.h"

#include <charconv>
#include <cstdio>

namespace zantrel::fakes {

std::vector<std::string> CFakeSongFolders::FileNames(const std::string& folder) const
{
    std::vector<std::string> names;
    auto found = m_counts.find(folder);
    if (found == m_counts.end())
        return names;
    names.push_back("cover.txt");
    for (int index = found->second - 1; index >= 0; --index)
        names.push_back(SongName(index));
    return names;
}

std::string CFakeSongFolders::SongName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "song-%04d.mid", index);
    return name;
}

int CFakeSongFolders::SongIndex(const std::string& path)
{
    const std::size_t start = path.rfind("song-");
    if (start == std::string::npos)
        return -1;
    int index = -1;
    // The 5 steps over "song-". For "song-0012.mid" the digits give 12 and reading stops at the
    // dot; with no digits there the index stays -1.
    const char* digits = path.data() + start + 5;
    std::from_chars(digits, path.data() + path.size(), index);
    return index;
}

bool CFakeMidiDevice::Open(const std::string& path)
{
    Close();
    const bool opens = !m_failing.contains(path);
    m_starts.push_back({path, opens});
    if (opens)
        m_open = path;
    return opens;
}

bool CFakeMidiDevice::Play()
{
    m_playing = !m_open.empty();
    return m_playing;
}

void CFakeMidiDevice::Close()
{
    m_open.clear();
    m_playing = false;
    m_failed = false;
}

void CFakeMusicHost::StartTimer(int timerId, int periodMs)
{
    m_timerRunning = true;
    m_timerId = timerId;
    m_timerPeriodMs = periodMs;
}

void CFakeMusicHost::StopTimer(int timerId)
{
    if (timerId == m_timerId)
        m_timerRunning = false;
}

std::string CFakeMusicHost::ChooseSongFile(const std::string& startFolder)
{
    m_startFolders.push_back(startFolder);
    return m_nextChoice;
}

} // namespace zantrel::fakes
