#include <array>
#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Archive.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"

namespace zantrel::test {
namespace {

using test::CBytes;

// One 300-byte record as the byte table lays it out.
struct CRecordFields {
    std::int64_t tag = 0x0043593C;
    std::array<std::int64_t, 7> rules{1, 30, 5, 6, 20, 5, 2}; // shape set to target height
    std::uint8_t extraEvil = 1;
    std::uint8_t builtIn = 0;
    std::array<std::int64_t, 5> scores{900, 700, 500, 300, 100};
    std::int64_t reserved = 1;
    std::array<std::string, 5> names{"Ann", "Bo", "Cy", "Di", "Ed"};
    std::string name = "Evening Tide";
};

CBytes& AppendRecord(CBytes& bytes, const CRecordFields& fields)
{
    bytes.Int32(fields.tag);
    for (std::int64_t rule : fields.rules)
        bytes.Int32(rule);
    bytes.Byte(fields.extraEvil).Byte(fields.builtIn).Zeros(2);
    for (std::int64_t score : fields.scores)
        bytes.Int32(score);
    bytes.Int32(fields.reserved);
    for (const std::string& name : fields.names)
        bytes.Field(name, 40);
    return bytes.Field(fields.name, 40);
}

CRecordFields SecondSpec()
{
    CRecordFields fields;
    fields.rules = {2, 100, 20, 10, 24, 24, 1};
    fields.extraEvil = 0;
    fields.builtIn = 1;
    fields.scores = {0, 0, 0, 0, 0};
    fields.reserved = -7;
    fields.names = {"Nobody", "Nobody", "Nobody", "Nobody", "Nobody"};
    fields.name = "Small Hours";
    return fields;
}

std::vector<std::uint8_t> LevelFile(const std::vector<CRecordFields>& records, std::int64_t version = 1,
                                    std::optional<std::int64_t> count = std::nullopt)
{
    CBytes bytes;
    bytes.Int32(version).Int32(count.value_or(static_cast<std::int64_t>(records.size())));
    for (const CRecordFields& record : records)
        AppendRecord(bytes, record);
    return bytes.Get();
}

void ExpectLevelIs(const CLevel& level, const CRecordFields& fields)
{
    EXPECT_EQ(level.m_shapeSet, fields.rules[0]);
    EXPECT_EQ(level.m_twoColourPercent, fields.rules[1]);
    EXPECT_EQ(level.m_evilPercent, fields.rules[2]);
    EXPECT_EQ(level.m_colourCount, fields.rules[3]);
    EXPECT_EQ(level.m_boardSize, fields.rules[4]);
    EXPECT_EQ(level.m_rectWidth, fields.rules[5]);
    EXPECT_EQ(level.m_rectHeight, fields.rules[6]);
    EXPECT_EQ(level.m_extraEvil, fields.extraEvil != 0);
    EXPECT_EQ(level.m_builtIn, fields.builtIn != 0);
    CHighScoreTable table = level.GetHighScores();
    for (int i = 0; i < kHighScoreCount; ++i) {
        EXPECT_EQ(table.scores[i], fields.scores[i]) << "entry " << i;
        EXPECT_EQ(table.names[i], fields.names[i]) << "entry " << i;
    }
    EXPECT_EQ(level.m_reserved, fields.reserved);
    EXPECT_EQ(level.GetName(), fields.name);
}

CLevel LevelFromSpec(const CRecordFields& fields)
{
    CLevel level;
    level.m_shapeSet = static_cast<std::int32_t>(fields.rules[0]);
    level.m_twoColourPercent = static_cast<std::int32_t>(fields.rules[1]);
    level.m_evilPercent = static_cast<std::int32_t>(fields.rules[2]);
    level.m_colourCount = static_cast<std::int32_t>(fields.rules[3]);
    level.m_boardSize = static_cast<std::int32_t>(fields.rules[4]);
    level.m_rectWidth = static_cast<std::int32_t>(fields.rules[5]);
    level.m_rectHeight = static_cast<std::int32_t>(fields.rules[6]);
    level.m_extraEvil = fields.extraEvil != 0;
    level.m_builtIn = fields.builtIn != 0;
    CHighScoreTable table;
    for (int i = 0; i < kHighScoreCount; ++i) {
        table.scores[i] = static_cast<std::int32_t>(fields.scores[i]);
        table.names[i] = fields.names[i];
    }
    level.SetHighScores(table);
    level.m_reserved = static_cast<std::int32_t>(fields.reserved);
    level.SetName(fields.name);
    return level;
}

CLevelList ListWith(std::string_view name)
{
    CLevelList levels;
    CLevel level;
    level.SetName(name);
    levels.Append(level);
    return levels;
}

bool Load(const std::vector<std::uint8_t>& bytes, CLevelList& levels)
{
    CArchive archive(bytes);
    return ExchangeLevels(archive, levels);
}

std::vector<std::uint8_t> Store(CLevelList& levels)
{
    CArchive archive;
    EXPECT_TRUE(ExchangeLevels(archive, levels));
    return archive.Buffer();
}

TEST(LevelFile, ReadsTheLayoutInFileOrderReplacingTheList)
{
    CLevelList levels = ListWith("Left over");
    ASSERT_TRUE(Load(LevelFile({CRecordFields{}, SecondSpec()}), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelIs(levels.GetAt(0), CRecordFields{});
    ExpectLevelIs(levels.GetAt(1), SecondSpec());
}

TEST(LevelFile, WritesTheLayout)
{
    CLevelList levels;
    levels.Append(LevelFromSpec(CRecordFields{}));
    levels.Append(LevelFromSpec(SecondSpec()));
    std::vector<std::uint8_t> written = Store(levels);
    EXPECT_EQ(written.size(), 8u + 2 * 300);
    EXPECT_EQ(written, LevelFile({CRecordFields{}, SecondSpec()}));
}

TEST(LevelFile, EmptyFileAndEmptyList)
{
    CLevelList levels = ListWith("Left over");
    ASSERT_TRUE(Load(LevelFile({}), levels));
    EXPECT_EQ(levels.GetCount(), 0);
    EXPECT_EQ(Store(levels), (CBytes().Int32(1).Int32(0).Get()));
}

TEST(LevelFile, VersionAndTagWordsAreNotExamined)
{
    CRecordFields odd;
    odd.tag = 0x12345678;
    CLevelList levels;
    ASSERT_TRUE(Load(LevelFile({odd, SecondSpec()}, 7), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelIs(levels.GetAt(0), CRecordFields{});
    // Written back with the usual version and tag.
    EXPECT_EQ(Store(levels), LevelFile({CRecordFields{}, SecondSpec()}));
}

TEST(LevelFile, EveryTruncationKeepsTheWholeRecordsBeforeIt)
{
    const std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, SecondSpec()});
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        CLevelList levels = ListWith("Left over");
        EXPECT_FALSE(Load(test::Prefix(file, length), levels));
        int whole = length < 8 ? 0 : static_cast<int>((length - 8) / 300);
        ASSERT_EQ(levels.GetCount(), whole);
        if (whole == 1)
            ExpectLevelIs(levels.GetAt(0), CRecordFields{});
    }
}

TEST(LevelFile, CountBeyondTheRecordsReadsThoseThere)
{
    for (std::int64_t count : {3LL, 1000LL, static_cast<long long>(INT_MAX)}) {
        CLevelList levels;
        EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, count), levels)) << count;
        EXPECT_EQ(levels.GetCount(), 2) << count;
    }
}

TEST(LevelFile, CountBelowTheRecordsReadsOnlyThatManyAndIsNotWhole)
{
    CLevelList levels;
    EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, 1), levels));
    EXPECT_EQ(levels.GetCount(), 1);
}

// A count that is negative or larger than the records present reads the
// records present; the file was not read whole.
TEST(LevelFile, ACountBeyondTheRecordsReadsTheRecordsPresent)
{
    for (std::int64_t count : {std::int64_t{-5}, std::int64_t{INT_MIN}, std::int64_t{INT_MIN} + 2,
                               std::int64_t{3}, std::int64_t{INT_MAX}}) {
        SCOPED_TRACE(count);
        CLevelList levels = ListWith("Left over");
        EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, count), levels));
        ASSERT_EQ(levels.GetCount(), 2);
        ExpectLevelIs(levels.GetAt(0), CRecordFields{});
        ExpectLevelIs(levels.GetAt(1), SecondSpec());
    }
}

TEST(LevelFile, AShortLastRecordIsLeftOutAndTheFileIsNotWhole)
{
    std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, SecondSpec()});
    file.resize(file.size() - 1);
    CLevelList levels;
    EXPECT_FALSE(Load(file, levels));
    ASSERT_EQ(levels.GetCount(), 1);
    ExpectLevelIs(levels.GetAt(0), CRecordFields{});
}

struct CBadRule {
    int rule; // index into CRecordFields::rules
    std::int64_t value;
};

void PrintTo(const CBadRule& bad, std::ostream* out)
{
    *out << "rule " << bad.rule << " = " << bad.value;
}

class LevelFileBadRules : public ::testing::TestWithParam<CBadRule> {};

// Such rules would crash the game if it played them as they stand; the record
// is the player's all the same: it is read, kept and written back unchanged.
TEST_P(LevelFileBadRules, RecordOutsideTheRangesIsKeptAsItStands)
{
    CRecordFields bad = SecondSpec();
    bad.rules[GetParam().rule] = GetParam().value;
    const std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, bad, SecondSpec()});
    CLevelList levels;
    EXPECT_TRUE(Load(file, levels));
    ASSERT_EQ(levels.GetCount(), 3);
    ExpectLevelIs(levels.GetAt(0), CRecordFields{});
    ExpectLevelIs(levels.GetAt(1), bad);
    ExpectLevelIs(levels.GetAt(2), SecondSpec());
    EXPECT_EQ(Store(levels), file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileBadRules,
    ::testing::Values(CBadRule{4, 99}, CBadRule{3, 131075}, CBadRule{0, 3}, CBadRule{0, -2}, CBadRule{1, 101},
                      CBadRule{1, -1}, CBadRule{2, 21}, CBadRule{2, -1}, CBadRule{3, 0}, CBadRule{3, 11},
                      CBadRule{4, 7}, CBadRule{4, 25}, CBadRule{4, INT_MIN}, CBadRule{5, 0}, CBadRule{5, 25},
                      CBadRule{6, 0}, CBadRule{6, 25}, CBadRule{6, INT_MAX}),
    [](const auto& info) {
        return "rule" + std::to_string(info.param.rule) + "_" + test::CaseName(info.param.value);
    });

TEST(LevelFile, RulesAtTheEndsOfTheirRangesAreRead)
{
    CRecordFields low;
    low.rules = {0, 0, 0, 1, 8, 1, 1};
    CRecordFields high;
    high.rules = {2, 100, 20, 10, 24, 24, 24};
    CLevelList levels;
    ASSERT_TRUE(Load(LevelFile({low, high}), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelIs(levels.GetAt(0), low);
    ExpectLevelIs(levels.GetAt(1), high);
}

// The game design dialog saves -1 when no shape set was picked: such a level
// is the player's own and reads back, to be written again as it was.
TEST(LevelFile, ALevelDesignedWithoutAShapeSetIsKept)
{
    CRecordFields designed = SecondSpec();
    designed.rules[0] = -1;
    CLevelList levels;
    ASSERT_TRUE(Load(LevelFile({CRecordFields{}, designed, SecondSpec()}), levels));
    ASSERT_EQ(levels.GetCount(), 3);
    ExpectLevelIs(levels.GetAt(1), designed);
    EXPECT_EQ(Store(levels), LevelFile({CRecordFields{}, designed, SecondSpec()}));
}

TEST(LevelFile, NamesAreCutToTheirFieldAndWrittenBackClean)
{
    CRecordFields fields;
    fields.name = std::string(39, 'n');
    std::vector<std::uint8_t> file = LevelFile({fields});
    // A name field without its terminating zero, and bytes behind a score name's zero.
    file[8 + 260 + 39] = 'z';
    file[8 + 60 + 10] = 'q';
    file[8 + 32] = 2; // extra evil: any nonzero byte is set
    CLevelList levels;
    ASSERT_TRUE(Load(file, levels));
    EXPECT_EQ(levels.GetAt(0).GetName(), std::string(39, 'n'));
    EXPECT_EQ(levels.GetAt(0).GetHighScores().names[0], "Ann");
    EXPECT_TRUE(levels.GetAt(0).m_extraEvil);
    EXPECT_EQ(Store(levels), LevelFile({fields}));
}

} // namespace
} // namespace zantrel::test
