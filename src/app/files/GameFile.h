#pragma once

#include <filesystem>

namespace zantrel {

class CGame;

// "gsd.sav" in the folder. Loading: true when a saved game was read; otherwise
// the game is unchanged and the caller starts a new one.
bool ExchangeGameFile(bool store, const std::filesystem::path& folder, CGame& game);

} // namespace zantrel
