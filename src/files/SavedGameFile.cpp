/*
 * Joins the saved game's byte format to file reading and writing; when the read yields nothing,
 * the game is left untouched.
 */
#include "SavedGameFile.h"

#include "FileIo.h"

namespace zantrel {

bool StoreSavedGameFile(CGame& game, const std::filesystem::path& path)
{
    return WriteFileReplacing(path, SavedGameBytes(game));
}

bool LoadSavedGameFile(CGame& game, const std::filesystem::path& path)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, kMaxSavedGameSize);
    return bytes && LoadSavedGameBytes(game, *bytes);
}

} // namespace zantrel
