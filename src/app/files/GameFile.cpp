/*
 * Joins the folder and the file name, then picks the engine's store or load routine by the flag.
 */
#include "GameFile.h"

#include "FileNames.h"
#include "engine/SavedGameFile.h"

namespace zantrel {

bool ExchangeGameFile(bool store, const std::filesystem::path& folder, CGame& game)
{
    const std::filesystem::path file = folder / kGameFileName;
    return store ? StoreSavedGameFile(game, file) : LoadSavedGameFile(game, file);
}

} // namespace zantrel
