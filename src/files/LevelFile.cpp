/*
 * Turns a level list into its file form and back: a header with version and count, then records of
 * fixed size. On loading, the header's count first limits how much is read, then LoadLevels takes
 * the records present and judges whether they were the whole file. On storing, all bytes are built
 * in memory before WriteFileReplacing gets them.
 */
#include "LevelFile.h"

#include <algorithm>
#include <cstdint>

#include "FileExchange.h"
#include "FileIo.h"
#include "FileNames.h"
#include "LevelList.h"
#include "engine/Archive.h"
#include "engine/Level.h"

namespace zantrel {

namespace {

constexpr std::int32_t kLevelFileVersion = 1;

} // namespace

void StoreLevels(CArchive& archive, const CLevelList& levels)
{
    archive.WriteInt32(kLevelFileVersion);
    archive.WriteInt32(levels.GetCount());
    // Copied because the same Serialize also loads and so needs a level it may change, while the
    // list is const.
    for (CLevel level : levels)
        level.Serialize(archive);
}

bool LoadLevels(CArchive& archive, CLevelList& levels)
{
    levels.RemoveAll();
    try {
        archive.ReadInt32(); // version, not examined
        const std::int32_t count = archive.ReadInt32();
        // The division drops a short record at the end. With a count of 5 and 700 bytes left,
        // present is 2, so two levels are read and the result is false.
        const std::size_t present = archive.Remaining() / CLevel::kRecordSize;
        const std::size_t counted = count < 0 ? present : static_cast<std::size_t>(count);
        const std::size_t reading = std::min({counted, present, std::size_t{kMaxLevelCount}});
        for (std::size_t i = 0; i < reading; ++i) {
            CLevel level;
            level.Serialize(archive);
            levels.Append(level);
        }
        // False does not undo anything: the levels appended so far stay in the list.
        return count >= 0 && static_cast<std::size_t>(count) == reading && archive.Remaining() == 0;
    } catch (const CArchiveError&) {
        return false; // shorter than its header
    }
}

std::size_t MaxLevelFileSize()
{
    return kLevelFileHeaderSize + std::size_t{kMaxLevelCount} * CLevel::kRecordSize;
}

// Needs the full eight bytes, which CReadLimit promises by asking only once they are read. A count
// of 2 gives 8 + 2 * 300 = 608.
std::size_t LevelFileSizeFromHeader(std::span<const std::uint8_t> header)
{
    CArchive archive(header);
    archive.ReadInt32(); // version
    const std::int32_t count = archive.ReadInt32();
    // A count out of range still allows the largest size, so that LoadLevels can take the records
    // that are there.
    if (count < 0 || count > kMaxLevelCount)
        return MaxLevelFileSize();
    return kLevelFileHeaderSize + static_cast<std::size_t>(count) * CLevel::kRecordSize;
}

std::vector<std::uint8_t> LevelFileBytes(const CLevelList& levels)
{
    CArchive archive;
    StoreLevels(archive, levels);
    return archive.Buffer();
}

EFileCondition LoadLevelFile(const std::filesystem::path& folder, CLevelList& levels)
{
    // Emptied here too, so that an absent file, with nothing to load, does not leave the old
    // levels behind.
    levels.RemoveAll();
    const CReadLimit limit{.maxBytes = MaxLevelFileSize(),
                           .headerBytes = kLevelFileHeaderSize,
                           .sizeFromHeader = LevelFileSizeFromHeader};
    return LoadFileBytes(folder / kLevelFileName, limit,
                         [&levels](CArchive& archive) { return LoadLevels(archive, levels); });
}

bool StoreLevelFile(const std::filesystem::path& folder, const CLevelList& levels)
{
    return WriteFileReplacing(folder / kLevelFileName, LevelFileBytes(levels));
}

} // namespace zantrel
