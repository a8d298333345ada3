#include "FileExchange.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Archive.h"
#include "files/FileIo.h"

namespace zantrel {

EFileCondition LoadFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& load)
{
    const CFileContents contents = ReadFileContents(file);
    switch (contents.state) {
    case EFileState::Absent: return EFileCondition::Absent;
    case EFileState::Unreadable: return EFileCondition::Unreadable;
    case EFileState::Read: break;
    }
    CArchive archive(contents.bytes);
    return load(archive) ? EFileCondition::Whole : EFileCondition::Damaged;
}

bool StoreFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& store)
{
    CArchive archive;
    return store(archive) && WriteFileReplacing(file, archive.Buffer());
}

} // namespace zantrel
