/*
 * Puts a file behind an archive, so that one routine can serve both directions.
 */
#include "FileExchange.h"

#include "engine/Archive.h"
#include "engine/FileIo.h"

namespace zantrel {

bool ExchangeFileBytes(bool store, const std::filesystem::path& file,
                       const std::function<bool(CArchive&)>& exchange)
{
    if (store) {
        CArchive archive;
        // When the routine fails, && skips the write and the existing file stays as it was.
        return exchange(archive) && WriteFileReplacing(file, archive.Buffer());
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes)
        return false;
    CArchive archive(*bytes);
    return exchange(archive);
}

} // namespace zantrel
