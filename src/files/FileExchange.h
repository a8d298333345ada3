#pragma once

#include <filesystem>
#include <functional>

#include "files/FileIo.h"

namespace zantrel {

class CArchive;

// What reading one of the game's files found.
enum class EFileCondition {
    Absent,
    Whole,      // read to its end and taken
    Damaged,    // read, but not whole: what was taken is only part of it
    Unreadable, // there, but it cannot be opened or read (or is no regular file)
};

// Reads the file, no more of it than the limit allows, into a loading archive
// and hands it to load, which returns whether it took a complete record. The
// file is whole only when load took one and nothing follows it: a file longer
// than its limit, or bytes after the record, make it damaged, with what load
// took kept.
EFileCondition LoadFileBytes(const std::filesystem::path& file, const CReadLimit& limit,
                             const std::function<bool(CArchive&)>& load);

} // namespace zantrel
