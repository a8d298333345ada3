#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "FileExchange.h"
#include "engine/DailyChallenge.h"
#include "engine/Level.h"

namespace zantrel {

class CArchive;

inline constexpr const char* kChallengeFileName = "challenge.sav";

// The best five of each day's challenge, by day.
using CChallengeTables = std::map<CDate, CHighScoreTable>;

// "challenge.sav" into a storing archive: int32 tag 4409923, int32 version
// 1, int32 count, then per day (oldest first) the int32 date YYYYMMDD, five
// int32 scores and five 40-byte names.
void StoreChallengeTables(CArchive& archive, const CChallengeTables& tables);
// "challenge.sav" from a loading archive. Empties the tables first, then takes
// every whole record with a real date that comes once, in any order. Returns
// false when the file was not read whole: another tag or version, a count that
// does not match the records, a short record, a date that is no day or comes
// twice, bytes beyond the records.
bool LoadChallengeTables(CArchive& archive, CChallengeTables& tables);

EFileCondition LoadChallengeFile(const std::filesystem::path& folder, CChallengeTables& tables);
std::vector<std::uint8_t> ChallengeFileBytes(const CChallengeTables& tables);
bool StoreChallengeFile(const std::filesystem::path& folder, const CChallengeTables& tables);

} // namespace zantrel
