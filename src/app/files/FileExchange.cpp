#include "FileExchange.h"

#include <ios>

#include "engine/Archive.h"
#include "engine/FileIo.h"

namespace zantrel {

std::optional<std::vector<std::uint8_t>> ReadFileQuietly(const std::filesystem::path& file)
{
    try {
        return ReadWholeFile(file);
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

bool ExchangeFileBytes(bool store, const std::filesystem::path& file,
                       const std::function<bool(CArchive&)>& exchange)
{
    if (store) {
        CArchive archive;
        return exchange(archive) && WriteFileReplacing(file, archive.Buffer());
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileQuietly(file);
    if (!bytes)
        return false;
    CArchive archive(*bytes);
    return exchange(archive);
}

} // namespace zantrel
