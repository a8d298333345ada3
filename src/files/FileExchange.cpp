/*
 * Reads a file within a limit, hands its bytes to the caller's loader and sorts the result into
 * absent, unreadable, damaged or whole.
 */
#include "FileExchange.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Archive.h"

namespace zantrel {

EFileCondition LoadFileBytes(const std::filesystem::path& file, const CReadLimit& limit,
                             const std::function<bool(CArchive&)>& load)
{
    const CFileContents contents = ReadFileContents(file, limit);
    switch (contents.state) {
    case EFileState::Absent: return EFileCondition::Absent;
    case EFileState::Unreadable: return EFileCondition::Unreadable;
    case EFileState::Read: break;
    }
    CArchive archive(contents.bytes);
    const bool complete = load(archive);
    // A loader that succeeds but leaves bytes unread still counts as damaged. Whatever it took in
    // by then stays with the caller.
    return complete && archive.Remaining() == 0 && !contents.longer ? EFileCondition::Whole
                                                                    : EFileCondition::Damaged;
}

} // namespace zantrel
