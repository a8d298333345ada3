/*
 * Forwards music calls to the audio module's synthesizer, or keeps time for a silent song when
 * there is no module. Only Open tries to attach; the other methods just look whether m_synthesizer
 * is set. In the silent case Open takes the song's length from its summary, Play notes the time,
 * and IsPlaying compares the two.
 */
#include "ModuleMidiSynthesizer.h"

#include "AudioModuleLoader.h"
#include "MidiSummary.h"

namespace zantrel {

CModuleMidiSynthesizer::CModuleMidiSynthesizer(std::filesystem::path soundFont,
                                               std::function<void()> notifyLoaded)
    : m_soundFont(std::move(soundFont)), m_notifyLoaded(std::move(notifyLoaded))
{
}

bool CModuleMidiSynthesizer::Attach()
{
    if (m_synthesizer)
        return true;
    // A failed attempt is remembered, so later songs do not try to load the module again.
    if (m_unavailable)
        return false;
    IAudioModule* module = CAudioModuleLoader::Get();
    if (module == nullptr) {
        m_unavailable = true;
        return false;
    }
    m_synthesizer = module->MakeMidiSynthesizer(m_soundFont, m_notifyLoaded);
    return true;
}

bool CModuleMidiSynthesizer::Open(const std::string& path)
{
    if (Attach())
        return m_synthesizer->Open(path);
    // Clears the silent song before it, so a file refused below leaves nothing open.
    Close();
    const std::optional<std::vector<std::uint8_t>> bytes = ReadSongFile(path, kMaxSongFileBytes);
    const std::optional<CMidiSummary> summary = bytes ? SummariseMidi(*bytes) : std::nullopt;
    // A song the synthesizer could not play fails to open here as well, module or not.
    if (!summary || !SynthesizerCanPlay(*summary))
        return false;
    m_open = true;
    m_seconds = summary->seconds;
    return true;
}

bool CModuleMidiSynthesizer::Play()
{
    if (m_synthesizer)
        return m_synthesizer->Play();
    if (!m_open)
        return false;
    m_started = true;
    m_startTime = Clock::now();
    return true;
}

bool CModuleMidiSynthesizer::IsPlaying() const
{
    if (m_synthesizer)
        return m_synthesizer->IsPlaying();
    // Nothing has to run for the silent song to end: it is over once its seconds have passed.
    // Until Play sets m_started, m_startTime means nothing.
    const std::chrono::duration<double> elapsed = Clock::now() - m_startTime;
    return m_open && m_started && elapsed.count() < m_seconds;
}

bool CModuleMidiSynthesizer::HasFailed() const
{
    return m_synthesizer && m_synthesizer->HasFailed();
}

void CModuleMidiSynthesizer::Close()
{
    if (m_synthesizer)
        m_synthesizer->Close();
    m_open = false;
    m_started = false;
    m_seconds = 0.0;
}

void CModuleMidiSynthesizer::FinishLoading()
{
    if (m_synthesizer)
        m_synthesizer->FinishLoading();
}

void CModuleMidiSynthesizer::WaitUntilLoaded()
{
    if (m_synthesizer)
        m_synthesizer->WaitUntilLoaded();
}

bool CModuleMidiSynthesizer::IsLoading() const
{
    return m_synthesizer && m_synthesizer->IsLoading();
}

bool CModuleMidiSynthesizer::IsAudible() const
{
    return m_synthesizer && m_synthesizer->IsAudible();
}

double CModuleMidiSynthesizer::SongSeconds() const
{
    return m_synthesizer ? m_synthesizer->SongSeconds() : m_seconds;
}

} // namespace zantrel
