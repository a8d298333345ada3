/*
 * Checks the music preferences both as raw bytes and as a CMusicPrefs. FileBytes spells out the
 * expected layout by hand, so reading and writing are compared with it and not merely with one
 * another. Sentinel supplies a record whose switches are on and whose folder is not the default
 * one, so after loading a file of zeros a field that was read can be told from one left alone.
 * Loads that fail are also checked for the fields they had already changed.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Archive.h"
#include "files/MusicPrefsFile.h"

namespace zantrel::test {
namespace {

using test::CBytes;

constexpr std::int64_t kFileTag = 533833;
constexpr std::int64_t kPlayerTag = 42529945;

// Four integers and the folder's length fill bytes 0 to 19, and the text follows from byte 20 with
// no terminator. The tests that patch or cut the bytes rely on these offsets.
CBytes FileBytes(std::int64_t musicOn, std::int64_t playerMusicOn, std::string_view folder)
{
    CBytes bytes;
    bytes.Int32(kFileTag).Int32(musicOn).Int32(kPlayerTag).Int32(playerMusicOn);
    bytes.Int32(static_cast<std::int64_t>(folder.size())).Text(folder);
    return bytes;
}

CMusicPrefs Sentinel()
{
    CMusicPrefs prefs;
    prefs.musicOn = true;
    prefs.player.musicOn = true;
    prefs.player.folder = "old folder";
    return prefs;
}

bool Load(const std::vector<std::uint8_t>& bytes, CMusicPrefs& prefs)
{
    CArchive archive(bytes);
    return LoadMusicPrefs(archive, prefs);
}

std::vector<std::uint8_t> Store(CMusicPrefs prefs)
{
    CArchive archive;
    StoreMusicPrefs(archive, prefs);
    return archive.Buffer();
}

TEST(MusicPrefsFile, ReadsTheLayout)
{
    CMusicPrefs prefs = Sentinel();
    ASSERT_TRUE(Load(FileBytes(0, 0, "Music/Jazz").Get(), prefs));
    EXPECT_FALSE(prefs.musicOn);
    EXPECT_FALSE(prefs.player.musicOn);
    EXPECT_EQ(prefs.player.folder, "Music/Jazz");
}

TEST(MusicPrefsFile, WritesTheLayout)
{
    CMusicPrefs prefs;
    prefs.musicOn = false;
    prefs.player.folder = "tunes";
    EXPECT_EQ(Store(prefs), FileBytes(0, 1, "tunes").Get());
    EXPECT_EQ(Store(CMusicPrefs{}), FileBytes(1, 1, "songs").Get());
}

TEST(MusicPrefsFile, DefaultsAreMusicOnAndTheSongsFolder)
{
    CMusicPrefs prefs;
    EXPECT_TRUE(prefs.musicOn);
    EXPECT_TRUE(prefs.player.musicOn);
    EXPECT_EQ(prefs.player.folder, "songs");
}

TEST(MusicPrefsFile, RoundTripKeepsLongAndEmptyFolders)
{
    // The 300 bytes need a second byte of the length, and the empty folder must replace the
    // sentinel's name with nothing.
    for (const std::string& folder : {std::string(300, 'f'), std::string(), std::string("/home/a b/ü")}) {
        CMusicPrefs prefs;
        prefs.musicOn = false;
        prefs.player.musicOn = false;
        prefs.player.folder = folder;
        std::vector<std::uint8_t> bytes = Store(prefs);
        ASSERT_EQ(bytes.size(), 20 + folder.size());
        // The low byte comes first: 300 is 0x012C, so byte 16 holds 44 and byte 17 holds 1.
        EXPECT_EQ(bytes[16], folder.size() & 0xFF);
        EXPECT_EQ(bytes[17], folder.size() >> 8);
        CMusicPrefs loaded = Sentinel();
        ASSERT_TRUE(Load(bytes, loaded));
        EXPECT_EQ(loaded, prefs);
    }
}

TEST(MusicPrefsFile, AnyNonzeroMusicOnReadsAsOn)
{
    // The negative values rule out a check for greater than zero. The cast gives the list elements
    // one type, which the loop over a braced list requires.
    for (std::int64_t value : {1LL, 7LL, -1LL, static_cast<long long>(INT_MIN)}) {
        CMusicPrefs prefs;
        prefs.musicOn = false;
        prefs.player.musicOn = false;
        ASSERT_TRUE(Load(FileBytes(value, value, "s").Get(), prefs));
        EXPECT_TRUE(prefs.musicOn) << value;
        EXPECT_TRUE(prefs.player.musicOn) << value;
    }
}

// The two switches are complete at bytes 8 and 16, the folder at the end.
TEST(MusicPrefsFile, EveryTruncationFailsKeepingWhatWasRead)
{
    const std::vector<std::uint8_t> file = FileBytes(0, 0, "abc").Get();
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        CMusicPrefs prefs = Sentinel();
        EXPECT_FALSE(Load(test::Prefix(file, length), prefs));
        EXPECT_EQ(prefs.musicOn, length < 8);
        EXPECT_EQ(prefs.player.musicOn, length < 16);
        // Lengths 20 to 22 hold the folder's length but too few of its bytes, and even then the
        // old name stays instead of a partial one.
        EXPECT_EQ(prefs.player.folder, "old folder");
    }
}

TEST(MusicPrefsFile, WrongFileTagChangesNothing)
{
    std::vector<std::uint8_t> file = FileBytes(0, 0, "x").Get();
    file[0] = 0x48; // 533832
    CMusicPrefs prefs = Sentinel();
    EXPECT_FALSE(Load(file, prefs));
    EXPECT_EQ(prefs, Sentinel());
}

TEST(MusicPrefsFile, WrongPlayerTagKeepsThePlayersSettings)
{
    std::vector<std::uint8_t> file = FileBytes(0, 0, "x").Get();
    // Byte 8 is the low byte of the player's tag, so 42529945 becomes 42529944. Unlike a wrong
    // file tag this still counts as a successful load: the first switch is taken from the file.
    file[8] ^= 1;
    CMusicPrefs prefs;
    EXPECT_TRUE(Load(file, prefs));
    EXPECT_FALSE(prefs.musicOn);
    EXPECT_TRUE(prefs.player.musicOn);
    EXPECT_EQ(prefs.player.folder, "songs");
}

TEST(MusicPrefsFile, BadFolderLengthFailsKeepingThePlayersSwitch)
{
    // Three bytes of text follow the length, so 4 is the smallest length that asks for too much.
    for (std::int64_t length :
         {-1LL, 4LL, 1000LL, static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN)}) {
        CBytes file;
        file.Int32(kFileTag).Int32(1).Int32(kPlayerTag).Int32(0).Int32(length).Text("abc");
        CMusicPrefs prefs = Sentinel();
        EXPECT_FALSE(Load(file.Get(), prefs)) << length;
        EXPECT_FALSE(prefs.player.musicOn) << length;
        EXPECT_EQ(prefs.player.folder, "old folder") << length;
    }
}

TEST(MusicPrefsFile, ZeroByteEndsTheFolder)
{
    CBytes file;
    // The length of 5 counts the zero byte and the text after it, yet the folder stops at the zero
    // and "cd" is dropped.
    file.Int32(kFileTag).Int32(1).Int32(kPlayerTag).Int32(1).Int32(5).Text("ab").Byte(0).Text("cd");
    CMusicPrefs prefs = Sentinel();
    ASSERT_TRUE(Load(file.Get(), prefs));
    EXPECT_EQ(prefs.player.folder, "ab");
}

} // namespace
} // namespace zantrel::test
