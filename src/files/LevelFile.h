#pragma once

#include <filesystem>

namespace zantrel {

class CArchive;
class CLevelList;

// "gsdata.sav" in the archive's direction: int32 version 1, int32 count, then
// the 300-byte records in list order. Loading empties the list first and then
// appends the records in file order, stopping at the first one that cannot be
// read whole or whose rules the game cannot play; the records before it stay.
// Returns false when it stopped early or the count is negative.
bool ExchangeLevels(CArchive& archive, CLevelList& levels);

// "gsdata.sav" in the folder, read as ExchangeLevels reads it. A file that
// cannot be read leaves an empty list.
bool LoadLevelFile(const std::filesystem::path& folder, CLevelList& levels);
// False when "gsdata.sav" cannot be written; the old file then stays.
bool StoreLevelFile(const std::filesystem::path& folder, const CLevelList& levels);

} // namespace zantrel
