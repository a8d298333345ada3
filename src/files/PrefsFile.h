#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "FileExchange.h"
#include "engine/BoardAppearance.h"

namespace zantrel {

class CArchive;

// Show commands of the placement record.
inline constexpr std::int32_t kShowNormal = 1;
inline constexpr std::int32_t kShowMinimised = 2;
inline constexpr std::int32_t kShowMaximised = 3;

struct CPlacementPoint {
    std::int32_t x = -1;
    std::int32_t y = -1;
    bool operator==(const CPlacementPoint&) const = default;
};

// Screen pixels; right and bottom exclusive.
struct CPlacementRect {
    std::int32_t left = 10;
    std::int32_t top = 10;
    std::int32_t right = 410;
    std::int32_t bottom = 330;
    bool operator==(const CPlacementRect&) const = default;
};

// The window placement record; its length field is always 44 on disk.
struct CWindowPlacement {
    std::int32_t flags = 0;
    std::int32_t showCommand = kShowNormal;
    CPlacementPoint minPosition;
    CPlacementPoint maxPosition;
    CPlacementRect normalRect; // the window's normal frame geometry
    bool operator==(const CWindowPlacement&) const = default;
};

// What "prefs.sav" holds. The defaults are those of a first start.
struct CPrefsRecord {
    CWindowPlacement placement;
    CPieceColours colours = kStartUpPieceColours;
    std::int32_t backgroundPattern = 0; // 0 to 6
    bool operator==(const CPrefsRecord&) const = default;
};

// The 96 bytes of "prefs.sav" into a storing archive. Colours lose anything in
// their top byte.
void StorePrefs(CArchive& archive, const CPrefsRecord& prefs);
// "prefs.sav" from a loading archive; the older 48-byte form (placement and
// tag 1333166) is read too. True when the whole file was read, and only then
// the placement is taken. When the colours and the pattern were read before a
// failure they stay taken: the colours only all ten together, the pattern
// clamped. Colours lose anything in their top byte.
bool LoadPrefs(CArchive& archive, CPrefsRecord& prefs);

// The largest "prefs.sav": the 96-byte form. A longer file is damaged.
inline constexpr std::size_t kMaxPrefsFileSize = 96;

// The bytes StorePrefsFile writes.
std::vector<std::uint8_t> PrefsFileBytes(const CPrefsRecord& prefs);

// "prefs.sav" in the folder, and what was found of it; what was taken before a
// failure is as LoadPrefs describes. Bytes after the record make the file
// damaged, with everything taken.
EFileCondition LoadPrefsFile(const std::filesystem::path& folder, CPrefsRecord& prefs);
// False when "prefs.sav" cannot be written; the old file then stays.
bool StorePrefsFile(const std::filesystem::path& folder, const CPrefsRecord& prefs);

} // namespace zantrel
