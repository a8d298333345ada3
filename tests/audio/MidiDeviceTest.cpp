/*
 * Plays songs through the real synthesizer and judges them by what reaches the disk driver's file.
 * A typical test opens CDiskAudio, writes a small song into its folder or takes a checked-in one,
 * and opens, loads and plays it on a CMidiDevice in an inner scope. Leaving that scope ends the
 * device, and only then does Finish close audio and return the loudest sample. Above 1000 counts
 * as heard, and exactly 0 means that nothing was mixed in.
 */
#include <SDL.h>
#include <fstream>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioSystem.h"
#include "audio/MidiDevice.h"
#include "audio/MidiSummary.h"
#include "support/AudioThreads.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be opened at once.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A song of one quarter note at 120 beats a minute: half a second.
const std::vector<std::uint8_t> kHalfSecondSong = {
    'M', 'T', 'h', 'd', 0,    0, 0, 6,    0,  0,   0,    1,    1,    0xE0, 'M', 'T', 'r',  'k',  0,
    0,   0,   16,  0,   0xC0, 0, 0, 0x90, 60, 110, 0x83, 0x60, 0x80, 60,   0,   0,   0xFF, 0x2F, 0};

// A song of one note held for the given quarters at 120 beats a minute, with
// the chunks given before its track.
std::vector<std::uint8_t> HeldNote(int quarters, const std::vector<std::uint8_t>& before = {})
{
    // A quarter is 480 ticks, the 0x01E0 in the header. The track below stores the count as a
    // two-byte number of seven bits each: 960 ticks for two quarters become 0x87 0x40. Two such
    // bytes reach 16383, so quarters must not exceed 34.
    const int ticks = quarters * 480;
    std::vector<std::uint8_t> song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
    // Room first: GCC 12 at -O3 warns of a bounds fault in the growing insert that cannot happen.
    song.reserve(song.size() + before.size() + 24);
    // The extra chunks go between header and track. The header still promises one track, so they
    // must not be track chunks themselves.
    song.insert(song.end(), before.begin(), before.end());
    // The length field says 16, the bytes that follow it. It stays right because the tick count
    // takes two bytes whatever its value; an added or removed event must change it.
    const std::vector<std::uint8_t> track = {'M',
                                             'T',
                                             'r',
                                             'k',
                                             0,
                                             0,
                                             0,
                                             16,
                                             0,
                                             0xC0,
                                             0,
                                             0,
                                             0x90,
                                             60,
                                             110,
                                             static_cast<std::uint8_t>(0x80 | ticks >> 7),
                                             static_cast<std::uint8_t>(ticks & 0x7F),
                                             0x80,
                                             60,
                                             0,
                                             0,
                                             0xFF,
                                             0x2F,
                                             0};
    song.insert(song.end(), track.begin(), track.end());
    return song;
}

// A song of n tracks, the first holding a note for half a second.
std::vector<std::uint8_t> ManyTracks(int tracks)
{
    // The track count is stored high byte first: 300 becomes 1 and 44.
    std::vector<std::uint8_t> song = {'M',
                                      'T',
                                      'h',
                                      'd',
                                      0,
                                      0,
                                      0,
                                      6,
                                      0,
                                      1,
                                      static_cast<std::uint8_t>(tracks >> 8),
                                      static_cast<std::uint8_t>(tracks),
                                      0x01,
                                      0xE0};
    // A track with nothing but its end event, so it adds to the count without adding sound or
    // length.
    const std::vector<std::uint8_t> empty = {'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    const std::vector<std::uint8_t> first = HeldNote(1);
    // The first 14 bytes of HeldNote's song are its own header. Skipping them leaves the bare
    // track chunk to follow the header built here.
    song.insert(song.end(), first.begin() + 14, first.end());
    // Starts at 1 because the track with the note is already in.
    for (int track = 1; track < tracks; ++track)
        song.insert(song.end(), empty.begin(), empty.end());
    return song;
}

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
        // Playing runs in real time, so the test waits for the driver to write a stretch of the
        // song and then drops the rest.
        SDL_Delay(2500);
    }
    EXPECT_GT(audio.Finish(), 1000) << "the written samples are silent";
}

TEST(MidiDevice, ASongIsHeardAgainAfterTheDeviceClosedAndReopened)
{
    for (int opening = 0; opening < 2; ++opening) {
        // Each round has a folder and file of its own, so sound from the first opening cannot pass
        // for sound from the second.
        CDiskAudio audio;
        {
            CMidiDevice device;
            ASSERT_TRUE(device.Open((SongsFolder() / "ode-to-joy.mid").string()));
            device.WaitUntilLoaded();
            ASSERT_TRUE(device.Play());
            SDL_Delay(2500);
        }
        EXPECT_GT(audio.Finish(), 1000) << "opening " << opening;
    }
}

TEST(MidiDevice, AFileNamedMidThatIsNotMidiDoesNotOpenAndMakesNoSound)
{
    CDiskAudio audio;
    // The name ends in .mid but the content starts like a wave file, so the refusal has to come
    // from the bytes.
    Write(audio.Folder() / "fake.mid", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'});
    {
        CMidiDevice device;
        EXPECT_FALSE(device.Open((audio.Folder() / "fake.mid").string()));
        EXPECT_FALSE(device.Play());
        EXPECT_FALSE(device.IsPlaying());
        EXPECT_FALSE(device.Open((audio.Folder() / "absent.mid").string()));
        // Time for a sound started by mistake to reach the file before it is measured.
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
        // The song's 500 ms plus 400 ms for buffers still on their way. The tail of the released
        // note does not count as playing.
        SDL_Delay(900);
        EXPECT_FALSE(device.IsPlaying());
        device.Close();
        EXPECT_FALSE(device.IsPlaying());
    }
    EXPECT_GT(audio.Finish(), 1000);
}

TEST(MidiDevice, ASongEndsWhenItsSamplesAreMixedUnderAnAudioClockSlowerThanTheWall)
{
    // 116 ms for every 46 ms buffer: the song's second takes two and a half.
    CDiskAudio audio(116);
    // Two quarters of half a second each: one second by the tempo map.
    Write(audio.Folder() / "second.mid", HeldNote(2));
    {
        CMidiDevice device;
        ASSERT_TRUE(device.Open((audio.Folder() / "second.mid").string()));
        ASSERT_DOUBLE_EQ(device.SongSeconds(), 1.0);
        device.WaitUntilLoaded();
        // FramesMixed keeps counting across songs, so the song's share is the difference from
        // here.
        const std::uint64_t before = CAudioSystem::FramesMixed();
        ASSERT_TRUE(device.Play());
        // At 116 ms a buffer about 11 buffers pass in 1300 ms, and 11 times 46 ms is only half a
        // second of audio. A device timing the song by the wall clock would have ended it by now.
        SDL_Delay(1300);
        EXPECT_TRUE(device.IsPlaying()) << "the wall clock has passed the song's length, the audio has not";
        ASSERT_TRUE(WaitUntil([&] { return !device.IsPlaying(); }));
        // kFrequency frames are one second of audio, exactly the song's length.
        EXPECT_GE(CAudioSystem::FramesMixed() - before, static_cast<std::uint64_t>(CAudioSystem::kFrequency))
            << "ended before its last event was mixed";
        EXPECT_FALSE(device.HasFailed());
    }
    EXPECT_GT(audio.Finish(), 1000);
}

// A song that must be refused. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct RefusedSong {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// GoogleTest finds this by argument lookup and prints the name in place of the song's bytes.
void PrintTo(const RefusedSong& song, std::ostream* os)
{
    *os << song.name;
}

class MidiDeviceRefuses : public ::testing::TestWithParam<RefusedSong> {};

// Songs our reader takes as whole but FluidSynth plays as silence.
TEST_P(MidiDeviceRefuses, ASongTheSynthesizerWouldPlayAsSilenceDoesNotOpen)
{
    CDiskAudio audio;
    Write(audio.Folder() / "song.mid", GetParam().bytes);
    {
        CMidiDevice device;
        // The refusal must come from Open itself, before a synthesizer is involved. That is also
        // why the file is expected to hold exact zeros and not merely quiet samples.
        EXPECT_FALSE(device.Open((audio.Folder() / "song.mid").string()));
        EXPECT_FALSE(device.Play());
        EXPECT_FALSE(device.IsPlaying());
    }
    EXPECT_EQ(audio.Finish(), 0);
}

// 128 tracks lie just past the limit. 300 guards the high byte of the count: a reader that looked
// at the low byte alone would see 44 and let the song through.
INSTANTIATE_TEST_SUITE_P(Cases, MidiDeviceRefuses,
                         ::testing::Values(RefusedSong{"OneTrackOverTheLimit", ManyTracks(128)},
                                           RefusedSong{"TracksOverAByte", ManyTracks(300)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MidiDevice, ASongOfAsManyTracksAsTheSynthesizerReadsIsHeard)
{
    CDiskAudio audio;
    // Takes the limit from the code under test, so the song stays at the edge if the limit
    // changes. The note in the first track is what must be heard.
    Write(audio.Folder() / "song.mid", ManyTracks(kMaxSynthesizerTracks));
    {
        CMidiDevice device;
        ASSERT_TRUE(device.Open((audio.Folder() / "song.mid").string()));
        device.WaitUntilLoaded();
        ASSERT_TRUE(device.Play());
        ASSERT_TRUE(WaitUntil([&] { return !device.IsPlaying(); }));
        EXPECT_FALSE(device.HasFailed());
    }
    EXPECT_GT(audio.Finish(), 1000);
}

TEST(MidiDevice, ASongTheSynthesizerStopsAtOnceHasFailed)
{
    CDiskAudio audio;
    // A chunk whose name is not ASCII: our reader skips it, FluidSynth gives up on the file.
    Write(audio.Folder() / "song.mid", HeldNote(8, {0xC1, 0xC2, 0xC3, 0xC4, 0, 0, 0, 2, 0, 0}));
    {
        CMidiDevice device;
        // Opening succeeds because our reader accepts the file, so the failure can show only once
        // the synthesizer plays it.
        ASSERT_TRUE(device.Open((audio.Folder() / "song.mid").string()));
        device.WaitUntilLoaded();
        ASSERT_TRUE(device.Play());
        ASSERT_TRUE(WaitUntil([&] { return !device.IsPlaying(); }));
        // IsPlaying turns false after a normal end too; HasFailed is what tells the two apart. The
        // song is eight quarters, four seconds, long.
        EXPECT_TRUE(device.HasFailed());
        device.Close();
        EXPECT_FALSE(device.HasFailed()) << "closed";
    }
    EXPECT_LT(audio.Finish(), 100) << "more than the synthesizer's dither";
}

TEST(MidiDevice, WithoutTheSoundfontASongPlaysSilentlyForItsLength)
{
    CDiskAudio audio;
    {
        CMidiDevice device(audio.Folder() / "no-such-soundfont.sf2");
        ASSERT_TRUE(device.Open((SongsFolder() / "greensleeves.mid").string()));
        // Without a soundfont there is nothing to load, so no wait comes before Play.
        EXPECT_FALSE(device.IsLoading());
        ASSERT_TRUE(device.Play());
        EXPECT_TRUE(device.IsPlaying());
        // IsAudible is the sign that the song only keeps time; IsPlaying alone would not show it.
        EXPECT_FALSE(device.IsAudible());
        SDL_Delay(300);
    }
    EXPECT_EQ(audio.Finish(), 0);
}

TEST(MidiDevice, CountsAsPlayingWhileTheSongStillLoads)
{
    CDiskAudio audio;
    // No inner scope is needed here: locals are destroyed in reverse order, so the device ends
    // before audio declared above it.
    CMidiDevice device;
    ASSERT_TRUE(device.Open((SongsFolder() / "minuet-in-g.mid").string()));
    // Play is called without waiting for the load. The request must be kept and the song must
    // still be playing when the load is done.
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
        // Each round abandons a load that may still be running. The song opened afterwards must
        // neither be blocked by those loads nor be replaced by one of them.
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
