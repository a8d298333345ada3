/*
 * Decides whether a stored window rectangle still suits the screens now present. The rectangle and
 * the screens become 64-bit edges, one pass over the screens gathers their common bounding box and
 * looks for an overlap, and the size tests then choose between the stored rectangle and the
 * first-start frame.
 */
#include "SavedFrame.h"

#include <algorithm>
#include <limits>

namespace zantrel {

namespace {

// Right and bottom exclusive.
struct CWideRect {
    std::int64_t left, top, right, bottom;
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

CWideRect Widen(const CScreenRect& r)
{
    // The right edge may pass the 32-bit range: left 2147483647 with width 400 gives 2147484047,
    // which a 32-bit sum could not hold.
    return {r.left, r.top, std::int64_t{r.left} + r.width, std::int64_t{r.top} + r.height};
}

bool Overlap(const CWideRect& a, const CWideRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

} // namespace

CScreenRect UsableFrame(const CPlacementRect& stored, std::span<const CScreenRect> availableScreens)
{
    const CWideRect frame{stored.left, stored.top, stored.right, stored.bottom};
    if (frame.IsEmpty())
        return kFirstStartFrame;
    bool anyScreen = false;
    bool overlaps = false;
    CWideRect desktop{};
    for (const CScreenRect& screen : availableScreens) {
        const CWideRect area = Widen(screen);
        if (area.IsEmpty())
            continue;
        // The first non-empty screen starts the box; joining it to the zeroed one would stretch
        // the desktop to the point (0, 0).
        desktop = anyScreen
                      ? CWideRect{std::min(desktop.left, area.left), std::min(desktop.top, area.top),
                                  std::max(desktop.right, area.right), std::max(desktop.bottom, area.bottom)}
                      : area;
        anyScreen = true;
        overlaps = overlaps || Overlap(frame, area);
    }
    const std::int64_t width = frame.right - frame.left;
    const std::int64_t height = frame.bottom - frame.top;
    // Screens far apart can span more than a 32-bit size holds.
    constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();
    // The box includes gaps between screens: two 1920-wide screens side by side allow a width of
    // 3840.
    const bool fits = anyScreen && width <= desktop.right - desktop.left &&
                      height <= desktop.bottom - desktop.top && width <= kLargestSize &&
                      height <= kLargestSize;
    if (!fits || !overlaps)
        return kFirstStartFrame;
    return {stored.left, stored.top, static_cast<std::int32_t>(frame.right - frame.left),
            static_cast<std::int32_t>(frame.bottom - frame.top)};
}

} // namespace zantrel
