// The device's lifetime: opened by what plays, closed again, reopened; and a
// machine without a sound device.

#include <cstdlib>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioSystem.h"
#include "audio/AudioWorker.h"
#include "audio/EffectChannel.h"
#include "audio/MidiDevice.h"
#include "support/AudioThreads.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

// Id under which the tests load and play the one effect they need.
constexpr int kSound = 1;

// Reads the effect afresh from the resources folder, so each test hands its own copy to the
// channel it loads.
std::vector<std::uint8_t> ShortSound()
{
    return ReadBytes(EffectsFolder() / "rotate.wav");
}

// Every test starts and ends with the device closed.
class AudioSystem : public ::testing::Test {
  protected:
    // The device is static state shared by the whole process, and SDL reads its driver variables
    // when audio opens. A device left open would ignore the driver a test chooses.
    void SetUp() override { CAudioSystem::Close(); }
    void TearDown() override
    {
        CAudioSystem::Close();
        // Tests here point SDL at other drivers, so the dummy driver is put back for whatever runs
        // next in this process.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(AudioSystem, WithoutADeviceTheDummyDriverPlaysSilentlyAndTheNextRequestIsTriedAgain)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CEffectChannel channel;
    ASSERT_TRUE(channel.Load(kSound, ShortSound()));
    // The unusable name stays in the environment, so the second round shows that a later opening
    // falls back in the same way after a close.
    for (int opening = 0; opening < 2; ++opening) {
        channel.Play(kSound);
        ASSERT_TRUE(CAudioSystem::IsOpen()) << opening;
        EXPECT_EQ(CAudioSystem::DriverName(), "dummy") << opening;
        EXPECT_TRUE(channel.IsPlaying()) << opening;
        CAudioSystem::Close();
    }
    // The fallback belonged to the request that failed, not to the next one.
    const fs::path folder = fs::temp_directory_path() / ("zantrel-audio-" + std::to_string(getpid()));
    // The process id in the folder's name keeps test programs running at the same time apart.
    fs::create_directories(folder);
    // A usable driver is now named. Were the fallback remembered, DriverName would still say
    // dummy.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    EXPECT_TRUE(CAudioSystem::Open());
    EXPECT_EQ(CAudioSystem::DriverName(), "disk");
    // Closed before the folder goes, because the disk driver has out.raw open until then.
    CAudioSystem::Close();
    fs::remove_all(folder);
}

TEST_F(AudioSystem, ASoundLoadedWhileClosedPlaysAtEveryOpening)
{
    CEffectChannel channel;
    ASSERT_TRUE(channel.Load(kSound, ShortSound()));
    EXPECT_FALSE(CAudioSystem::IsOpen()) << "loading needs no device";
    // Built after the load on purpose: its constructor opens the device.
    CDiskAudio audio;
    channel.Play(kSound);
    ASSERT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }));
    CAudioSystem::Close();
    // With the first opening's file gone, the loudness read by Finish can come from the second
    // opening alone.
    fs::remove(audio.Folder() / "out.raw");

    channel.Play(kSound);
    ASSERT_EQ(CAudioSystem::DriverName(), "disk") << "playing opens the device again";
    ASSERT_TRUE(WaitUntil([&] { return !channel.IsPlaying(); }));
    EXPECT_GT(audio.Finish(), 1000) << "the second opening wrote silence";
}

TEST_F(AudioSystem, ClosingInTheBackgroundEndsTheAudioThreadAndTheNextOpeningStartsAnother)
{
    // An audio thread left from an earlier test would satisfy the wait for one thread below and
    // spoil the comparison of ids.
    ASSERT_TRUE(SdlAudioThreads().empty());
    ASSERT_TRUE(CAudioSystem::Open());
    // The thread names itself once it runs.
    ASSERT_TRUE(WaitUntil([] { return SdlAudioThreads().size() == 1; }));
    const std::set<int> first = SdlAudioThreads();
    ASSERT_TRUE(CAudioSystem::IsIdle());
    CAudioSystem::CloseInBackground();
    // The device counts as closed as soon as the call returns, while its thread may still be
    // ending. That is why the thread is polled for and the state is not.
    EXPECT_FALSE(CAudioSystem::IsOpen());
    EXPECT_EQ(CAudioSystem::DriverName(), "");
    EXPECT_TRUE(WaitUntil([] { return SdlAudioThreads().empty(); }));

    ASSERT_TRUE(CAudioSystem::Open());
    ASSERT_TRUE(WaitUntil([] { return SdlAudioThreads().size() == 1; }));
    // Thread ids are compared, since a count of one would look the same if the first thread had
    // lived on.
    EXPECT_NE(SdlAudioThreads(), first);
}

TEST_F(AudioSystem, SongsLoadAndTheDeviceClosesOnOneThreadParkedBetween)
{
    std::set<int> worker;
    std::set<int> others; // every thread but SDL's audio thread, which the device's opening brings
    // The first round records the threads and the later rounds must find the same ids. A worker
    // that ended and was started again would show up as a new id.
    for (int round = 0; round < 3; ++round) {
        {
            // The inner scope ends the device before the close is asked for.
            CMidiDevice device;
            for (const char* song : {"greensleeves.mid", "minuet-in-g.mid"}) {
                ASSERT_TRUE(device.Open((SongsFolder() / song).string()));
                device.WaitUntilLoaded();
                ASSERT_TRUE(device.IsAudible()) << song;
                device.Close();
            }
        }
        CAudioSystem::CloseInBackground();
        ASSERT_TRUE(CAudioSystem::Open()) << "waits for the close";
        ASSERT_TRUE(WaitUntil([] { return SdlAudioThreads().size() == 1; }));
        std::set<int> now = ThreadsNamed("");
        // SDL's thread is a new one at each opening, so its id would differ from round to round.
        for (int id : SdlAudioThreads())
            now.erase(id);
        if (round == 0) {
            worker = ThreadsNamed(CAudioWorker::kThreadName);
            others = now;
        }
        EXPECT_EQ(ThreadsNamed(CAudioWorker::kThreadName).size(), 1u)
            << "the synthesizer started none of its own";
        EXPECT_EQ(ThreadsNamed(CAudioWorker::kThreadName), worker) << round;
        EXPECT_EQ(now, others) << round;
    }
}

TEST_F(AudioSystem, EveryUseIsToldToTheWatcher)
{
    int uses = 0;
    // The watcher refers to a local counter, so it is taken away again before the test returns.
    CAudioSystem::SetUseWatcher([&uses] { ++uses; });
    CEffectChannel channel;
    ASSERT_TRUE(channel.Load(kSound, ShortSound()));
    EXPECT_EQ(uses, 0);
    channel.Play(kSound);
    channel.Play(kSound);
    {
        CAudioHold hold;
    }
    CAudioSystem::SetUseWatcher(nullptr);
    // Two plays and one hold make three; loading the effect added none.
    EXPECT_EQ(uses, 3);
}

TEST_F(AudioSystem, AHoldKeepsTheDeviceFromIdlingUntilItEnds)
{
    {
        // Taking the hold opens the device. Its end leaves the device open but idle, which the
        // checks after the scope tell apart.
        CAudioHold hold;
        ASSERT_TRUE(hold.IsOpen());
        EXPECT_TRUE(CAudioSystem::IsOpen());
        EXPECT_FALSE(CAudioSystem::IsIdle());
    }
    EXPECT_TRUE(CAudioSystem::IsOpen());
    EXPECT_TRUE(CAudioSystem::IsIdle());
}

TEST_F(AudioSystem, ASongHoldsTheDeviceFromOpeningToClosing)
{
    CMidiDevice device;
    ASSERT_TRUE(device.Open((SongsFolder() / "greensleeves.mid").string()));
    EXPECT_TRUE(CAudioSystem::IsOpen());
    // Holds whether or not the load has ended by now, because the song keeps its hold until Close.
    EXPECT_FALSE(CAudioSystem::IsIdle()) << "loading";
    device.WaitUntilLoaded();
    ASSERT_TRUE(device.Play());
    EXPECT_FALSE(CAudioSystem::IsIdle()) << "playing";
    device.Close();
    EXPECT_TRUE(CAudioSystem::IsIdle());
}

TEST_F(AudioSystem, ASongClosedWhileLoadingLetsTheDeviceGoOnceItsWorkerIsDone)
{
    CMidiDevice device;
    ASSERT_TRUE(device.Open((SongsFolder() / "ode-to-joy.mid").string()));
    device.Close();
    // Close may return while the load still runs, so idleness is waited for and not expected at
    // once.
    EXPECT_TRUE(WaitUntil([] { return CAudioSystem::IsIdle(); }));
}

TEST_F(AudioSystem, ASongWithoutTheSoundfontNeedsNoDevice)
{
    CMidiDevice device(fs::path(ZANTREL_SOURCE_DIR) / "no-such-soundfont.sf2");
    ASSERT_TRUE(device.Open((SongsFolder() / "greensleeves.mid").string()));
    // The song still opens and counts as playing, though with no synthesizer to feed it leaves the
    // device closed.
    ASSERT_TRUE(device.Play());
    EXPECT_TRUE(device.IsPlaying());
    EXPECT_FALSE(CAudioSystem::IsOpen());
}

} // namespace
} // namespace zantrel::test
