#pragma once

#include <filesystem>
#include <string>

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

// "V3PREFS.SAV" in the folder, and what was found of it; what was taken
// before a failure is as LoadMusicPrefs describes.
EFileCondition LoadMusicPrefsFile(const std::filesystem::path& folder, CMusicPrefs& prefs);
// False when "V3PREFS.SAV" cannot be written; the old file then stays.
bool StoreMusicPrefsFile(const std::filesystem::path& folder, const CMusicPrefs& prefs);

} // namespace zantrel
