/*
 * Checks the byte layout of the challenge file and what loading makes of a damaged one. The
 * expected bytes are put together by AppendDay and ChallengeFile from CDayRecord values, apart
 * from the code under test, so a mistake made alike in storing and loading would still show.
 * TwoDays gives the same two days as tables and must be kept in step with kChristmas and
 * kBoxingDay. The last test goes through real files in a temporary folder and checks the condition
 * reported for each.
 */
#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Archive.h"
#include "files/ChallengeFile.h"

namespace zantrel::test {
namespace {

constexpr std::int64_t kTag = 4409923;

// One day as the file holds it: 4 bytes of date, 5 * 4 of scores and 5 * 40 of names, 224 in all.
struct CDayRecord {
    // Year * 10000 + month * 100 + day: 20261225 is 25 December 2026.
    std::int64_t date;
    std::array<std::int64_t, 5> scores;
    std::array<const char*, 5> names;
};

const CDayRecord kChristmas{20261225, {300, 200, 0, 0, 0}, {"Ann", "Bo", "Nobody", "Nobody", "Nobody"}};
const CDayRecord kBoxingDay{20261226, {70, 0, 0, 0, 0}, {"Cy", "Nobody", "Nobody", "Nobody", "Nobody"}};

CBytes& AppendDay(CBytes& bytes, const CDayRecord& day)
{
    bytes.Int32(day.date);
    for (const std::int64_t score : day.scores)
        bytes.Int32(score);
    for (const char* name : day.names)
        bytes.Field(name, 40);
    return bytes;
}

// A given count goes into the header in place of the number of days, so that the header can
// contradict the records after it.
std::vector<std::uint8_t> ChallengeFile(const std::vector<CDayRecord>& days, std::int64_t tag = kTag,
                                        std::int64_t version = 1, std::optional<std::int64_t> count = {})
{
    CBytes bytes;
    bytes.Int32(tag).Int32(version).Int32(count.value_or(static_cast<std::int64_t>(days.size())));
    for (const CDayRecord& day : days)
        AppendDay(bytes, day);
    return bytes.Get();
}

CChallengeTables TwoDays()
{
    CChallengeTables tables;
    CHighScoreTable christmas;
    christmas.names = {"Ann", "Bo", "Nobody", "Nobody", "Nobody"};
    christmas.scores = {300, 200, 0, 0, 0};
    CHighScoreTable boxingDay;
    boxingDay.names = {"Cy", "Nobody", "Nobody", "Nobody", "Nobody"};
    boxingDay.scores = {70, 0, 0, 0, 0};
    // The later day goes in first, so the oldest-first order of the stored bytes cannot come from
    // the order of insertion.
    tables[{2026, 12, 26}] = boxingDay;
    tables[{2026, 12, 25}] = christmas;
    return tables;
}

bool Load(const std::vector<std::uint8_t>& bytes, CChallengeTables& tables)
{
    CArchive archive(bytes);
    return LoadChallengeTables(archive, tables);
}

void ExpectSameTables(const CChallengeTables& a, const CChallengeTables& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [date, table] : a) {
        // A fatal check, because at() below would throw for a date that b lacks.
        ASSERT_TRUE(b.contains(date)) << DateText(date);
        EXPECT_EQ(b.at(date).names, table.names);
        EXPECT_EQ(b.at(date).scores, table.scores);
    }
}

TEST(ChallengeFileBytes, AreTheDaysOldestFirstAsDocumented)
{
    CArchive archive;
    CChallengeTables tables = TwoDays();
    StoreChallengeTables(archive, tables);
    EXPECT_EQ(archive.Buffer(), ChallengeFile({kChristmas, kBoxingDay}));
    CChallengeTables read;
    EXPECT_TRUE(Load(archive.Buffer(), read));
    ExpectSameTables(TwoDays(), read);
    CChallengeTables none;
    CArchive empty;
    StoreChallengeTables(empty, none);
    // Just the header: three numbers of 4 bytes each.
    EXPECT_EQ(empty.Buffer().size(), 12u);
}

struct CDamagedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::size_t daysTaken;
};

TEST(ChallengeFileBytes, DamageKeepsWhatCanBeTakenAndSaysSo)
{
    CBytes trailing;
    trailing.Append(ChallengeFile({kChristmas})).Byte(0);
    CDayRecord badDate = kBoxingDay;
    badDate.date = 20261232;
    // The short record ends after 12 + 224 + 100 = 336 bytes: the header, the whole first day and
    // 100 of the second day's 224 bytes. With a count of 2 or -1 the one record present is still
    // taken.
    const CDamagedCase cases[] = {
        {"another tag", ChallengeFile({kChristmas}, kTag + 1), 0},
        {"another version", ChallengeFile({kChristmas}, kTag, 2), 0},
        {"a count beyond the records", ChallengeFile({kChristmas}, kTag, 1, 2), 1},
        {"a negative count", ChallengeFile({kChristmas}, kTag, 1, -1), 1},
        {"a short record", Prefix(ChallengeFile({kChristmas, kBoxingDay}), 12 + 224 + 100), 1},
        {"no day", ChallengeFile({kChristmas, badDate}), 1},
        {"a day twice", ChallengeFile({kChristmas, kChristmas}), 1},
        {"a byte beyond", trailing.Get(), 1},
        {"shorter than its header", Prefix(ChallengeFile({}), 11), 0},
    };
    for (const CDamagedCase& c : cases) {
        // Filled beforehand, so that days left over from before the load would spoil the expected
        // size.
        CChallengeTables tables = TwoDays();
        EXPECT_FALSE(Load(c.bytes, tables)) << c.what;
        EXPECT_EQ(tables.size(), c.daysTaken) << c.what;
        if (c.daysTaken > 0) {
            EXPECT_EQ(tables.begin()->second.scores[0], 300) << c.what;
        }
    }
}

class ChallengeFiles : public CTempFolderTest {};

TEST_F(ChallengeFiles, AreReadAndWrittenInTheFolder)
{
    EXPECT_TRUE(StoreChallengeFile(Folder(), TwoDays()));
    EXPECT_EQ(ReadFile(kChallengeFileName), ChallengeFile({kChristmas, kBoxingDay}));
    CChallengeTables read;
    EXPECT_EQ(LoadChallengeFile(Folder(), read), EFileCondition::Whole);
    ExpectSameTables(TwoDays(), read);
    WriteFile(kChallengeFileName, ChallengeFile({kChristmas}, kTag, 1, 3));
    EXPECT_EQ(LoadChallengeFile(Folder(), read), EFileCondition::Damaged);
    EXPECT_EQ(read.size(), 1u);
    std::filesystem::remove(Folder() / kChallengeFileName);
    EXPECT_EQ(LoadChallengeFile(Folder(), read), EFileCondition::Absent);
    EXPECT_TRUE(read.empty());
}

} // namespace
} // namespace zantrel::test
