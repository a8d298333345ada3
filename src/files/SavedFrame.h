#pragma once

#include <cstdint>
#include <span>

#include "PrefsFile.h"

namespace zantrel {

// A rectangle on the desktop in screen pixels.
struct CScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const CScreenRect&) const = default;
};

// Where the main window's frame goes when no usable rectangle is stored.
inline constexpr CScreenRect kFirstStartFrame{10, 10, 400, 320};

// The frame the main window opens in, from the normal rectangle "prefs.sav"
// holds and the available areas of the screens: the stored rectangle when its
// width and height are positive, no larger than the area the screens span
// together, and it overlaps one of them; otherwise the first-start frame. A
// damaged file can hold any four values, so everything is reckoned in 64 bits.
CScreenRect UsableFrame(const CPlacementRect& stored, std::span<const CScreenRect> availableScreens);

} // namespace zantrel
