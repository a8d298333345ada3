/*
 * Converts the window placement, the piece colours and the background pattern to and from a small
 * binary record. The placement comes first, then a tag, the colours, the pattern and the same tag
 * once more, so the store and load functions must keep to one order. Loading collects values in
 * locals and hands them to the caller's record in steps, which decides what survives a failure.
 * LoadPrefs turns an archive that runs out into false.
 */
#include "PrefsFile.h"

#include <algorithm>

#include "FileExchange.h"
#include "FileIo.h"
#include "FileNames.h"
#include "engine/Archive.h"

namespace zantrel {

namespace {

constexpr std::int32_t kPlacementLength = 44;
constexpr std::int32_t kPrefsTag = 1333167;
constexpr std::int32_t kOlderPrefsTag = 1333166; // placement only
constexpr std::uint32_t kColourMask = 0x00FFFFFF;

void WritePlacement(CArchive& archive, const CWindowPlacement& placement)
{
    // Eleven integers of 4 bytes make the 44 that the first of them states. ReadPlacement lists
    // its fields in this same order.
    const CPlacementRect& rect = placement.normalRect;
    for (std::int32_t value : {kPlacementLength, placement.flags, placement.showCommand,
                               placement.minPosition.x, placement.minPosition.y, placement.maxPosition.x,
                               placement.maxPosition.y, rect.left, rect.top, rect.right, rect.bottom})
        archive.WriteInt32(value);
}

CWindowPlacement ReadPlacement(CArchive& archive)
{
    CWindowPlacement placement;
    archive.ReadInt32(); // length, not examined
    CPlacementRect& rect = placement.normalRect;
    for (std::int32_t* field : {&placement.flags, &placement.showCommand, &placement.minPosition.x,
                                &placement.minPosition.y, &placement.maxPosition.x, &placement.maxPosition.y,
                                &rect.left, &rect.top, &rect.right, &rect.bottom})
        *field = archive.ReadInt32();
    return placement;
}

bool LoadWholePrefs(CArchive& archive, CPrefsRecord& prefs)
{
    CWindowPlacement placement = ReadPlacement(archive);
    std::int32_t tag = archive.ReadInt32();
    // This form ends here, after 44 + 4 bytes, so colours and pattern keep the values the caller
    // passed in.
    if (tag == kOlderPrefsTag) {
        prefs.placement = placement;
        return true;
    }
    if (tag != kPrefsTag)
        return false;
    // Filled on the side: if the archive throws at the seventh colour, the caller still has its
    // old ten.
    CPieceColours colours;
    for (std::uint32_t& colour : colours)
        colour = archive.ReadUInt32() & kColourMask;
    prefs.colours = colours;
    prefs.backgroundPattern = ClampBackgroundPattern(archive.ReadInt32());
    // Tested before the placement is handed over but after colours and pattern were, so a wrong
    // closing tag costs only the placement.
    if (archive.ReadInt32() != kPrefsTag)
        return false;
    prefs.placement = placement;
    return true;
}

} // namespace

void StorePrefs(CArchive& archive, const CPrefsRecord& prefs)
{
    // 44 for the placement, 4 for the tag, 40 for ten colours, 4 for the pattern and 4 for the
    // closing tag make 96 bytes.
    WritePlacement(archive, prefs.placement);
    archive.WriteInt32(kPrefsTag);
    for (std::uint32_t colour : prefs.colours)
        archive.WriteUInt32(colour & kColourMask);
    archive.WriteInt32(prefs.backgroundPattern);
    archive.WriteInt32(kPrefsTag);
}

bool LoadPrefs(CArchive& archive, CPrefsRecord& prefs)
{
    try {
        return LoadWholePrefs(archive, prefs);
    } catch (const CArchiveError&) {
        return false;
    }
}

std::vector<std::uint8_t> PrefsFileBytes(const CPrefsRecord& prefs)
{
    CArchive archive;
    StorePrefs(archive, prefs);
    return archive.Buffer();
}

EFileCondition LoadPrefsFile(const std::filesystem::path& folder, CPrefsRecord& prefs)
{
    return LoadFileBytes(folder / kPrefsFileName, {.maxBytes = kMaxPrefsFileSize},
                         [&prefs](CArchive& archive) { return LoadPrefs(archive, prefs); });
}

bool StorePrefsFile(const std::filesystem::path& folder, const CPrefsRecord& prefs)
{
    return WriteFileReplacing(folder / kPrefsFileName, PrefsFileBytes(prefs));
}

} // namespace zantrel
