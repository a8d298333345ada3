#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "FileExchange.h"

namespace zantrel {

class CArchive;
class CLevelList;

// "gsdata.sav" into a storing archive: int32 version 1, int32 count, then the
// 300-byte records in list order.
void StoreLevels(CArchive& archive, const CLevelList& levels);
// "gsdata.sav" from a loading archive. Empties the list first and then
// appends every whole record in file order, with its values as they stand
// (the level is brought into range where it is played, CLevel::Playable). A
// count that is negative or larger than the records present reads the
// records present, never more than kMaxLevelCount. Returns false when the file
// was not read whole: such a count, one above kMaxLevelCount, a short record
// at the end or bytes beyond the counted records.
bool LoadLevels(CArchive& archive, CLevelList& levels);

// The largest "gsdata.sav": the header and kMaxLevelCount records.
inline constexpr std::size_t kLevelFileHeaderSize = 8;
std::size_t MaxLevelFileSize();

// The size the header's count gives, no more than MaxLevelFileSize: that of
// kMaxLevelCount records for a count that is negative or larger.
std::size_t LevelFileSizeFromHeader(std::span<const std::uint8_t> header);

// The bytes StoreLevelFile writes.
std::vector<std::uint8_t> LevelFileBytes(const CLevelList& levels);

// "gsdata.sav" in the folder, read as LoadLevels reads it, and what was
// found of it: the count is checked against the file first, so that no more
// than the records it counts (and at most kMaxLevelCount) are ever read. A
// file that cannot be read leaves an empty list.
EFileCondition LoadLevelFile(const std::filesystem::path& folder, CLevelList& levels);
// False when "gsdata.sav" cannot be written; the old file then stays.
bool StoreLevelFile(const std::filesystem::path& folder, const CLevelList& levels);

} // namespace zantrel
