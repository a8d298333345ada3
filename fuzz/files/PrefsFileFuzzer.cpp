// Feeds arbitrary bytes to the "prefs.sav" reader. Whatever it takes must be
// usable: a pattern index 0 to 6, colours without a top byte; and a record that
// read whole must come back unchanged through the writer. The stored rectangle
// then goes through what the window makes of it, on fixed screens and on
// screens taken from the bytes after the file: the frame is the first-start
// one, or the stored rectangle with a positive size within the screens' span
// on one of them, so the window it makes is never larger than the desktop.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Archive.h"
#include "files/PrefsFile.h"
#include "files/SavedFrame.h"

namespace {

constexpr std::size_t kPrefsFileSize = 96;
constexpr std::size_t kMaxScreens = 4;

// Screens from the bytes after the file: four int32 each, as the archive reads them.
std::vector<zantrel::CScreenRect> ScreensFrom(const std::uint8_t* data, std::size_t size)
{
    std::vector<zantrel::CScreenRect> screens;
    if (size <= kPrefsFileSize)
        return screens;
    zantrel::CArchive rest({data + kPrefsFileSize, size - kPrefsFileSize});
    while (screens.size() < kMaxScreens && rest.Remaining() >= 16) {
        zantrel::CScreenRect screen;
        screen.left = rest.ReadInt32();
        screen.top = rest.ReadInt32();
        screen.width = rest.ReadInt32();
        screen.height = rest.ReadInt32();
        screens.push_back(screen);
    }
    return screens;
}

void CheckFrame(const zantrel::CPlacementRect& stored, const std::vector<zantrel::CScreenRect>& screens)
{
    const zantrel::CScreenRect frame = zantrel::UsableFrame(stored, screens);
    if (frame == zantrel::kFirstStartFrame)
        return;
    if (frame.left != stored.left || frame.top != stored.top ||
        std::int64_t{frame.left} + frame.width != stored.right ||
        std::int64_t{frame.top} + frame.height != stored.bottom || frame.width <= 0 || frame.height <= 0)
        std::abort();
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    bool overlaps = false;
    for (const zantrel::CScreenRect& s : screens) {
        const std::int64_t sRight = std::int64_t{s.left} + s.width;
        const std::int64_t sBottom = std::int64_t{s.top} + s.height;
        if (s.width <= 0 || s.height <= 0)
            continue;
        left = std::min<std::int64_t>(left, s.left);
        top = std::min<std::int64_t>(top, s.top);
        right = std::max(right, sRight);
        bottom = std::max(bottom, sBottom);
        overlaps =
            overlaps ||
            (std::max<std::int64_t>(s.left, stored.left) < std::min<std::int64_t>(sRight, stored.right) &&
             std::max<std::int64_t>(s.top, stored.top) < std::min<std::int64_t>(sBottom, stored.bottom));
    }
    if (!overlaps || frame.width > right - left || frame.height > bottom - top)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zantrel::CPrefsRecord prefs;
    zantrel::CArchive loading({data, size});
    bool whole = zantrel::LoadPrefs(loading, prefs);
    if (prefs.backgroundPattern < 0 || prefs.backgroundPattern >= zantrel::kBackgroundPatternCount)
        std::abort();
    for (std::uint32_t colour : prefs.colours) {
        if (colour > 0x00FFFFFFu)
            std::abort();
    }
    const std::vector<zantrel::CScreenRect> oneScreen = {{0, 0, 1024, 736}};
    const std::vector<zantrel::CScreenRect> twoScreens = {{0, 0, 1920, 1050}, {1920, -200, 1080, 1920}};
    CheckFrame(prefs.placement.normalRect, oneScreen);
    CheckFrame(prefs.placement.normalRect, twoScreens);
    CheckFrame(prefs.placement.normalRect, ScreensFrom(data, size));
    // Also the rectangle as it stands in the bytes, whether the rest reads or not.
    if (size >= 44) {
        zantrel::CArchive rect({data + 28, 16});
        zantrel::CPlacementRect raw;
        raw.left = rect.ReadInt32();
        raw.top = rect.ReadInt32();
        raw.right = rect.ReadInt32();
        raw.bottom = rect.ReadInt32();
        CheckFrame(raw, oneScreen);
        CheckFrame(raw, ScreensFrom(data, size));
    }
    if (whole) {
        zantrel::CArchive storing;
        zantrel::StorePrefs(storing, prefs);
        zantrel::CPrefsRecord again;
        zantrel::CArchive reloading(storing.Buffer());
        if (!zantrel::LoadPrefs(reloading, again) || !(again == prefs))
            std::abort();
    }
    return 0;
}
