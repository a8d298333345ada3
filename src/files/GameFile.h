#pragma once

#include <filesystem>

#include "FileExchange.h"

namespace zantrel {

class CGame;

// "gsd.sav" in the folder, and what was found of it. Unless a whole game was
// read the game is unchanged and the caller starts a new one; a whole game
// with bytes after it, or in a file longer than kMaxSavedGameSize, is taken
// and the file is damaged. taken, when given, says whether a game was read.
EFileCondition LoadGameFile(const std::filesystem::path& folder, CGame& game, bool* taken = nullptr);

// Writes the game to "gsd.sav" in the folder; false when it cannot be written.
// The game is not changed (storing goes through its two-way Serialize).
bool StoreGameFile(const std::filesystem::path& folder, CGame& game);

} // namespace zantrel
