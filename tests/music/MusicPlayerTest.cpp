/*
 * Drives a CMusicPlayer by hand against a fake synthesizer, folder list and window, so seconds of
 * playing pass without waiting. Make seeds the program's generator, fills the folder and creates
 * the player; Tick then delivers timer calls, and the starts the fake device has recorded show
 * what was played. Restore comes before Create where saved settings matter. The generator is
 * shared by the whole program, so a test whose outcome depends on the draws seeds it first. The
 * last test reads a real folder from disk instead of the fake one.
 */
#include <algorithm>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Archive.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "fakes/MusicFakes.h"
#include "files/MusicPrefsFile.h"
#include "music/MusicPlayer.h"
#include "music/SongFolder.h"

namespace zantrel::test {
namespace {

using fakes::CFakeMidiDevice;
using fakes::CFakeMusicHost;
using fakes::CFakeSongFolders;

// A player over a fake folder "songs" of N songs, a fake synthesizer and a
// fake window whose timer ticks only while it runs.
class MusicPlayerTest : public ::testing::Test {
  protected:
    // The song count must be set before Create, which already decides from it whether the timer
    // runs: with 0 songs it stays stopped.
    void Make(int songs, std::uint32_t seed = 1)
    {
        ProgramRandom().Seed(seed);
        m_folders.SetSongCount("songs", songs);
        m_player.Create("");
    }

    // Ticks while the timer runs; returns the indices of the songs started meanwhile.
    std::vector<int> Tick(int count = 1)
    {
        // The device appends each start to m_starts, so the size taken here divides the older
        // starts from those of this call.
        const std::size_t before = m_device.m_starts.size();
        // A stopped timer ends the loop early, as no calls would come from a real one. Tick(50)
        // may therefore deliver fewer than 50 calls.
        for (int k = 0; k < count && m_host.m_timerRunning; ++k)
            m_player.OnTimer(m_host.m_timerId);
        std::vector<int> started;
        for (std::size_t i = before; i < m_device.m_starts.size(); ++i)
            started.push_back(CFakeSongFolders::SongIndex(m_device.m_starts[i].path));
        return started;
    }

    // Ticks until a song starts (at most 10 ticks); returns how many ticks it took.
    int TicksToNextStart()
    {
        // The tick that starts the song is counted, so a song heard on the very next tick gives 1.
        // With the timer stopped the ten rounds deliver nothing and the result is -1.
        for (int ticks = 1; ticks <= 10; ++ticks)
            if (!Tick().empty())
                return ticks;
        return -1;
    }

    // Plays n songs through: each is seen playing by a tick, then ends.
    std::vector<int> PlaySongs(int n)
    {
        std::vector<int> order;
        for (int i = 0; i < n; ++i) {
            // An ASSERT_ macro cannot stand here, because it returns without a value and this
            // method returns a vector.
            EXPECT_GT(TicksToNextStart(), 0);
            order.push_back(CFakeSongFolders::SongIndex(m_device.m_starts.back().path));
            // Lets the player see the song playing before it ends. A song that was never seen
            // playing is followed by another start on the next tick, not on the second one.
            Tick();
            m_device.EndSong();
        }
        return order;
    }

    CFakeSongFolders m_folders;
    CFakeMidiDevice m_device;
    CFakeMusicHost m_host;
    // Declared last so that it is built after the three fakes it works on and destroyed before
    // them.
    CMusicPlayer m_player{m_device, m_folders, m_host};
};

TEST_F(MusicPlayerTest, ListsTheFolderSortedWithFullPaths)
{
    Make(3);
    EXPECT_EQ(m_player.Songs(), (std::vector<std::string>{"songs/song-0000.mid", "songs/song-0001.mid",
                                                          "songs/song-0002.mid"}));
    // One below zero fits the first start, which needs three ticks where a start after a song's
    // end needs two.
    EXPECT_EQ(m_player.IdleTicks(), -1);
    EXPECT_TRUE(m_host.m_timerRunning);
    EXPECT_EQ(m_host.m_timerId, 9125);
    EXPECT_EQ(m_host.m_timerPeriodMs, 1000);
}

TEST_F(MusicPlayerTest, TheFirstSongStartsAtTheThirdTick)
{
    Make(4);
    EXPECT_TRUE(Tick(2).empty());
    EXPECT_EQ(Tick().size(), 1u);
    EXPECT_FALSE(m_device.m_open.empty());
}

// The expected numbers follow half the songs, rounded down and at most 6: 3 songs give 1, 5 give
// 2, 12 give 6, and 40 still give 6.
struct RotationCase {
    int songs;
    std::size_t avoided; // how many songs started just before a start it never repeats
};

// GoogleTest finds this function through the parameter's namespace and uses it in messages,
// instead of printing the bytes of the struct.
void PrintTo(const RotationCase& c, std::ostream* os)
{
    *os << c.songs << " songs";
}

class MusicRotation : public MusicPlayerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(MusicRotation, EachStartAvoidsTheSongsStartedJustBeforeAndComesTwoTicksAfterTheEnd)
{
    const RotationCase c = GetParam();
    Make(c.songs, 20240611);
    // The first start is checked apart from the loop because it takes three ticks, and the later
    // ones two.
    ASSERT_EQ(TicksToNextStart(), 3);
    Tick();
    m_device.EndSong();
    // The device keeps its record of a start after the song ends, so the index can still be read
    // here.
    std::vector<int> order = {CFakeSongFolders::SongIndex(m_device.m_starts.back().path)};
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(TicksToNextStart(), 2) << "start " << i;
        order.push_back(CFakeSongFolders::SongIndex(m_device.m_starts.back().path));
        Tick();
        m_device.EndSong();
    }
    // The bound back <= i keeps the look back inside the list: at i = 2 with 6 avoided, only the
    // starts 1 and 0 are compared.
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t back = 1; back <= c.avoided && back <= i; ++back)
            EXPECT_NE(order[i], order[i - back]) << "start " << i << " repeats the one " << back << " before";
    // Nothing else is avoided: every song comes up.
    for (int song = 0; song < c.songs; ++song)
        EXPECT_NE(std::find(order.begin(), order.end(), song), order.end()) << "song " << song;
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicRotation,
                         ::testing::Values(RotationCase{1, 0}, RotationCase{2, 1}, RotationCase{3, 1},
                                           RotationCase{5, 2}, RotationCase{12, 6}, RotationCase{40, 6}),
                         [](const auto& info) { return std::to_string(info.param.songs) + "Songs"; });

TEST_F(MusicPlayerTest, TwoSongsStrictlyAlternateAfterTheFirstStart)
{
    // One of the two songs is always avoided after the first start, so the seed can affect only
    // which one begins. Hence 1 - previous turns 0 into 1 and 1 into 0.
    Make(2, 77);
    const std::vector<int> order = PlaySongs(9);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], 1 - order[i - 1]);
}

TEST_F(MusicPlayerTest, ASongThatNeverPlaysIsTriedAtThreeTicksThenThePlayerGivesUp)
{
    Make(1);
    m_device.MarkFailing("songs/song-0000.mid");
    // The fake records a start even for a file marked as failing, which is how the tries can be
    // counted. They fall on ticks 3, 4 and 5, with no pause between them.
    EXPECT_EQ(Tick(3).size(), 1u);
    EXPECT_EQ(Tick().size(), 1u);
    EXPECT_EQ(Tick().size(), 1u);
    EXPECT_TRUE(Tick(50).empty());
    EXPECT_EQ(m_host.m_reported, (std::vector<std::string>{"songs/song-0000.mid"})) << "told once";
}

TEST_F(MusicPlayerTest, ASongTheSynthesizerGivesUpOnIsToldOnceAndTheNextFollowsAsAfterAnEnd)
{
    Make(2);
    ASSERT_GT(TicksToNextStart(), 0);
    // Copied, because m_starts.back() is another song as soon as the next one starts.
    const std::string first = m_device.m_starts.back().path;
    EXPECT_TRUE(Tick().empty()) << "playing";
    EXPECT_TRUE(m_host.m_reported.empty());
    m_device.FailSong();
    // The first tick after the failure reports and closes the song but starts nothing; the next
    // song waits for the second.
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(m_host.m_reported, (std::vector<std::string>{first}));
    EXPECT_TRUE(m_device.m_open.empty()) << "closed";
    EXPECT_EQ(Tick().size(), 1u) << "at the second tick, as after a song's end";

    // The two songs alternate: the first comes back, fails again, and is not told again.
    m_device.EndSong();
    // The second song ended before any tick saw it playing, so the number of ticks is left open
    // and just the start is required.
    ASSERT_GT(TicksToNextStart(), 0);
    ASSERT_EQ(m_device.m_starts.back().path, first);
    m_device.FailSong();
    Tick();
    EXPECT_EQ(m_host.m_reported.size(), 1u);
}

TEST_F(MusicPlayerTest, AfterGivingUpSwitchingMusicOnStartsTheCountAgain)
{
    Make(1);
    m_device.MarkFailing("songs/song-0000.mid");
    // Ticks 3, 4 and 5 use up the tries, and the remaining ones pass in silence.
    Tick(20);
    // Music is already on, yet the call still clears the player's surrender. The next try then
    // comes at the second tick, not the third.
    m_player.SetMusicOn(true);
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(Tick().size(), 1u);
}

TEST_F(MusicPlayerTest, AfterGivingUpSwitchingMusicOffAndOnStartsTheCountAgain)
{
    Make(1);
    m_device.MarkFailing("songs/song-0000.mid");
    Tick(20);
    m_player.SetMusicOn(false);
    EXPECT_FALSE(m_host.m_timerRunning) << "an idle player does not wake";
    m_player.SetMusicOn(true);
    // A failing song is tried again on the next tick, so one start within two ticks means that it
    // came on the second. A start on the first would have given two.
    EXPECT_EQ(Tick(2).size(), 1u);
}

TEST_F(MusicPlayerTest, MusicOffStopsTheSongAtOnceAndOnStartsOneTwoTicksLater)
{
    Make(3);
    // The third tick starts a song and the fourth sees it playing, so music is switched off in the
    // middle of a song.
    Tick(3);
    Tick();
    ASSERT_TRUE(m_device.IsPlaying());
    m_player.SetMusicOn(false);
    EXPECT_FALSE(m_device.IsPlaying());
    EXPECT_TRUE(m_device.m_open.empty());
    EXPECT_FALSE(m_host.m_timerRunning);
    m_player.SetMusicOn(true);
    EXPECT_TRUE(m_host.m_timerRunning);
    EXPECT_EQ(TicksToNextStart(), 2);
}

TEST_F(MusicPlayerTest, PickingAFileInTheFolderInUseDoesNotInterruptTheSong)
{
    Make(3);
    Tick(4);
    ASSERT_TRUE(m_device.IsPlaying());
    const std::string playing = m_device.m_open;
    // Sets the answer of the fake file dialog. The folder part decides what happens, whichever of
    // the three songs is playing.
    m_host.m_nextChoice = "songs/song-0002.mid";
    EXPECT_EQ(m_player.ChooseFolder(), "songs");
    EXPECT_TRUE(m_device.IsPlaying());
    EXPECT_EQ(m_device.m_open, playing);
    // Reading the folder again would have emptied this list, as a change to another folder does in
    // the next test.
    EXPECT_EQ(m_player.Recent().size(), 1u) << "the list of songs was not read again";
}

TEST_F(MusicPlayerTest, PickingAnotherFolderStopsTheSongAndPlaysFromItAtTheSecondTick)
{
    Make(3);
    Tick(4);
    m_folders.SetSongCount("/music/calm", 2);
    m_host.m_nextChoice = "/music/calm/song-0001.mid";
    EXPECT_EQ(m_player.ChooseFolder(), "/music/calm");
    EXPECT_FALSE(m_device.IsPlaying());
    EXPECT_EQ(m_player.Songs().size(), 2u);
    EXPECT_TRUE(m_player.Recent().empty());
    ASSERT_EQ(TicksToNextStart(), 2);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with the folder.
    EXPECT_EQ(m_device.m_starts.back().path.rfind("/music/calm/", 0), 0u);
}

TEST_F(MusicPlayerTest, AFolderPickedAfterAnEmptyOneIsHeardAtTheSecondTick)
{
    Make(0);
    EXPECT_FALSE(m_host.m_timerRunning) << "no songs: nothing to wake for";
    m_folders.SetSongCount("more", 1);
    m_host.m_nextChoice = "more/song-0000.mid";
    m_player.ChooseFolder();
    // Has to hold before the next check, since the helper delivers no ticks while the timer is
    // stopped.
    EXPECT_TRUE(m_host.m_timerRunning);
    EXPECT_EQ(TicksToNextStart(), 2);
}

struct ChoiceCase {
    const char* chosen;
    const char* folder; // the music folder afterwards
};

class MusicFolderChoice : public MusicPlayerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MusicFolderChoice, TheFolderIsThePartBeforeTheLastSlash)
{
    Make(2);
    m_host.m_nextChoice = GetParam().chosen;
    // The value returned and the folder kept must agree. "/home/a b/x.MID" gives "/home/a b",
    // while "tune.mid" has no slash and leaves "songs" in use.
    EXPECT_EQ(m_player.ChooseFolder(), GetParam().folder);
    EXPECT_EQ(m_player.Folder(), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicFolderChoice,
                         ::testing::Values(ChoiceCase{"", "songs"},         // cancelled
                                           ChoiceCase{"tune.mid", "songs"}, // no folder in it
                                           ChoiceCase{"/home/a b/x.MID", "/home/a b"},
                                           ChoiceCase{"/x.mid", ""},             // the root
                                           ChoiceCase{"Songs/x.mid", "Songs"})); // case counts

TEST_F(MusicPlayerTest, TheDialogStartsInTheMusicFolder)
{
    Make(1);
    m_player.ChooseFolder();
    m_folders.SetSongCount("/elsewhere", 1);
    m_host.m_nextChoice = "/elsewhere/a.mid";
    m_player.ChooseFolder();
    m_player.ChooseFolder();
    // The second dialog still opens in "songs", because its start folder is taken before the
    // answer moves the player to "/elsewhere"; the third opens there.
    EXPECT_EQ(m_host.m_startFolders, (std::vector<std::string>{"songs", "songs", "/elsewhere"}));
}

TEST_F(MusicPlayerTest, APickDrawsFromTheGeneratorThatDealsThePieces)
{
    // Deals a new game from the generator's present state and copies its queue, so that two states
    // can be compared by the pieces they lead to.
    auto dealtQueue = []() {
        CGame game;
        game.NewGame(true);
        std::vector<CPiece> queue;
        for (int i = 0; i < game.GetQueueLength(); ++i)
            queue.push_back(*game.GetQueuePiece(i));
        return queue;
    };
    ProgramRandom().Seed(4242);
    const std::vector<CPiece> withoutMusic = dealtQueue();
    ProgramRandom().Seed(4242);
    // Stands for the single draw that the player makes when it picks a song.
    ProgramRandom().Next();
    const std::vector<CPiece> afterOneDraw = dealtQueue();

    // Seeds with the same number as above. The pick costs a draw even though the folder holds one
    // song and there is nothing to choose.
    Make(1, 4242);
    ASSERT_EQ(Tick(3).size(), 1u);
    const std::vector<CPiece> afterAPick = dealtQueue();
    EXPECT_EQ(afterAPick, afterOneDraw);
    // Guards the check above: if one draw did not change the queue, equal queues would prove
    // nothing.
    EXPECT_NE(afterAPick, withoutMusic);
}

TEST_F(MusicPlayerTest, ANonEmptyFolderGivenAtCreationReplacesTheRestoredOne)
{
    m_folders.SetSongCount("elsewhere", 2);
    m_player.Restore(true, "songs");
    // The two songs found below exist only in "elsewhere", so the list too comes from the folder
    // given here and not from the restored one.
    m_player.Create("elsewhere");
    EXPECT_EQ(m_player.Folder(), "elsewhere");
    EXPECT_EQ(m_player.Songs().size(), 2u);
}

TEST_F(MusicPlayerTest, MusicRestoredOffKeepsTheTimerStopped)
{
    m_folders.SetSongCount("songs", 3);
    m_player.Restore(false, "songs");
    m_player.Create("");
    EXPECT_FALSE(m_host.m_timerRunning);
    EXPECT_TRUE(Tick(10).empty());
}

// The player's settings as the main window stores and reads them.
CMusicPrefs RoundTrip(CMusicPrefs prefs)
{
    // One archive writes and a second one reads the same bytes into fresh settings, so a value
    // that was not carried over shows up as a default.
    CArchive out;
    StoreMusicPrefs(out, prefs);
    CArchive in(out.Buffer());
    CMusicPrefs read;
    EXPECT_TRUE(LoadMusicPrefs(in, read));
    return read;
}

TEST_F(MusicPlayerTest, AThreeHundredCharacterFolderRoundTrips)
{
    // Longer than 255, so a length kept in a single byte could not carry it.
    const std::string folder(300, 'f');
    m_folders.SetSongCount(folder, 1);
    m_player.Restore(false, folder);
    m_player.Create("");
    // Music is off because on is what remains when the settings cannot be read; a lost flag would
    // therefore be noticed.
    const CMusicPrefs read = RoundTrip(
        {.musicOn = false, .player = {.musicOn = m_player.IsMusicOn(), .folder = m_player.Folder()}});
    EXPECT_EQ(read.player.folder, folder);
    EXPECT_FALSE(read.player.musicOn);
    m_player.Restore(read.player.musicOn, read.player.folder);
    EXPECT_EQ(m_player.Folder(), folder);
}

TEST_F(MusicPlayerTest, ABodyWithAWrongTagLeavesMusicOnAndTheSongsFolder)
{
    CArchive out;
    out.WriteInt32(533833);
    out.WriteInt32(1);
    out.WriteInt32(42529946);
    out.WriteInt32(0);
    out.WriteInt32(3);
    CArchive in(out.Buffer());
    CMusicPrefs prefs;
    // The result is not looked at: what counts is that the settings left behind are usable by the
    // player.
    LoadMusicPrefs(in, prefs);
    m_player.Restore(prefs.player.musicOn, prefs.player.folder);
    Make(2);
    EXPECT_TRUE(m_player.IsMusicOn());
    EXPECT_EQ(m_player.Folder(), "songs");
    EXPECT_EQ(m_player.Songs().size(), 2u);
}

TEST(SongFolder, ListsPlainFilesAndMatchesTheExtensionInAnyCase)
{
    namespace fs = std::filesystem;
    // The process number keeps test programs running at the same time out of each other's folder,
    // and remove_all clears what an earlier run with that number may have left.
    const fs::path dir = fs::temp_directory_path() / ("zantrel-songs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // A folder with a matching extension, which must not be listed as a song.
    fs::create_directories(dir / "folder.mid");
    // "mid" has no dot and "d.midi" has a longer extension, so neither may match.
    for (const char* name : {"b.mid", "A.MID", "c.Mid", "notes.txt", "mid", "d.midi"})
        std::ofstream(dir / name) << "x";

    CSongFolder folders;
    CFakeMidiDevice device;
    CFakeMusicHost host;
    CMusicPlayer player(device, folders, host);
    player.Restore(true, dir.string());
    player.Create("");
    const std::string prefix = dir.string() + "/";
    EXPECT_EQ(player.Songs(),
              (std::vector<std::string>{prefix + "A.MID", prefix + "b.mid", prefix + "c.Mid"}));

    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(folders.FileNames((dir / "absent").string()).empty());
    fs::remove_all(dir);
}

} // namespace
} // namespace zantrel::test
