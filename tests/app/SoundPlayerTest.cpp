/*
 * Checks what the sound player loads, which sounds it lets start, and whether a drop in the real
 * window is heard. The player's own tests run it on an in-memory channel whose map, list and flag
 * they read and set directly. The window tests point SDL at a file through environment variables,
 * play a crafted saved game whose first drop clears, and then measure the loudest sample in that
 * file. Those variables and the saved game must be in place before the window opens, and the file
 * is read after it closes.
 */
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/SoundPlayer.h"
#include "audio/AudioModuleLoader.h"

namespace zantrel::test {
namespace {

// A channel that keeps what it was given and plays by the test's word.
class CFakeEffectChannel : public IEffectChannel {
  public:
    bool Load(int soundId, std::span<const std::uint8_t> wave) override
    {
        // The span only borrows the wave, so the bytes are copied to outlast the call. Loading the
        // same id again replaces the earlier copy.
        m_loaded[soundId] = std::vector<std::uint8_t>(wave.begin(), wave.end());
        return true;
    }
    bool Has(int soundId) const override { return m_loaded.contains(soundId); }
    void Play(int soundId) override
    {
        m_started.push_back(soundId);
        m_playing = true;
    }
    bool IsPlaying() const override { return m_playing; }

    std::map<int, std::vector<std::uint8_t>> m_loaded;
    std::vector<int> m_started;
    // Play sets this and nothing in the class clears it, so a started sound lasts until a test
    // says otherwise.
    bool m_playing = false;
};

TEST(SoundPlayer, LoadsEveryRecordingOnceAtTheStart)
{
    CFakeEffectChannel channel;
    CSoundPlayer player(channel);
    // Together with the lookups below, equal sizes mean that the channel holds exactly the ids of
    // the table and that no two rows share an id.
    ASSERT_EQ(channel.m_loaded.size(), std::size(kSounds));
    for (const CSound& sound : kSounds) {
        ASSERT_TRUE(channel.m_loaded.contains(sound.id)) << sound.fileStem;
        const std::vector<std::uint8_t>& bytes = channel.m_loaded[sound.id];
        // This has to stop the test on failure, because the next line reads the first four bytes.
        ASSERT_GT(bytes.size(), 44u) << sound.fileStem;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << sound.fileStem;
    }
}

// Each sound plays its own recording, byte for byte the file its row names,
// and no two sounds share one.
TEST(SoundPlayer, GivesEachSoundItsOwnRecording)
{
    CFakeEffectChannel channel;
    CSoundPlayer player(channel);
    std::vector<std::vector<std::uint8_t>> recordings;
    for (const CSound& sound : kSounds) {
        std::ifstream file(std::string(ZANTREL_SOURCE_DIR "/resources/sounds/") + sound.fileStem + ".wav",
                           std::ios::binary);
        // A file that cannot be opened gives an empty vector, which the assertion below catches
        // before two empty recordings could pass as equal.
        recordings.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        ASSERT_FALSE(recordings.back().empty()) << sound.fileStem;
        EXPECT_EQ(channel.m_loaded[sound.id], recordings.back()) << sound.fileStem;
    }
    // Recordings were added in table order, so index i is also the row in kSounds. Starting j at i
    // + 1 compares each pair once and no recording with itself.
    for (std::size_t i = 0; i < recordings.size(); ++i)
        for (std::size_t j = i + 1; j < recordings.size(); ++j)
            EXPECT_NE(recordings[i], recordings[j]) << kSounds[i].fileStem << " and " << kSounds[j].fileStem;
}

struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    bool anotherPlaying;
    bool noStop;
    bool loaded;
    bool starts;
};

class SoundPlayerRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SoundPlayerRule, StartsASoundOnlyWhenTheRulesAllow)
{
    const RuleCase& c = GetParam();
    CFakeEffectChannel channel;
    CSoundPlayer player(channel);
    // Constructing the player fills the channel, so the sound can only be taken away afterwards.
    if (!c.loaded)
        channel.m_loaded.erase(kSoundDrop);
    channel.m_playing = c.anotherPlaying;
    player.Play(kSoundDrop, c.noStop);
    // The whole list is compared, so a sound started twice fails as well as one wrongly started.
    EXPECT_EQ(channel.m_started, c.starts ? std::vector<int>{kSoundDrop} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundPlayerRule,
    ::testing::Values(RuleCase{"CutOffReplacesAPlayingSound", true, false, true, true},
                      RuleCase{"NoStopIsSkippedWhileAnotherPlays", true, true, true, false},
                      RuleCase{"NoStopPlaysInSilence", false, true, true, true},
                      RuleCase{"CutOffPlaysInSilence", false, false, true, true},
                      RuleCase{"AMissingSoundPlaysNothing", false, false, false, false},
                      RuleCase{"AMissingSoundDoesNotCutOffTheOnePlaying", true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first turn starts and leaves the channel playing, so the other three, which may not stop a
// sound, are skipped. The drop and the clear may cut it off, so six calls give three starts.
TEST(SoundPlayer, TurningQuicklyPlaysTheTurnSoundOnceWhileItLasts)
{
    CFakeEffectChannel channel;
    CSoundPlayer player(channel);
    for (int i = 0; i < 4; ++i)
        player.Play(kSoundRotate, true);
    player.Play(kSoundDrop, false);
    player.Play(kSoundClear, false);
    EXPECT_EQ(channel.m_started, (std::vector<int>{kSoundRotate, kSoundDrop, kSoundClear}));
}

// The real program's sound, written by SDL's "disk" driver.
class MainWindowSoundOutput : public CMainWindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (Folder() / "heard.raw").c_str(), 1);
    }
    void TearDown() override
    {
        CMainWindowTest::TearDown();
        // The environment belongs to the whole process, so later tests would otherwise write to
        // disk too.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Reads the file as 16-bit little-endian samples. A missing or empty file gives 0, the same as
    // silence.
    int LoudestSampleHeard() const
    {
        std::ifstream file(Folder() / "heard.raw", std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        int loudest = 0;
        // The bound i + 1 leaves out a last odd byte.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // The unsigned casts keep a low byte of 0x80 or more from spreading its sign over the
            // high byte. Bytes 0x18 and 0xFC make 0xFC18, which is -1000 and counts as 1000.
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                          static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }
};

TEST_P(MainWindowSoundOutput, ADropThatClearsIsHeardOnlyWithSoundOn)
{
    const bool soundOn = GetParam();
    CCraftedGame game;
    game.level = MakeLevel({.name = "Crafted", .colours = 6, .board = 12, .rectWidth = 2, .rectHeight = 1});
    game.board.Reset(12, 12);
    // The drop at (2, 0) lands beside this cell and completes the 2 by 1 rectangle the level asks
    // for.
    game.board.CellAt(1, 0).Set(0);
    for (int i = 0; i < CGame::kQueueLength; ++i)
        game.queue.push_back(SingleCell(0));
    WriteFile(kGameFileName, SavedGameBytes(game));
    // The two values differ only in the lowest bit, so the other preferences are the same in both
    // runs.
    SetSetting(kPrefFlagsKey, soundOn ? 63 : 62);

    CMainWindow& window = OpenWindow();
    TakePiece(window);
    DropOnCell(window, 2, 0);
    ASSERT_GT(window.Game().GetScore(), 0) << "the drop clears";
    // The first sound opens the device; with the sound off nothing ever does.
    IAudioModule* audio = CAudioModuleLoader::IfLoaded();
    ASSERT_EQ(audio ? audio->DriverName() : "", soundOn ? "disk" : "");
    // Playback runs in real time beside the test, so it needs a while to write the sound out.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    CloseWindow();
    if (soundOn)
        EXPECT_GT(LoudestSampleHeard(), 2000);
    else
        EXPECT_EQ(LoudestSampleHeard(), 0);
}

INSTANTIATE_TEST_SUITE_P(SoundOn, MainWindowSoundOutput, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace zantrel::test
