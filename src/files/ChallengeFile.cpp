/*
 * Stores each day's table as a fixed-size record behind a tagged header, and reads back as much as
 * it can of a damaged file. The fixed size lets the loader work out from the bytes left how many
 * records are really there, whatever the count says. The functions that take a folder add the
 * file's name and a size limit, and a load can fill the tables even when it reports damage.
 */
#include "ChallengeFile.h"

#include <algorithm>
#include <cstdint>

#include "engine/Archive.h"

namespace zantrel {

namespace {

constexpr std::int32_t kChallengeFileTag = 4409923;
constexpr std::int32_t kChallengeFileVersion = 1;
// With five scores and five 40-byte names this is 4 + 20 + 200 = 224 bytes.
constexpr std::size_t kDayRecordSize = 4 + 4 * kHighScoreCount + kNameFieldSize * kHighScoreCount;
constexpr std::size_t kHeaderSize = 12; // tag, version, count
// Some 270 years of days: a count beyond it is damage, and memory stays bounded.
constexpr std::int32_t kMaxDays = 100000;
constexpr std::size_t kMaxChallengeFileSize = kHeaderSize + kMaxDays * kDayRecordSize;

std::size_t ChallengeFileSizeFromHeader(std::span<const std::uint8_t> header)
{
    CArchive archive(header);
    archive.ReadInt32(); // tag
    archive.ReadInt32(); // version
    const std::int32_t count = archive.ReadInt32();
    // An impossible count gives the full limit rather than an error, so that the records behind it
    // can still be read.
    if (count < 0 || count > kMaxDays)
        return kMaxChallengeFileSize;
    return kHeaderSize + static_cast<std::size_t>(count) * kDayRecordSize;
}

} // namespace

void StoreChallengeTables(CArchive& archive, const CChallengeTables& tables)
{
    archive.WriteInt32(kChallengeFileTag);
    archive.WriteInt32(kChallengeFileVersion);
    archive.WriteInt32(static_cast<std::int32_t>(tables.size()));
    for (const auto& [date, table] : tables) {
        archive.WriteInt32(DateNumber(date));
        for (const std::int32_t score : table.scores)
            archive.WriteInt32(score);
        for (const std::string& name : table.names) {
            CNameField field{};
            SetNameField(field, name);
            archive.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(field.data()), field.size()));
        }
    }
}

bool LoadChallengeTables(CArchive& archive, CChallengeTables& tables)
{
    tables.clear();
    try {
        if (archive.ReadInt32() != kChallengeFileTag || archive.ReadInt32() != kChallengeFileVersion)
            return false;
        const std::int32_t count = archive.ReadInt32();
        const std::size_t present = archive.Remaining() / kDayRecordSize;
        // The division above drops a short last record. A count of 10 with bytes for seven and a
        // half records reads 7 and is not whole; a negative count reads all that are present.
        const std::size_t reading = count < 0 ? present : std::min<std::size_t>(count, present);
        bool whole = count >= 0 && static_cast<std::size_t>(count) == reading;
        for (std::size_t i = 0; i < reading; ++i) {
            const std::optional<CDate> date = DateFromNumber(archive.ReadInt32());
            CHighScoreTable table;
            for (std::int32_t& score : table.scores)
                score = archive.ReadInt32();
            for (std::string& name : table.names) {
                CNameField field{};
                archive.ReadBytes(std::span(reinterpret_cast<std::uint8_t*>(field.data()), field.size()));
                name = NameFieldText(field);
            }
            // Tested only after the scores and names have been read, which leaves the archive at
            // the start of the next record. Of two records for one day the first is kept.
            if (!date || tables.contains(*date)) {
                whole = false;
                continue;
            }
            tables.emplace(*date, table);
        }
        // A count that is too low shows up here, as its unread records are left over.
        return whole && archive.Remaining() == 0;
    } catch (const CArchiveError&) {
        return false; // shorter than its header
    }
}

EFileCondition LoadChallengeFile(const std::filesystem::path& folder, CChallengeTables& tables)
{
    // Needed here too, since a file that is absent or unreadable does not get as far as the
    // loader's own clearing.
    tables.clear();
    const CReadLimit limit{.maxBytes = kMaxChallengeFileSize,
                           .headerBytes = kHeaderSize,
                           .sizeFromHeader = ChallengeFileSizeFromHeader};
    return LoadFileBytes(folder / kChallengeFileName, limit,
                         [&tables](CArchive& archive) { return LoadChallengeTables(archive, tables); });
}

std::vector<std::uint8_t> ChallengeFileBytes(const CChallengeTables& tables)
{
    CArchive archive;
    StoreChallengeTables(archive, tables);
    return archive.Buffer();
}

bool StoreChallengeFile(const std::filesystem::path& folder, const CChallengeTables& tables)
{
    // The bytes are complete in memory before the write begins, so a failure while packing them
    // does not touch the stored file.
    return WriteFileReplacing(folder / kChallengeFileName, ChallengeFileBytes(tables));
}

} // namespace zantrel
