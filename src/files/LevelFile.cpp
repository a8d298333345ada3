#include "LevelFile.h"

#include <algorithm>
#include <cstdint>

#include "FileExchange.h"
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
    for (CLevel level : levels)
        level.Serialize(archive);
}

bool LoadLevels(CArchive& archive, CLevelList& levels)
{
    levels.RemoveAll();
    try {
        archive.ReadInt32(); // version, not examined
        const std::int32_t count = archive.ReadInt32();
        const std::size_t present = archive.Remaining() / CLevel::kRecordSize;
        const std::size_t reading = count < 0 ? present : std::min<std::size_t>(count, present);
        for (std::size_t i = 0; i < reading; ++i) {
            CLevel level;
            level.Serialize(archive);
            levels.Append(level);
        }
        return count >= 0 && static_cast<std::size_t>(count) == reading && archive.Remaining() == 0;
    } catch (const CArchiveError&) {
        return false; // shorter than its header
    }
}

EFileCondition LoadLevelFile(const std::filesystem::path& folder, CLevelList& levels)
{
    levels.RemoveAll();
    return LoadFileBytes(folder / kLevelFileName,
                         [&levels](CArchive& archive) { return LoadLevels(archive, levels); });
}

bool StoreLevelFile(const std::filesystem::path& folder, const CLevelList& levels)
{
    return StoreFileBytes(folder / kLevelFileName, [&levels](CArchive& archive) {
        StoreLevels(archive, levels);
        return true;
    });
}

} // namespace zantrel
