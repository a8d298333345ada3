#include "LevelFile.h"

#include <cstdint>

#include "FileExchange.h"
#include "FileNames.h"
#include "LevelList.h"
#include "engine/Archive.h"
#include "engine/Level.h"

namespace zantrel {

namespace {

constexpr std::int32_t kLevelFileVersion = 1;

void StoreLevels(CArchive& archive, const CLevelList& levels)
{
    archive.WriteInt32(kLevelFileVersion);
    archive.WriteInt32(levels.GetCount());
    for (CLevel level : levels)
        level.Serialize(archive);
}

} // namespace

bool ExchangeLevels(CArchive& archive, CLevelList& levels)
{
    if (archive.IsStoring()) {
        StoreLevels(archive, levels);
        return true;
    }
    levels.RemoveAll();
    try {
        archive.ReadInt32(); // version, not examined
        std::int32_t count = archive.ReadInt32();
        if (count < 0)
            return false;
        for (std::int32_t i = 0; i < count; ++i) {
            CLevel level;
            level.Serialize(archive);
            levels.Append(level);
        }
        return true;
    } catch (const CArchiveError&) {
        return false;
    }
}

bool LoadLevelFile(const std::filesystem::path& folder, CLevelList& levels)
{
    levels.RemoveAll();
    return LoadFileBytes(folder / kLevelFileName,
                         [&levels](CArchive& archive) { return ExchangeLevels(archive, levels); });
}

bool StoreLevelFile(const std::filesystem::path& folder, const CLevelList& levels)
{
    return StoreFileBytes(folder / kLevelFileName, [&levels](CArchive& archive) {
        StoreLevels(archive, levels);
        return true;
    });
}

} // namespace zantrel
