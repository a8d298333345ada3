// The audio device over the window's life: closed at rest, opened by what is
// heard, closed again by the silence timer, whose ticks the tests give.

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/AudioSession.h"
#include "app/SoundPlayer.h"
#include "audio/AudioModuleLoader.h"
#include "audio/ModuleEffectChannel.h"
#include "audio/ModuleMidiSynthesizer.h"
#include "support/AudioThreads.h"

namespace zantrel::test {
namespace {

// The session and the effect channel are never handed to each other here; they meet only through
// the process-wide device that CAudioModuleLoader reports on. Ticks are given by hand, so the
// tests decide how long a silence lasts.
class AudioSession : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The device outlives a single test, so one left open earlier in the same process fails
        // here rather than upsetting the checks that follow.
        ASSERT_FALSE(CAudioModuleLoader::IsDeviceOpen());
        ASSERT_TRUE(m_effects.Load(kSoundRotate, ReadResource(CSoundPlayer::ResourcePath(kSoundRotate))));
    }

    static std::vector<std::uint8_t> ReadResource(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }

    // A sound played out to its end.
    void PlayOut()
    {
        m_effects.Play(kSoundRotate);
        ASSERT_TRUE(m_effects.IsPlaying());
        ASSERT_TRUE(WaitUntil([this] { return !m_effects.IsPlaying(); }));
    }

    // Calls the tick handler directly, so the number of ticks is exact and no real time has to
    // pass.
    void QuietTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            m_session.OnSilenceTick();
    }

    CAudioSession m_session;
    CModuleEffectChannel m_effects;
};

TEST_F(AudioSession, TheFirstSoundOpensTheDeviceAndASilenceClosesIt)
{
    // SetUp has already loaded a sound, so this also shows that loading alone neither arms the
    // timer nor starts an audio thread.
    EXPECT_FALSE(m_session.IsSilenceTimerArmed());
    EXPECT_TRUE(SdlAudioThreads().empty());

    PlayOut();
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen());
    EXPECT_TRUE(m_session.IsSilenceTimerArmed());
    EXPECT_EQ(SdlAudioThreads().size(), 1u);

    // Stops one short of the threshold, so that the single tick below must be the one that closes
    // the device.
    QuietTicks(CAudioSession::kQuietTicksToClose - 1);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen()) << "one quiet tick is no silence yet";
    QuietTicks(1);
    EXPECT_FALSE(CAudioModuleLoader::IsDeviceOpen());
    EXPECT_FALSE(m_session.IsSilenceTimerArmed()) << "a closed device arms no timer";
    EXPECT_TRUE(WaitUntil([] { return SdlAudioThreads().empty(); }));
}

TEST_F(AudioSession, ASoundWhileOpenUsesTheSameDeviceAndStartsTheSilenceAgain)
{
    PlayOut();
    // The thread numbers identify the device: a reopened one would run a new thread, so an equal
    // set means that it stayed open.
    const std::set<int> thread = SdlAudioThreads();
    QuietTicks(CAudioSession::kQuietTicksToClose - 1);
    PlayOut();
    EXPECT_EQ(SdlAudioThreads(), thread) << "not opened again";
    // Both runs together make 2 × (threshold − 1) ticks, which reaches any threshold of 2 or more.
    // The device still being open therefore shows that the second sound restarted the count.
    QuietTicks(CAudioSession::kQuietTicksToClose - 1);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen()) << "the silence counts from the last sound";
    QuietTicks(1);
    EXPECT_FALSE(CAudioModuleLoader::IsDeviceOpen());
}

TEST_F(AudioSession, ASoundStillPlaysOnTheDeviceOpenedAfterAClose)
{
    PlayOut();
    const std::set<int> first = SdlAudioThreads();
    QuietTicks(CAudioSession::kQuietTicksToClose);
    ASSERT_FALSE(CAudioModuleLoader::IsDeviceOpen());

    // Played directly rather than through PlayOut, because the checks below need the sound still
    // running.
    m_effects.Play(kSoundRotate);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen());
    EXPECT_TRUE(m_effects.IsPlaying());
    EXPECT_TRUE(m_session.IsSilenceTimerArmed());
    // The new device's thread names itself once it runs.
    ASSERT_TRUE(WaitUntil([] { return SdlAudioThreads().size() == 1; }));
    // Meaningful only after the wait above: an empty set would differ from the first one too.
    EXPECT_NE(SdlAudioThreads(), first);
}

TEST_F(AudioSession, ASongKeepsTheDeviceOpenWhileItLoadsAndPlays)
{
    CModuleMidiSynthesizer device;
    ASSERT_TRUE(device.Open(ZANTREL_SOURCE_DIR "/data/songs/greensleeves.mid"));
    // Opening the song is enough to arm the timer, before any call to Play.
    EXPECT_TRUE(m_session.IsSilenceTimerArmed());
    // Given before WaitUntilLoaded, so that the ticks fall in the loading phase; twice the
    // threshold would close an idle device.
    QuietTicks(2 * CAudioSession::kQuietTicksToClose);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen()) << "loading";
    device.WaitUntilLoaded();
    ASSERT_TRUE(device.Play());
    QuietTicks(2 * CAudioSession::kQuietTicksToClose);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen()) << "playing";
    EXPECT_TRUE(device.IsPlaying());

    device.Close();
    QuietTicks(CAudioSession::kQuietTicksToClose);
    EXPECT_FALSE(CAudioModuleLoader::IsDeviceOpen());
}

TEST_F(AudioSession, AnEffectStillPlayingKeepsTheDeviceOpen)
{
    // Half a minute of quiet at 8 kHz, 8 bits, mono: it outlasts any number of ticks given at once.
    const std::uint32_t samples = 8000 * 30;
    std::vector<std::uint8_t> wave;
    // Appends the low bytes of value, lowest first, as RIFF wants them: put(8000, 4) appends 0x40,
    // 0x1F, 0, 0.
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    for (char c : std::string("RIFF"))
        wave.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header and then the samples, here 240036.
    put(36 + samples, 4);
    for (char c : std::string("WAVEfmt "))
        wave.push_back(static_cast<std::uint8_t>(c));
    // The format chunk: 16 bytes long, PCM, one channel, 8000 samples and 8000 bytes a second, 1
    // byte a frame, 8 bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000, 4), put(1, 2), put(8, 2);
    for (char c : std::string("data"))
        wave.push_back(static_cast<std::uint8_t>(c));
    put(samples, 4);
    // Unsigned 8-bit samples rest at 128, so this is silence that still counts as playing.
    wave.insert(wave.end(), samples, 128);
    ASSERT_TRUE(m_effects.Load(kSoundClear, wave));

    m_effects.Play(kSoundClear);
    QuietTicks(2 * CAudioSession::kQuietTicksToClose);
    EXPECT_TRUE(CAudioModuleLoader::IsDeviceOpen());
    EXPECT_TRUE(m_effects.IsPlaying());
}

using MainWindowAudio = CMainWindowTest;

// The audio module is loaded once a process, and earlier tests may have
// loaded it: this one runs in a process of its own, where nothing has played.
TEST_F(MainWindowAudio, StartsWithTheDeviceClosedAndNoAudioThreadUntilASoundPlays)
{
    // The threadsafe style starts the test binary anew for the child instead of only forking, so
    // the child does not inherit a module that earlier tests loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, whose gtest failures would not reach the parent. Faults are
    // therefore gathered as text, written to stderr and turned into the exit code. _Exit does not
    // flush stdio, hence the explicit fflush.
    EXPECT_EXIT(
        {
            std::string faults;
            const auto check = [&faults](bool holds, const char* fault) {
                // Notes the fault and goes on, so that one run reports all the checks that failed.
                if (!holds)
                    faults += std::string(fault) + "\n";
            };
            CMainWindow& window = OpenWindow();
            check(CAudioModuleLoader::IfLoaded() == nullptr, "the module was loaded before any sound");
            check(!CAudioModuleLoader::IsDeviceOpen(), "the device was open before any sound");
            check(SdlAudioThreads().empty(), "an audio thread ran before any sound");
            TakePiece(window);
            check(CAudioModuleLoader::IsDeviceOpen(), "the sound of taking a piece did not open the device");
            check(WaitUntil([] { return SdlAudioThreads().size() == 1; }),
                  "no single audio thread played it");
            CloseWindow();
            check(!CAudioModuleLoader::IsDeviceOpen(), "the device stayed open after the window");
            std::fputs(faults.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zantrel::test
