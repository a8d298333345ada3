#include "GameFile.h"

#include "FileExchange.h"
#include "FileNames.h"
#include "engine/SavedGameFile.h"

namespace zantrel {

bool ExchangeGameFile(bool store, const std::filesystem::path& folder, CGame& game)
{
    std::filesystem::path file = folder / kGameFileName;
    if (store)
        return StoreSavedGameFile(game, file);
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileQuietly(file);
    return bytes && LoadSavedGameBytes(game, *bytes);
}

} // namespace zantrel
