/*
 * Turns the music settings into a tagged record of integers and text and back. One Serialize
 * serves both ways, the archive's direction choosing the branch, while StoreMusicPrefs and
 * LoadMusicPrefs put the file tag and the main switch in front of it. No field is named in the
 * record, so a change to the order on one side needs the same change on the other. CArchiveError
 * goes no further than LoadMusicPrefs, which turns it into false.
 */
#include "MusicPrefsFile.h"

#include <cstdint>
#include <vector>

#include "FileExchange.h"
#include "FileIo.h"
#include "FileNames.h"
#include "engine/Archive.h"

namespace zantrel {

namespace {

constexpr std::int32_t kMusicPrefsTag = 533833;
constexpr std::int32_t kMusicPlayerTag = 42529945;

} // namespace

void CMusicPlayerSettings::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteInt32(kMusicPlayerTag);
        archive.WriteInt32(musicOn ? 1 : 0);
        archive.WriteInt32(static_cast<std::int32_t>(folder.size()));
        archive.WriteBytes({reinterpret_cast<const std::uint8_t*>(folder.data()), folder.size()});
        return;
    }
    if (archive.ReadInt32() != kMusicPlayerTag)
        return;
    // Assigned at once, so a bad length further down leaves the new switch beside the old folder.
    musicOn = archive.ReadInt32() != 0;
    std::int32_t length = archive.ReadInt32();
    // Checked before anything is allocated for it.
    if (length < 0 || static_cast<std::size_t>(length) > archive.Remaining())
        throw CArchiveError("bad music folder length");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    archive.ReadBytes(bytes);
    std::string text(bytes.begin(), bytes.end());
    // Keeps what stands before the first NUL; without one, find gives npos and substr keeps the
    // whole text.
    folder = text.substr(0, text.find('\0'));
}

void StoreMusicPrefs(CArchive& archive, const CMusicPrefs& prefs)
{
    archive.WriteInt32(kMusicPrefsTag);
    archive.WriteInt32(prefs.musicOn ? 1 : 0);
    // Copied because prefs is const and Serialize, which may also load, is not.
    CMusicPlayerSettings player = prefs.player; // Serialize serves both directions
    player.Serialize(archive);
}

bool LoadMusicPrefs(CArchive& archive, CMusicPrefs& prefs)
{
    try {
        if (archive.ReadInt32() != kMusicPrefsTag)
            return false;
        prefs.musicOn = archive.ReadInt32() != 0;
        prefs.player.Serialize(archive);
        return true;
    } catch (const CArchiveError&) {
        return false;
    }
}

std::vector<std::uint8_t> MusicPrefsFileBytes(const CMusicPrefs& prefs)
{
    CArchive archive;
    StoreMusicPrefs(archive, prefs);
    return archive.Buffer();
}

EFileCondition LoadMusicPrefsFile(const std::filesystem::path& folder, CMusicPrefs& prefs)
{
    return LoadFileBytes(folder / kMusicPrefsFileName, {.maxBytes = kMaxMusicPrefsFileSize},
                         [&prefs](CArchive& archive) { return LoadMusicPrefs(archive, prefs); });
}

bool StoreMusicPrefsFile(const std::filesystem::path& folder, const CMusicPrefs& prefs)
{
    return WriteFileReplacing(folder / kMusicPrefsFileName, MusicPrefsFileBytes(prefs));
}

} // namespace zantrel
