#include "GameFile.h"

#include "FileNames.h"
#include "engine/Archive.h"
#include "files/SavedGameFile.h"

namespace zantrel {

EFileCondition LoadGameFile(const std::filesystem::path& folder, CGame& game)
{
    return LoadFileBytes(folder / kGameFileName, [&game](CArchive& archive) {
        return LoadSavedGameBytes(game, archive.RemainingBytes());
    });
}

bool StoreGameFile(const std::filesystem::path& folder, CGame& game)
{
    return StoreSavedGameFile(game, folder / kGameFileName);
}

} // namespace zantrel
