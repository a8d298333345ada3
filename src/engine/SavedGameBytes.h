#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zantrel {

class CArchive;
class CGame;

// The largest saved game the game writes: the tag, the level, the board
// image, a held piece and a full queue of pieces of at most 25 cells (the
// 5 x 5 reach of a shape), each with its position and short count, and the score.
inline constexpr std::size_t kMaxSavedPieces = 10 + 1;
inline constexpr std::size_t kMaxSavedPieceCells = 25;
inline constexpr std::size_t kMaxSavedGameSize =
    4 + 300 + 8204 + 4 + kMaxSavedPieces * (8 + 2 + kMaxSavedPieceCells * 16) + 4;

// The saved game's bytes, as "gsd.sav" holds them: int32 tag 215538, then the game's body.
std::vector<std::uint8_t> SavedGameBytes(CGame& game);
// True when the tag matches and the whole body reads; otherwise the game is unchanged.
bool LoadSavedGameBytes(CGame& game, std::span<const std::uint8_t> bytes);
// The same from a loading archive, which is left just after the body, so that
// the caller sees whatever follows it.
bool LoadSavedGame(CGame& game, CArchive& archive);

} // namespace zantrel
