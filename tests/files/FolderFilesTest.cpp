/*
 * Checks the load and store functions for preferences, music preferences, the level list and the
 * saved game against real files in a temporary folder: their names and sizes, round trips, and the
 * condition reported when a file is absent, damaged, too long or unreadable. FolderFilesTest
 * carries the single tests, and two parameterised fixtures derive from it. One runs the same
 * checks over a table of the four files, whose lambdas hide their different record types. The
 * other writes level files by hand with counts that disagree with the records.
 */
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/SavedGameBytes.h"
#include "files/FileIo.h"
#include "files/FileNames.h"
#include "files/GameFile.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "files/MusicPrefsFile.h"
#include "files/PrefsFile.h"

namespace zantrel::test {
namespace {

using CNames = std::vector<std::string>;

// This must differ from a default CPrefsRecord: the unreadable-file test loads into a default one
// and expects it to be unequal to this.
CPrefsRecord SomePrefs()
{
    CPrefsRecord prefs;
    prefs.placement.showCommand = kShowMaximised;
    prefs.placement.normalRect = {40, 50, 840, 650};
    prefs.colours[7] = ColourValue(1, 2, 3);
    prefs.backgroundPattern = 4;
    return prefs;
}

// The folder name is eight characters long, which the expected file size of 20 + 8 counts on.
CMusicPrefs SomeMusicPrefs()
{
    CMusicPrefs prefs;
    prefs.musicOn = false;
    prefs.player.folder = "my songs";
    return prefs;
}

CLevelList SomeLevels()
{
    CLevelList levels;
    CLevel level;
    level.SetName("Twilight");
    level.m_boardSize = 9;
    levels.Append(level);
    level.SetName("Dawn");
    // The same object is appended twice. Renaming it after the first Append leaves the entry
    // already in the list as it was, so the list holds Twilight and Dawn, both with board size 9.
    levels.Append(level);
    return levels;
}

class FolderFilesTest : public test::CTempFolderTest {
  protected:
    // Nothing creates this folder, so loads find no file in it and stores have nowhere to write.
    std::filesystem::path Missing() const { return Folder() / "no such folder"; }
};

TEST_F(FolderFilesTest, EachFileGoesUnderItsOwnNameAndComesBack)
{
    CPrefsRecord prefs = SomePrefs();
    CMusicPrefs music = SomeMusicPrefs();
    CLevelList levels = SomeLevels();
    ASSERT_TRUE(StoreMusicPrefsFile(Folder(), music));
    ASSERT_TRUE(StorePrefsFile(Folder(), prefs));
    ASSERT_TRUE(StoreLevelFile(Folder(), levels));
    // Entries sorts by character code, so the capital V comes before the small letters. The exact
    // list also shows that storing leaves no helper file behind.
    EXPECT_EQ(Entries(), (CNames{"V3PREFS.SAV", "gsdata.sav", "prefs.sav"}));
    EXPECT_EQ(ReadFile(kPrefsFileName).size(), 96u);
    // Version and count take 8 bytes and each level 300, so two levels make 608.
    EXPECT_EQ(ReadFile(kLevelFileName).size(), 8u + 2 * 300);
    EXPECT_EQ(ReadFile(kMusicPrefsFileName).size(), 20u + 8);

    CPrefsRecord prefsRead;
    CMusicPrefs musicRead;
    CLevelList levelsRead;
    EXPECT_EQ(LoadPrefsFile(Folder(), prefsRead), EFileCondition::Whole);
    EXPECT_EQ(LoadMusicPrefsFile(Folder(), musicRead), EFileCondition::Whole);
    EXPECT_EQ(LoadLevelFile(Folder(), levelsRead), EFileCondition::Whole);
    EXPECT_EQ(prefsRead, prefs);
    EXPECT_EQ(musicRead, music);
    EXPECT_EQ(levelsRead.GetNames(), (CNames{"Twilight", "Dawn"}));
    EXPECT_EQ(levelsRead.GetAt(1).m_boardSize, 9);
}

TEST_F(FolderFilesTest, AbsentFilesLeaveTheDefaults)
{
    CPrefsRecord prefs;
    CMusicPrefs music;
    // The list starts with two levels because an absent file has to empty it. The two preference
    // records start at their defaults and have to stay there.
    CLevelList levels = SomeLevels();
    EXPECT_EQ(LoadPrefsFile(Missing(), prefs), EFileCondition::Absent);
    EXPECT_EQ(LoadMusicPrefsFile(Missing(), music), EFileCondition::Absent);
    EXPECT_EQ(LoadLevelFile(Missing(), levels), EFileCondition::Absent);
    EXPECT_EQ(prefs, CPrefsRecord{});
    EXPECT_EQ(music, CMusicPrefs{});
    EXPECT_EQ(levels.GetCount(), 0);
}

TEST_F(FolderFilesTest, FolderThatCannotBeWrittenFailsQuietly)
{
    // A regular file where the folder should be.
    WriteFile("not a folder", {1, 2, 3});
    const std::filesystem::path blocked = Folder() / "not a folder";
    CPrefsRecord prefs;
    CMusicPrefs music;
    CLevelList levels = SomeLevels();
    CGame game;
    // The two folders fail in different ways: one does not exist, and the other is a regular file,
    // below which no path can be opened.
    for (const std::filesystem::path& folder : {Missing(), blocked}) {
        EXPECT_FALSE(StorePrefsFile(folder, prefs));
        EXPECT_FALSE(StoreMusicPrefsFile(folder, music));
        EXPECT_FALSE(StoreLevelFile(folder, levels));
        EXPECT_FALSE(StoreGameFile(folder, game));
    }
    // The failed stores must neither create the missing folder nor change the three bytes of the
    // file in the way.
    EXPECT_EQ(Entries(), (CNames{"not a folder"}));
    EXPECT_EQ(ReadFile("not a folder"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FolderFilesTest, WritingReplacesTheOldFileWhole)
{
    // The old file is longer than the 96-byte record, so merely overwriting its start would leave
    // 404 old bytes behind and show in the size.
    WriteFile(kPrefsFileName, std::vector<std::uint8_t>(500, 0xEE));
    CPrefsRecord prefs = SomePrefs();
    ASSERT_TRUE(StorePrefsFile(Folder(), prefs));
    EXPECT_EQ(ReadFile(kPrefsFileName).size(), 96u);
    EXPECT_EQ(Entries(), (CNames{"prefs.sav"}));
}

// A folder in a file's place can be neither read nor replaced, and stays.
TEST_F(FolderFilesTest, FolderInPlaceOfEachFile)
{
    // The inner folder keeps each directory from being empty. An empty one could be deleted by a
    // plain remove, and the store would then succeed.
    for (const char* name : {kMusicPrefsFileName, kPrefsFileName, kLevelFileName, kGameFileName})
        std::filesystem::create_directories(Folder() / name / "inside");
    CPrefsRecord prefs = SomePrefs();
    CMusicPrefs music = SomeMusicPrefs();
    CLevelList levels = SomeLevels();
    CGame game;
    EXPECT_FALSE(StorePrefsFile(Folder(), prefs));
    EXPECT_FALSE(StoreMusicPrefsFile(Folder(), music));
    EXPECT_FALSE(StoreLevelFile(Folder(), levels));
    EXPECT_FALSE(StoreGameFile(Folder(), game));
    EXPECT_EQ(LoadPrefsFile(Folder(), prefs), EFileCondition::Unreadable);
    EXPECT_EQ(LoadMusicPrefsFile(Folder(), music), EFileCondition::Unreadable);
    EXPECT_EQ(LoadLevelFile(Folder(), levels), EFileCondition::Unreadable);
    EXPECT_EQ(LoadGameFile(Folder(), game), EFileCondition::Unreadable);
    // Unreadable files leave both preference records as they were passed in, but the level list is
    // emptied, just as for an absent file.
    EXPECT_EQ(prefs, SomePrefs());
    EXPECT_EQ(music, SomeMusicPrefs());
    EXPECT_EQ(levels.GetCount(), 0);
    EXPECT_EQ(Entries(), (CNames{"V3PREFS.SAV", "gsd.sav", "gsdata.sav", "prefs.sav"}));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / kGameFileName / "inside"));
}

TEST_F(FolderFilesTest, SavedGameComesBackAndAbsentOrDamagedOnesAreNotRead)
{
    CRandom random;
    random.Seed(77);
    CGame game(random);
    game.m_level.SetName("Saved Level");
    game.NewGame(true);
    ASSERT_TRUE(StoreGameFile(Folder(), game));
    EXPECT_EQ(Entries(), (CNames{"gsd.sav"}));

    // The loaded game starts with another level name, so finding "Saved Level" in it proves that
    // the file was taken.
    CGame loaded(random);
    ASSERT_EQ(LoadGameFile(Folder(), loaded), EFileCondition::Whole);
    EXPECT_EQ(loaded.m_level.GetName(), "Saved Level");
    EXPECT_EQ(loaded.GetQueueLength(), CGame::kQueueLength);

    CGame untouched(random);
    EXPECT_EQ(LoadGameFile(Missing(), untouched), EFileCondition::Absent);
    std::vector<std::uint8_t> damaged = ReadFile(kGameFileName);
    // One flipped bit in the first byte is enough for the whole game to be refused. This differs
    // from a stray byte at the end, after which the record is still taken.
    damaged[0] ^= 1;
    WriteFile(kGameFileName, damaged);
    EXPECT_EQ(LoadGameFile(Folder(), untouched), EFileCondition::Damaged);
    // "Default" is the name a new game's level starts with, so neither failed load has changed the
    // game.
    EXPECT_EQ(untouched.m_level.GetName(), "Default");
}

// Each of the four files, written by the game, then lengthened: the record it
// holds is still taken, and the file counts as damaged, so that it is kept.
struct CGameFileCase {
    const char* name;
    // Writes the file into the folder.
    std::function<void(const std::filesystem::path&)> store;
    // Loads it; true in taken when what store wrote came back.
    std::function<EFileCondition(const std::filesystem::path&, bool& taken)> load;
    // An upper bound, not the size of the file that store writes.
    std::size_t largest; // the largest whole file
};

// The fixed seed makes every call build the same bytes. The table below relies on this: one call
// writes the file and another is compared with what was loaded.
std::vector<std::uint8_t> SavedGameImage()
{
    CRandom random;
    random.Seed(5);
    CGame game(random);
    game.m_level.SetName("Saved Level");
    game.NewGame(true);
    return SavedGameBytes(game);
}

// The store lambdas drop the result of storing, so a failed store shows only in the condition the
// next load returns. Each load lambda starts from a fresh object, so taken can become true only if
// the load filled it with the stored values.
const CGameFileCase kGameFiles[] = {
    {kMusicPrefsFileName, [](const auto& folder) { StoreMusicPrefsFile(folder, SomeMusicPrefs()); },
     [](const auto& folder, bool& taken) {
         CMusicPrefs prefs;
         const EFileCondition condition = LoadMusicPrefsFile(folder, prefs);
         taken = prefs == SomeMusicPrefs();
         return condition;
     },
     kMaxMusicPrefsFileSize},
    {kPrefsFileName, [](const auto& folder) { StorePrefsFile(folder, SomePrefs()); },
     [](const auto& folder, bool& taken) {
         CPrefsRecord prefs;
         const EFileCondition condition = LoadPrefsFile(folder, prefs);
         taken = prefs == SomePrefs();
         return condition;
     },
     kMaxPrefsFileSize},
    {kLevelFileName, [](const auto& folder) { StoreLevelFile(folder, SomeLevels()); },
     [](const auto& folder, bool& taken) {
         CLevelList levels;
         const EFileCondition condition = LoadLevelFile(folder, levels);
         // Levels are compared by their names alone; their other fields are not looked at here.
         taken = levels.GetNames() == SomeLevels().GetNames();
         return condition;
     },
     MaxLevelFileSize()},
    {kGameFileName, [](const auto& folder) { WriteFileReplacing(folder / kGameFileName, SavedGameImage()); },
     [](const auto& folder, bool& taken) {
         CGame game;
         const EFileCondition condition = LoadGameFile(folder, game);
         // Both games are turned into saved bytes, so the comparison covers whatever the file
         // format records.
         taken = SavedGameBytes(game) == SavedGameImage();
         return condition;
     },
     kMaxSavedGameSize},
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing case;
// without it, it would dump the struct's raw bytes.
void PrintTo(const CGameFileCase& file, std::ostream* out)
{
    *out << file.name;
}

// FolderFilesTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FolderFileLengthened : public FolderFilesTest, public ::testing::WithParamInterface<CGameFileCase> {};

TEST_P(FolderFileLengthened, AsWrittenItIsWhole)
{
    GetParam().store(Folder());
    bool taken = false;
    EXPECT_EQ(GetParam().load(Folder(), taken), EFileCondition::Whole);
    EXPECT_TRUE(taken);
    // A file as the game stores it must fit the stated largest size, or a reader that stops there
    // would cut off a good record.
    EXPECT_LE(ReadFile(GetParam().name).size(), GetParam().largest);
}

TEST_P(FolderFileLengthened, ABytePastTheRecordMakesItDamagedWithTheRecordTaken)
{
    GetParam().store(Folder());
    // A stray zero could pass for padding, so it is tried as well as a nonzero byte.
    for (std::uint8_t stray : {0x00, 0x7F}) {
        std::vector<std::uint8_t> bytes = ReadFile(GetParam().name);
        const std::size_t whole = bytes.size();
        bytes.push_back(stray);
        WriteFile(GetParam().name, bytes);
        bool taken = false;
        EXPECT_EQ(GetParam().load(Folder(), taken), EFileCondition::Damaged) << int{stray};
        EXPECT_TRUE(taken) << int{stray};
        // Back to the stored length, so that the second round again adds one byte and not two.
        bytes.resize(whole);
        WriteFile(GetParam().name, bytes);
    }
}

TEST_P(FolderFileLengthened, AFileOfGigabytesIsReadOnlyToItsLargestSizeAndIsDamaged)
{
    GetParam().store(Folder());
    // 3ull << 30 is 3221225472 bytes, more than a signed 32-bit size can hold; the ull suffix
    // keeps the shift from overflowing int. The added part reads as zeros and takes hardly any
    // disk space where sparse files are supported.
    std::filesystem::resize_file(Folder() / GetParam().name, 3ull << 30);
    bool taken = false;
    EXPECT_EQ(GetParam().load(Folder(), taken), EFileCondition::Damaged);
    EXPECT_TRUE(taken);
}

TEST_P(FolderFileLengthened, ANamedPipeOrADeviceIsUnreadableAtOnce)
{
    const std::filesystem::path file = Folder() / GetParam().name;
    // The empty string stands for a named pipe; the others are devices reached through a symbolic
    // link. Opening a pipe for reading blocks while it has no writer, and the two devices never
    // reach an end, so a load that treats them as ordinary files can hang here.
    for (const char* device : {"", "/dev/zero", "/dev/urandom"}) {
        // This removes the link itself and not the device it points to. The name must be free
        // before the next link is made; in the first round there is nothing to remove, which is no
        // error.
        std::filesystem::remove(file);
        if (*device)
            std::filesystem::create_symlink(device, file);
        else
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        // Starts as true, so the false expected below has to come from the load lambda.
        bool taken = true;
        EXPECT_EQ(GetParam().load(Folder(), taken), EFileCondition::Unreadable) << device;
        EXPECT_FALSE(taken) << device;
    }
}

// Test names may not contain a dot, so gsd.sav becomes gsd_sav.
INSTANTIATE_TEST_SUITE_P(Files, FolderFileLengthened, ::testing::ValuesIn(kGameFiles),
                         [](const auto& info) { return CaseName(info.param.name); });

// The level file's count is weighed against the file before anything is read:
// a count of more records than the file holds reads those it holds, and no
// count makes the game read past kMaxLevelCount records.
struct CLevelCount {
    const char* what;
    // What the header claims, whatever follows it.
    std::int64_t count;
    // How many full records are really written after the header.
    int records;
    // How many levels the list must hold after loading.
    int read;
};

void PrintTo(const CLevelCount& count, std::ostream* out)
{
    *out << count.what;
}

class FolderLevelCount : public FolderFilesTest, public ::testing::WithParamInterface<CLevelCount> {};

TEST_P(FolderLevelCount, ReadsOnlyTheRecordsTheFileHoldsAndCounts)
{
    CBytes bytes;
    bytes.Int32(1).Int32(GetParam().count);
    for (int i = 0; i < GetParam().records; ++i)
        bytes.Int32(0).Zeros(CLevel::kRecordSize - 4);
    WriteFile(kLevelFileName, bytes.Get());
    CLevelList levels;
    // No row has a count that matches its records, so each is damaged. With a count of 1 and 3
    // records, one level is read and 600 bytes are left over; with -1 and 2 records, both are
    // read.
    EXPECT_EQ(LoadLevelFile(Folder(), levels), EFileCondition::Damaged);
    EXPECT_EQ(levels.GetCount(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Counts, FolderLevelCount,
                         ::testing::Values(CLevelCount{"MoreThanThere", 5, 2, 2},
                                           CLevelCount{"FewerThanThere", 1, 3, 1},
                                           CLevelCount{"Negative", -1, 2, 2},
                                           CLevelCount{"Largest", 2147483647, 1, 1},
                                           CLevelCount{"OneAboveTheMost", kMaxLevelCount + 1, 3, 3},
                                           CLevelCount{"TheMostButFewThere", kMaxLevelCount, 4, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(FolderFilesTest, TheLevelFileReadsNoMoreThanTheMostLevelsAListHolds)
{
    CBytes bytes;
    // The count matches the records written, so the file agrees with itself and only the limit on
    // the list's length makes it damaged.
    bytes.Int32(1).Int32(kMaxLevelCount + 1);
    for (int i = 0; i < kMaxLevelCount + 1; ++i)
        bytes.Int32(0).Zeros(CLevel::kRecordSize - 4);
    WriteFile(kLevelFileName, bytes.Get());
    CLevelList levels;
    EXPECT_EQ(LoadLevelFile(Folder(), levels), EFileCondition::Damaged);
    EXPECT_EQ(levels.GetCount(), kMaxLevelCount);
    EXPECT_TRUE(levels.IsFull());
    CLevel playing;
    // A full list refuses a new level with -1 and keeps its length.
    EXPECT_EQ(levels.AddLevel(CLevel(), playing), -1);
    EXPECT_EQ(levels.GetCount(), kMaxLevelCount);
}

} // namespace
} // namespace zantrel::test
