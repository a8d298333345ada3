#include "MidiDevice.h"

#include <mutex>
#include <omp.h>

#include "AudioSystem.h"
#include "AudioWorker.h"
#include "MidiSummary.h"
#include "SongSynthesizer.h"

namespace zantrel {

namespace {

// FluidSynth gives up on a file it cannot read by stopping at once, and ends a
// song it plays within a block of the song's last event. A song of a second or
// more that it stops before half of it was mixed was not played; a shorter one
// is too short to tell.
constexpr double kShortestJudgedSeconds = 1.0;

} // namespace

// A song's file and what the synthesizer made of it, kept together for as long
// as either is in use; the last owner, the device or the worker's job of a song
// closed first, frees them, and then lets the audio device go.
struct CMidiDevice::CLoad {
    CAudioHold hold; // the device stays open until the song's data is gone
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<CSongSynthesizer> synthesizer;
    std::mutex mutex;
    bool done = false; // the worker has loaded (or failed to load) the song
};

CMidiDevice::CMidiDevice(std::filesystem::path soundFont, std::function<void()> notifyLoaded)
    : m_soundFont(std::move(soundFont)), m_notifyLoaded(std::move(notifyLoaded))
{
    std::error_code error;
    m_haveSoundFont = std::filesystem::is_regular_file(m_soundFont, error);
}

CMidiDevice::~CMidiDevice()
{
    Close();
    // The worker loads in turn, so the last load posted ends after every other.
    if (m_lastLoad.valid())
        m_lastLoad.wait();
}

bool CMidiDevice::Open(const std::string& path)
{
    Close();
    std::optional<std::vector<std::uint8_t>> bytes = ReadSongFile(path, kMaxSongFileBytes);
    if (!bytes)
        return false;
    const std::optional<CMidiSummary> summary = SummariseMidi(*bytes);
    if (!summary || !SynthesizerCanPlay(*summary))
        return false;
    m_open = true;
    m_seconds = summary->seconds;
    if (!m_haveSoundFont)
        return true;
    auto song = std::make_shared<CLoad>();
    if (!song->hold.IsOpen())
        return true;

    m_song = std::move(song);
    m_song->bytes = std::move(*bytes);
    m_loading = true;
    m_lastLoad =
        CAudioWorker::Instance().Post([load = m_song, notify = m_notifyLoaded, font = m_soundFont]() mutable {
            // FluidSynth reads the soundfont's samples with a team of OpenMP
            // threads, one a core: 15 times the CPU of one thread for a load
            // that one thread does in 13 ms, and a team parked for ever.
            omp_set_num_threads(1);
            std::unique_ptr<CSongSynthesizer> synthesizer = CSongSynthesizer::Load(load->bytes, font);
            {
                std::lock_guard lock(load->mutex);
                load->synthesizer = std::move(synthesizer);
                load->done = true;
            }
            if (notify)
                notify();
            // A song closed while loading ends here, and with it its hold on the device.
            load.reset();
        });
    return true;
}

bool CMidiDevice::Play()
{
    if (!m_open || m_failed)
        return false;
    m_playWanted = true;
    if (m_loading) {
        FinishLoading();
        return true;
    }
    if (m_synthesizer != nullptr)
        CAudioSystem::PlayMusic(*m_synthesizer);
    m_started = true;
    m_startTime = Clock::now();
    m_startFrame = CAudioSystem::FramesMixed();
    return true;
}

void CMidiDevice::FinishLoading()
{
    if (!m_loading)
        return;
    {
        std::lock_guard lock(m_song->mutex);
        if (!m_song->done)
            return;
        m_synthesizer = m_song->synthesizer.get();
    }
    m_loading = false;
    m_failed = m_synthesizer == nullptr;
    if (m_playWanted && !m_failed)
        Play();
}

void CMidiDevice::WaitUntilLoaded()
{
    if (m_loading && m_lastLoad.valid())
        m_lastLoad.wait();
    FinishLoading();
}

std::uint64_t CMidiDevice::FramesPlayed() const
{
    return CAudioSystem::FramesMixed() - m_startFrame;
}

bool CMidiDevice::IsPlaying() const
{
    if (!m_open || !m_playWanted || m_failed)
        return false;
    if (!m_started)
        return true; // still loading
    if (m_synthesizer == nullptr) {
        const std::chrono::duration<double> elapsed = Clock::now() - m_startTime;
        return elapsed.count() < m_seconds;
    }
    // The synthesizer may end a little before the last event's samples are out,
    // never after.
    return CAudioSystem::IsMusicPlaying(*m_synthesizer) &&
           static_cast<double>(FramesPlayed()) < m_seconds * CAudioSystem::kFrequency;
}

bool CMidiDevice::HasFailed() const
{
    if (m_failed)
        return true;
    if (!m_started || m_synthesizer == nullptr || CAudioSystem::IsMusicPlaying(*m_synthesizer))
        return false;
    return m_seconds >= kShortestJudgedSeconds &&
           static_cast<double>(FramesPlayed()) < m_seconds * CAudioSystem::kFrequency / 2;
}

void CMidiDevice::Close()
{
    if (m_synthesizer != nullptr)
        CAudioSystem::StopMusic(*m_synthesizer);
    m_synthesizer = nullptr;
    m_song.reset();
    m_loading = false;
    m_failed = false;
    m_open = false;
    m_playWanted = false;
    m_started = false;
    m_seconds = 0.0;
}

} // namespace zantrel
