/*
 * Stores the level list as a version, a count and then the levels one after another, and reads it
 * back in the same order.
 */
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

} // namespace

bool ExchangeLevels(CArchive& archive, CLevelList& levels)
{
    if (archive.IsStoring()) {
        archive.WriteInt32(kLevelFileVersion);
        archive.WriteInt32(levels.GetCount());
        for (CLevel level : levels)
            level.Serialize(archive);
        return true;
    }
    levels.RemoveAll();
    try {
        archive.ReadInt32(); // version, not examined
        std::int32_t count = archive.ReadInt32();
        // A count of zero is valid and gives an empty list with true.
        if (count < 0)
            return false;
        for (std::int32_t i = 0; i < count; ++i) {
            CLevel level;
            level.Serialize(archive);
            levels.Append(level);
        }
        return true;
    } catch (const CArchiveError&) {
        // Levels appended before the error stay in the list, so false can come with a partly
        // filled one.
        return false;
    }
}

bool ExchangeLevelFile(bool store, const std::filesystem::path& folder, CLevelList& levels)
{
    // Cleared here as well because ExchangeLevels does not run when the file cannot be read; the
    // old levels would otherwise remain.
    if (!store)
        levels.RemoveAll();
    return ExchangeFileBytes(store, folder / kLevelFileName,
                             [&levels](CArchive& archive) { return ExchangeLevels(archive, levels); });
}

} // namespace zantrel
