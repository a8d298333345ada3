#pragma once

#include <cstdint>

namespace zantrel {

// Tag words written ahead of records; readers skip them.
inline constexpr std::uint32_t kLevelTag = 0x0043593C;
inline constexpr std::uint32_t kBoardTag = 0x004358E4;
inline constexpr std::uint32_t kBoardCellTag = 0x004358E0;
inline constexpr std::uint32_t kPieceCellTag = 0x00435904;

// The envelope of the saved-game file "gsd.sav".
inline constexpr std::int32_t kSavedGameFileTag = 215538;

} // namespace zantrel
