#include "FileExchange.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Archive.h"
#include "engine/FileIo.h"

namespace zantrel {

bool LoadFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& load)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes)
        return false;
    CArchive archive(*bytes);
    return load(archive);
}

bool StoreFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& store)
{
    CArchive archive;
    return store(archive) && WriteFileReplacing(file, archive.Buffer());
}

} // namespace zantrel
