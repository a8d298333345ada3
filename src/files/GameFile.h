#pragma once

#include <filesystem>

namespace zantrel {

class CGame;

// "gsd.sav" in the folder. True when a saved game was read; otherwise the game
// is unchanged and the caller starts a new one.
bool LoadGameFile(const std::filesystem::path& folder, CGame& game);

// Writes the game to "gsd.sav" in the folder; false when it cannot be written.
// The game is not changed (storing goes through its two-way Serialize).
bool StoreGameFile(const std::filesystem::path& folder, CGame& game);

} // namespace zantrel
