#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zantrel {

class CGame;

// The saved game's bytes, as "gsd.sav" holds them: int32 tag 215538, then the game's body.
std::vector<std::uint8_t> SavedGameBytes(CGame& game);
// True when the tag matches and the whole body reads; otherwise the game is unchanged.
bool LoadSavedGameBytes(CGame& game, std::span<const std::uint8_t> bytes);

} // namespace zantrel
