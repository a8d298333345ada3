#include <SDL.h>
#include <fstream>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/MidiDevice.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A song of one quarter note at 120 beats a minute: half a second.
const std::vector<std::uint8_t> kHalfSecondSong = {
    'M', 'T', 'h', 'd', 0,    0, 0, 6,    0,  0,   0,    1,    1,    0xE0, 'M', 'T', 'r',  'k',  0,
    0,   0,   16,  0,   0xC0, 0, 0, 0x90, 60, 110, 0x83, 0x60, 0x80, 60,   0,   0,   0xFF, 0x2F, 0};

// Each device ends before its audio closes, as in the game.

TEST(MidiDevice, OneOfOurSongsReallyRendersThroughTheSynthesizer)
{
    CDiskAudio audio;
    {
        CMidiDevice device;
        ASSERT_TRUE(device.Open((SongsFolder() / "ode-to-joy.mid").string()));
        device.WaitUntilLoaded();
        EXPECT_TRUE(device.IsAudible()) << "the soundfont " << CMidiDevice::kSoundFont << " is needed";
        ASSERT_TRUE(device.Play());
        EXPECT_TRUE(device.IsPlaying());
        EXPECT_GT(device.SongSeconds(), 120.0);
        SDL_Delay(2500);
    }
    EXPECT_GT(audio.Finish(), 1000) << "the written samples are silent";
}

TEST(MidiDevice, AFileNamedMidThatIsNotMidiDoesNotOpenAndMakesNoSound)
{
    CDiskAudio audio;
    Write(audio.Folder() / "fake.mid", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'});
    {
        CMidiDevice device;
        EXPECT_FALSE(device.Open((audio.Folder() / "fake.mid").string()));
        EXPECT_FALSE(device.Play());
        EXPECT_FALSE(device.IsPlaying());
        EXPECT_FALSE(device.Open((audio.Folder() / "absent.mid").string()));
        SDL_Delay(300);
    }
    EXPECT_EQ(audio.Finish(), 0);
}

TEST(MidiDevice, PlayingEndsWithTheSongsLastEventNotTheSynthesizersTail)
{
    CDiskAudio audio;
    Write(audio.Folder() / "short.mid", kHalfSecondSong);
    {
        CMidiDevice device;
        ASSERT_TRUE(device.Open((audio.Folder() / "short.mid").string()));
        EXPECT_DOUBLE_EQ(device.SongSeconds(), 0.5);
        device.WaitUntilLoaded();
        ASSERT_TRUE(device.Play());
        EXPECT_TRUE(device.IsPlaying());
        SDL_Delay(900);
        EXPECT_FALSE(device.IsPlaying());
        device.Close();
        EXPECT_FALSE(device.IsPlaying());
    }
    EXPECT_GT(audio.Finish(), 1000);
}

TEST(MidiDevice, WithoutTheSoundfontASongPlaysSilentlyForItsLength)
{
    CDiskAudio audio;
    {
        CMidiDevice device(audio.Folder() / "no-such-soundfont.sf2");
        ASSERT_TRUE(device.Open((SongsFolder() / "greensleeves.mid").string()));
        EXPECT_FALSE(device.IsLoading());
        ASSERT_TRUE(device.Play());
        EXPECT_TRUE(device.IsPlaying());
        EXPECT_FALSE(device.IsAudible());
        SDL_Delay(300);
    }
    EXPECT_EQ(audio.Finish(), 0);
}

TEST(MidiDevice, CountsAsPlayingWhileTheSongStillLoads)
{
    CDiskAudio audio;
    CMidiDevice device;
    ASSERT_TRUE(device.Open((SongsFolder() / "minuet-in-g.mid").string()));
    ASSERT_TRUE(device.Play());
    EXPECT_TRUE(device.IsPlaying());
    device.WaitUntilLoaded();
    EXPECT_FALSE(device.IsLoading());
    EXPECT_TRUE(device.IsPlaying());
    EXPECT_TRUE(device.IsAudible());
}

TEST(MidiDevice, ASongClosedWhileLoadingIsDroppedAndTheNextOnePlays)
{
    CDiskAudio audio;
    {
        CMidiDevice device;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(device.Open((SongsFolder() / "tile-garden.mid").string()));
            device.Close();
        }
        ASSERT_TRUE(device.Open((SongsFolder() / "amazing-grace.mid").string()));
        device.WaitUntilLoaded();
        ASSERT_TRUE(device.Play());
        EXPECT_TRUE(device.IsAudible());
        SDL_Delay(2500);
    }
    EXPECT_GT(audio.Finish(), 1000);
}

} // namespace
} // namespace zantrel::test
