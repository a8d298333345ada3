#include "GameFile.h"

#include "FileNames.h"
#include "engine/SavedGameFile.h"

namespace zantrel {

bool LoadGameFile(const std::filesystem::path& folder, CGame& game)
{
    return LoadSavedGameFile(game, folder / kGameFileName);
}

bool StoreGameFile(const std::filesystem::path& folder, CGame& game)
{
    return StoreSavedGameFile(game, folder / kGameFileName);
}

} // namespace zantrel
