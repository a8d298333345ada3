#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "files/FileNames.h"
#include "files/GameFile.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "files/MusicPrefsFile.h"
#include "files/PrefsFile.h"

namespace zantrel::test {
namespace {

using CNames = std::vector<std::string>;

CPrefsRecord SomePrefs()
{
    CPrefsRecord prefs;
    prefs.placement.showCommand = kShowMaximised;
    prefs.placement.normalRect = {40, 50, 840, 650};
    prefs.colours[7] = ColourValue(1, 2, 3);
    prefs.backgroundPattern = 4;
    return prefs;
}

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
    levels.Append(level);
    return levels;
}

class FolderFilesTest : public test::CTempFolderTest {
  protected:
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
    EXPECT_EQ(Entries(), (CNames{"V3PREFS.SAV", "gsdata.sav", "prefs.sav"}));
    EXPECT_EQ(ReadFile(kPrefsFileName).size(), 96u);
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
    for (const std::filesystem::path& folder : {Missing(), blocked}) {
        EXPECT_FALSE(StorePrefsFile(folder, prefs));
        EXPECT_FALSE(StoreMusicPrefsFile(folder, music));
        EXPECT_FALSE(StoreLevelFile(folder, levels));
        EXPECT_FALSE(StoreGameFile(folder, game));
    }
    EXPECT_EQ(Entries(), (CNames{"not a folder"}));
    EXPECT_EQ(ReadFile("not a folder"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FolderFilesTest, WritingReplacesTheOldFileWhole)
{
    WriteFile(kPrefsFileName, std::vector<std::uint8_t>(500, 0xEE));
    CPrefsRecord prefs = SomePrefs();
    ASSERT_TRUE(StorePrefsFile(Folder(), prefs));
    EXPECT_EQ(ReadFile(kPrefsFileName).size(), 96u);
    EXPECT_EQ(Entries(), (CNames{"prefs.sav"}));
}

// A folder in a file's place can be neither read nor replaced, and stays.
TEST_F(FolderFilesTest, FolderInPlaceOfEachFile)
{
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

    CGame loaded(random);
    ASSERT_EQ(LoadGameFile(Folder(), loaded), EFileCondition::Whole);
    EXPECT_EQ(loaded.m_level.GetName(), "Saved Level");
    EXPECT_EQ(loaded.GetQueueLength(), CGame::kQueueLength);

    CGame untouched(random);
    EXPECT_EQ(LoadGameFile(Missing(), untouched), EFileCondition::Absent);
    std::vector<std::uint8_t> damaged = ReadFile(kGameFileName);
    damaged[0] ^= 1;
    WriteFile(kGameFileName, damaged);
    EXPECT_EQ(LoadGameFile(Folder(), untouched), EFileCondition::Damaged);
    EXPECT_EQ(untouched.m_level.GetName(), "Default");
}

} // namespace
} // namespace zantrel::test
