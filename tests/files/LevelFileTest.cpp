/*
 * Checks LoadLevels and StoreLevels in memory, through CArchive, against level files laid out by
 * hand: a version and a count of 4 bytes each, then records of 300 bytes. LevelFile builds such a
 * file from record fields, Load and Store run the functions under test, and ExpectLevelHasFields
 * compares a loaded level with the fields it came from. A false result from Load does not mean an
 * empty list: the complete records found are kept even when the file is cut short or its count is
 * wrong.
 */
#include <algorithm>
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
#include "support/LevelRecord.h"

namespace zantrel::test {
namespace {

using test::CBytes;
using CRecordFields = CLevelRecordFields;

// Unlike the default record, whose first score name is Ann, so that two records read or written in
// the wrong order are noticed.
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

// The count follows the number of records unless a test passes its own. It is an optional rather
// than an int with a special value because negative counts are themselves tested.
std::vector<std::uint8_t> LevelFile(const std::vector<CRecordFields>& records, std::int64_t version = 1,
                                    std::optional<std::int64_t> count = std::nullopt)
{
    CBytes bytes;
    bytes.Int32(version).Int32(count.value_or(static_cast<std::int64_t>(records.size())));
    for (const CRecordFields& record : records)
        bytes.Append(LevelRecordBytes(record));
    return bytes.Get();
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
    return LoadLevels(archive, levels);
}

std::vector<std::uint8_t> Store(CLevelList& levels)
{
    CArchive archive;
    StoreLevels(archive, levels);
    return archive.Buffer();
}

TEST(LevelFile, ReadsTheLayoutInFileOrderReplacingTheList)
{
    // The list starts with an entry, so a load that appended instead of replacing would give three
    // levels.
    CLevelList levels = ListWith("Left over");
    ASSERT_TRUE(Load(LevelFile({CRecordFields{}, SecondSpec()}), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
    ExpectLevelHasFields(levels.GetAt(1), SecondSpec());
}

TEST(LevelFile, WritesTheLayout)
{
    CLevelList levels;
    levels.Append(LevelWithFields(CRecordFields{}));
    levels.Append(LevelWithFields(SecondSpec()));
    std::vector<std::uint8_t> written = Store(levels);
    EXPECT_EQ(written.size(), 8u + 2 * 300);
    EXPECT_EQ(written, LevelFile({CRecordFields{}, SecondSpec()}));
}

TEST(LevelFile, EmptyFileAndEmptyList)
{
    CLevelList levels = ListWith("Left over");
    ASSERT_TRUE(Load(LevelFile({}), levels));
    EXPECT_EQ(levels.GetCount(), 0);
    // An empty list still writes the 8-byte header, with version 1 and count 0.
    EXPECT_EQ(Store(levels), (CBytes().Int32(1).Int32(0).Get()));
}

TEST(LevelFile, VersionAndTagWordsAreNotExamined)
{
    CRecordFields odd;
    // Neither this tag nor the version 7 below is remembered: the level compares equal to the
    // default fields.
    odd.tag = 0x12345678;
    CLevelList levels;
    ASSERT_TRUE(Load(LevelFile({odd, SecondSpec()}, 7), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
    // Written back with the usual version and tag.
    EXPECT_EQ(Store(levels), LevelFile({CRecordFields{}, SecondSpec()}));
}

TEST(LevelFile, EveryTruncationKeepsTheWholeRecordsBeforeIt)
{
    const std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, SecondSpec()});
    // Runs from 0 to 607 bytes. Lengths 8 and 308 end exactly between parts, yet still count as
    // cut short, because the header promises two records.
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        CLevelList levels = ListWith("Left over");
        EXPECT_FALSE(Load(test::Prefix(file, length), levels));
        // Lengths 8 to 307 give 0 whole records and 308 to 607 give 1, as (607 - 8) / 300 is 1.
        // Lengths below 8 are handled first because the unsigned subtraction would wrap.
        int whole = length < 8 ? 0 : static_cast<int>((length - 8) / 300);
        ASSERT_EQ(levels.GetCount(), whole);
        if (whole == 1)
            ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
    }
}

TEST(LevelFile, CountBeyondTheRecordsReadsThoseThere)
{
    // INT_MAX records of 300 bytes overflow 32-bit arithmetic, so the loader cannot rely on such a
    // product to decide how much to read.
    for (std::int64_t count : {3LL, 1000LL, static_cast<long long>(INT_MAX)}) {
        CLevelList levels;
        EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, count), levels)) << count;
        EXPECT_EQ(levels.GetCount(), 2) << count;
    }
}

TEST(LevelFile, CountBelowTheRecordsReadsOnlyThatManyAndIsNotWhole)
{
    CLevelList levels;
    // The second record's 300 bytes stay unread, and bytes left over make the result false.
    EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, 1), levels));
    EXPECT_EQ(levels.GetCount(), 1);
}

// A count that is negative or larger than the records present reads the
// records present; the file was not read whole.
TEST(LevelFile, ACountBeyondTheRecordsReadsTheRecordsPresent)
{
    // A negative count behaves like one that is too large: both records are read, and it is not
    // taken as zero.
    for (std::int64_t count : {std::int64_t{-1}, std::int64_t{-5}, std::int64_t{INT_MIN},
                               std::int64_t{INT_MIN} + 2, std::int64_t{3}, std::int64_t{INT_MAX}}) {
        SCOPED_TRACE(count);
        CLevelList levels = ListWith("Left over");
        EXPECT_FALSE(Load(LevelFile({CRecordFields{}, SecondSpec()}, 1, count), levels));
        ASSERT_EQ(levels.GetCount(), 2);
        ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
        ExpectLevelHasFields(levels.GetAt(1), SecondSpec());
    }
}

TEST(LevelFile, AShortLastRecordIsLeftOutAndTheFileIsNotWhole)
{
    std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, SecondSpec()});
    // Leaves 607 of the 608 bytes. The second record lacks just one byte and is dropped whole, not
    // filled up.
    file.resize(file.size() - 1);
    CLevelList levels;
    EXPECT_FALSE(Load(file, levels));
    ASSERT_EQ(levels.GetCount(), 1);
    ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
}

class LevelFileBadRules : public ::testing::TestWithParam<CRuleValue> {};

// Such rules would crash the game if it played them as they stand; the record
// is the player's all the same: it is read, kept and written back unchanged.
TEST_P(LevelFileBadRules, RecordOutsideTheRangesIsKeptAsItStands)
{
    CRecordFields bad = SecondSpec();
    bad.rules[GetParam().rule] = GetParam().value;
    // The bad record stands between two good ones, so dropping it or losing the place after it
    // would show in the third.
    const std::vector<std::uint8_t> file = LevelFile({CRecordFields{}, bad, SecondSpec()});
    CLevelList levels;
    // Rules out of range do not count as damage: the file was still read whole.
    EXPECT_TRUE(Load(file, levels));
    ASSERT_EQ(levels.GetCount(), 3);
    ExpectLevelHasFields(levels.GetAt(0), CRecordFields{});
    ExpectLevelHasFields(levels.GetAt(1), bad);
    ExpectLevelHasFields(levels.GetAt(2), SecondSpec());
    EXPECT_EQ(Store(levels), file);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelFileBadRules, ::testing::ValuesIn(OutOfRangeRules()),
                         [](const auto& info) { return RuleCaseName(info.param); });

// Every rule at the low end of its range in one record, at the high end in the next.
TEST(LevelFile, RulesAtTheEndsOfTheirRangesAreRead)
{
    CRecordFields low;
    CRecordFields high;
    // These are neutral starting values for min and max: the first end listed for a rule replaces
    // them, whichever end it is. A rule that RuleRangeEnds left out would keep INT_MAX or INT_MIN.
    low.rules.fill(INT_MAX);
    high.rules.fill(INT_MIN);
    for (const CRuleValue& end : RuleRangeEnds()) {
        low.rules[end.rule] = std::min(low.rules[end.rule], end.value);
        high.rules[end.rule] = std::max(high.rules[end.rule], end.value);
    }
    CLevelList levels;
    ASSERT_TRUE(Load(LevelFile({low, high}), levels));
    ASSERT_EQ(levels.GetCount(), 2);
    ExpectLevelHasFields(levels.GetAt(0), low);
    ExpectLevelHasFields(levels.GetAt(1), high);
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
    // The level keeps the -1 and is not given a valid shape set in its place.
    ExpectLevelHasFields(levels.GetAt(1), designed);
    EXPECT_EQ(Store(levels), LevelFile({CRecordFields{}, designed, SecondSpec()}));
}

TEST(LevelFile, NamesAreCutToTheirFieldAndWrittenBackClean)
{
    CRecordFields fields;
    fields.name = std::string(39, 'n');
    // The record starts at byte 8 of the file and its name field at 260 within the record. The
    // field is 40 bytes long, so offset 39 is its last byte, the zero after the 39 letters.
    std::vector<std::uint8_t> file = LevelFile({fields});
    // A name field without its terminating zero, and bytes behind a score name's zero.
    file[8 + 260 + 39] = 'z';
    // The first score name starts at 60 in the record. Ann and its zero fill 60 to 63, so the byte
    // at 70 lies behind the end of the text and must not be read as part of it.
    file[8 + 60 + 10] = 'q';
    file[8 + 32] = 2; // extra evil: any nonzero byte is set
    CLevelList levels;
    ASSERT_TRUE(Load(file, levels));
    EXPECT_EQ(levels.GetAt(0).GetName(), std::string(39, 'n'));
    EXPECT_EQ(levels.GetAt(0).GetHighScores().names[0], "Ann");
    EXPECT_TRUE(levels.GetAt(0).m_extraEvil);
    // Storing gives the clean image again: both stray bytes are zero, and the 2 has become the
    // byte a set flag is normally written as.
    EXPECT_EQ(Store(levels), LevelFile({fields}));
}

} // namespace
} // namespace zantrel::test
