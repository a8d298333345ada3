#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FileExchange.h"

namespace zantrel {

class CArchive;

// The music player's part of "V3PREFS.SAV".
struct CMusicPlayerSettings {
    bool musicOn = true;
    std::string folder = "songs"; // relative to the game folder

    // Tag 42529945, music on, folder length and characters. Loading with another
    // tag changes nothing. A body that ends early or has a length that is negative
    // or larger than the bytes left throws CArchiveError, keeping what was read.
    void Serialize(CArchive& archive);

    bool operator==(const CMusicPlayerSettings&) const = default;
};

// What "V3PREFS.SAV" holds: the main window's music switch, then the player's settings.
struct CMusicPrefs {
    bool musicOn = true;
    CMusicPlayerSettings player;
    bool operator==(const CMusicPrefs&) const = default;
};

// "V3PREFS.SAV" into a storing archive: tag 533833, the music switch, the player's settings.
void StoreMusicPrefs(CArchive& archive, const CMusicPrefs& prefs);
// "V3PREFS.SAV" from a loading archive. Stops at a wrong file tag with nothing
// changed, and a wrong player tag leaves the player's settings as they were; a
// body that ends early keeps what was read before the end. Returns false for a
// wrong file tag or a body that ends early.
bool LoadMusicPrefs(CArchive& archive, CMusicPrefs& prefs);

// The longest music folder a file keeps: a path the system can open.
inline constexpr std::size_t kMaxMusicFolderLength = 4096;
// The largest "V3PREFS.SAV": five integers and the longest folder. A longer
// file is damaged.
inline constexpr std::size_t kMaxMusicPrefsFileSize = 5 * 4 + kMaxMusicFolderLength;

// The bytes StoreMusicPrefsFile writes.
std::vector<std::uint8_t> MusicPrefsFileBytes(const CMusicPrefs& prefs);

// "V3PREFS.SAV" in the folder, and what was found of it; what was taken
// before a failure is as LoadMusicPrefs describes. Bytes after the record (a
// player's part of another tag included) make the file damaged.
EFileCondition LoadMusicPrefsFile(const std::filesystem::path& folder, CMusicPrefs& prefs);
// False when "V3PREFS.SAV" cannot be written; the old file then stays.
bool StoreMusicPrefsFile(const std::filesystem::path& folder, const CMusicPrefs& prefs);

} // namespace zantrel
