#pragma once

#include <filesystem>

#include "engine/SavedGameBytes.h"

namespace zantrel {

// "gsd.sav" at a path: the saved game's bytes, written by replacing the old file.
bool StoreSavedGameFile(CGame& game, const std::filesystem::path& path);
// False when the file is missing, cannot be read or does not hold a whole game.
bool LoadSavedGameFile(CGame& game, const std::filesystem::path& path);

} // namespace zantrel
