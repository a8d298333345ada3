#pragma once

#include <filesystem>

#include "FileExchange.h"

namespace zantrel {

class CGame;

// "gsd.sav" in the folder, and what was found of it. Unless it was read whole
// the game is unchanged and the caller starts a new one.
EFileCondition LoadGameFile(const std::filesystem::path& folder, CGame& game);

// Writes the game to "gsd.sav" in the folder; false when it cannot be written.
// The game is not changed (storing goes through its two-way Serialize).
bool StoreGameFile(const std::filesystem::path& folder, CGame& game);

} // namespace zantrel
