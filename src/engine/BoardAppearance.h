#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace zantrel {

// How the board looks: its piece colours and its background pattern, as the
// files keep them and the views show them.

inline constexpr int kPieceColourCount = 10;
inline constexpr int kBackgroundPatternCount = 7;

// Below 0 becomes 0, past the last pattern the last one.
constexpr int ClampBackgroundPattern(int pattern)
{
    return std::clamp(pattern, 0, kBackgroundPatternCount - 1);
}

// A colour value as the files hold it: red in the low byte, then green, then blue, top byte 0.
constexpr std::uint32_t ColourValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | (static_cast<std::uint32_t>(green) << 8) | (static_cast<std::uint32_t>(blue) << 16);
}

using CPieceColours = std::array<std::uint32_t, kPieceColourCount>;

// The board's colours until "prefs.sav" supplies others.
inline constexpr CPieceColours kStartUpPieceColours = {
    ColourValue(255, 0, 0),   ColourValue(255, 255, 0),   ColourValue(0, 255, 0),
    ColourValue(0, 0, 255),   ColourValue(255, 0, 255),   ColourValue(0, 255, 255),
    ColourValue(255, 128, 0), ColourValue(255, 255, 255), ColourValue(128, 128, 128),
    ColourValue(128, 0, 128),
};

} // namespace zantrel
