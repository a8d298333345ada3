// The audio module as the game loads it: only at the first sound or song, and
// a game that cannot load it stays silent and keeps its songs' timing. Cases
// that steer where the module is loaded from run in a process of their own,
// since a process loads its module once.

#include <QFile>
#include <QLibrary>
#include <fstream>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/SoundPlayer.h"
#include "audio/AudioModuleLoader.h"
#include "audio/MidiSummary.h"
#include "audio/ModuleEffectChannel.h"
#include "audio/ModuleMidiSynthesizer.h"
#include "support/AudioThreads.h"
#include "support/TemporaryFolder.h"

namespace zantrel::test {
namespace {

constexpr const char* kSong = ZANTREL_SOURCE_DIR "/data/songs/greensleeves.mid";

std::vector<std::uint8_t> ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// A whole Standard MIDI File of 128 empty tracks: one more than FluidSynth reads.
void WriteSongOfTooManyTracks(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 128, 0x01, 0xE0};
    for (int track = 0; track < 128; ++track)
        song.insert(song.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
}

// What a game without its module does, checked in the child process; exits 0
// when all holds, else with the number of the first check that failed.
[[noreturn]] void PlayWithoutTheModuleAndExit(const std::filesystem::path& module)
{
    CAudioModuleLoader::LoadFrom(module);
    int check = 0;
    auto expect = [&check](bool holds) {
        ++check;
        if (!holds)
            std::_Exit(check);
    };
    CModuleEffectChannel effects;
    expect(effects.Load(kSoundRotate, ReadResource(CSoundPlayer::ResourcePath(kSoundRotate))));
    expect(effects.Has(kSoundRotate));
    effects.Play(kSoundRotate);
    expect(!effects.IsPlaying());
    expect(!effects.Has(kSoundRotate)); // nothing left to play
    expect(!effects.Load(kSoundRotate, ReadResource(CSoundPlayer::ResourcePath(kSoundRotate))));
    expect(CAudioModuleLoader::IfLoaded() == nullptr && !CAudioModuleLoader::IsDeviceOpen());

    CModuleMidiSynthesizer music;
    expect(!music.Open(ZANTREL_SOURCE_DIR "/data/gsdata.sav"));
    const std::filesystem::path tooManyTracks = module.parent_path() / "too-many-tracks.mid";
    WriteSongOfTooManyTracks(tooManyTracks);
    expect(!music.Open(tooManyTracks.string())); // the synthesizer could not play it either
    expect(music.Open(kSong));
    const std::optional<std::vector<std::uint8_t>> bytes = ReadSongFile(kSong, kMaxSongFileBytes);
    expect(bytes && music.SongSeconds() == SummariseMidi(*bytes)->seconds && music.SongSeconds() > 1.0);
    expect(!music.IsPlaying()); // opened, not yet played
    expect(music.Play() && music.IsPlaying() && !music.IsAudible());
    music.Close();
    expect(!music.IsPlaying());
    expect(SdlAudioThreads().empty());
    std::_Exit(0);
}

TEST(AudioModuleLoaderDeathTest, WithoutTheModuleNothingIsHeardAndSongsStillTakeTheirTime)
{
    const std::filesystem::path folder = MakeTemporaryFolder("zantrel-module");
    EXPECT_EXIT(PlayWithoutTheModuleAndExit(folder / "zantrel-audio.so"), ::testing::ExitedWithCode(0), "");
    std::ofstream(folder / "not-a-module.so") << "not a shared object";
    EXPECT_EXIT(PlayWithoutTheModuleAndExit(folder / "not-a-module.so"), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

TEST(AudioModuleLoader, AModuleOfAnotherVersionGivesNoAudio)
{
    QLibrary library(QString::fromStdString(CAudioModuleLoader::DefaultPath().string()));
    auto entry = reinterpret_cast<AudioModuleEntry>(library.resolve(kAudioModuleEntry));
    ASSERT_NE(entry, nullptr) << library.errorString().toStdString();
    EXPECT_NE(entry(kAudioModuleVersion), nullptr);
    EXPECT_EQ(entry(kAudioModuleVersion + 1), nullptr);
}

TEST(AudioModuleLoader, TheFirstSoundLoadsTheModuleAndGetsEverySoundThatItCanRead)
{
    CModuleEffectChannel effects;
    ASSERT_TRUE(effects.Load(kSoundRotate, ReadResource(CSoundPlayer::ResourcePath(kSoundRotate))));
    const std::vector<std::uint8_t> notASound{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    ASSERT_TRUE(effects.Load(kSoundClear, notASound)) << "kept, and read only by the module";
    EXPECT_EQ(CAudioModuleLoader::IfLoaded(), nullptr);
    EXPECT_FALSE(effects.IsPlaying());

    effects.Play(kSoundRotate);
    ASSERT_NE(CAudioModuleLoader::IfLoaded(), nullptr);
    EXPECT_TRUE(effects.IsPlaying());
    EXPECT_TRUE(effects.Has(kSoundRotate));
    EXPECT_FALSE(effects.Has(kSoundClear)) << "the module could not read it";
    EXPECT_FALSE(effects.Load(kSoundClear, notASound)) << "from now on the module checks at once";
    EXPECT_TRUE(WaitUntil([&effects] { return !effects.IsPlaying(); }));
    CAudioModuleLoader::IfLoaded()->Close();
}

TEST(AudioModuleLoader, TheFirstSongLoadsTheModuleAndASongThatCannotOpenDoesTooButPlaysNothing)
{
    CModuleMidiSynthesizer music;
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.Open(ZANTREL_SOURCE_DIR "/data/gsdata.sav"));
    ASSERT_NE(CAudioModuleLoader::IfLoaded(), nullptr);
    ASSERT_TRUE(music.Open(kSong));
    music.WaitUntilLoaded();
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.IsAudible()) << "the soundfont " << kGeneralMidiSoundFont << " is needed";
    music.Close();
    CAudioModuleLoader::IfLoaded()->Close();
}

} // namespace
} // namespace zantrel::test
