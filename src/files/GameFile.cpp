/*
 * Connects the game's file name in a folder with the limited file read and the saved game's own
 * loading and storing.
 */
#include "GameFile.h"

#include "FileNames.h"
#include "engine/Archive.h"
#include "files/SavedGameFile.h"

namespace zantrel {

EFileCondition LoadGameFile(const std::filesystem::path& folder, CGame& game, bool* taken)
{
    bool read = false;
    const EFileCondition condition = LoadFileBytes(folder / kGameFileName, {.maxBytes = kMaxSavedGameSize},
                                                   [&game, &read](CArchive& archive) {
                                                       // Kept apart from the condition, which cannot tell
                                                       // the caller enough: a complete game with bytes
                                                       // after it is Damaged, yet it was taken.
                                                       read = LoadSavedGame(game, archive);
                                                       return read;
                                                   });
    if (taken)
        *taken = read;
    return condition;
}

bool StoreGameFile(const std::filesystem::path& folder, CGame& game)
{
    return StoreSavedGameFile(game, folder / kGameFileName);
}

} // namespace zantrel
