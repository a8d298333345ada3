#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zantrel {

class CGame;

// The saved-game file "gsd.sav": int32 tag 215538, then the game's body.
std::vector<std::uint8_t> SavedGameBytes(CGame& game);
// True when the tag matches and the whole body reads; otherwise the game is unchanged.
bool LoadSavedGameBytes(CGame& game, std::span<const std::uint8_t> bytes);

bool StoreSavedGameFile(CGame& game, const std::filesystem::path& path);
bool LoadSavedGameFile(CGame& game, const std::filesystem::path& path);

} // namespace zantrel
