/*
 * Tests the level's rules, its table of five high scores and its record of 300 bytes. The helpers
 * go both ways: HandMadeRecord and HandWrittenRecord build bytes without using CLevel, Read turns
 * bytes into a level, and RecordOf turns a level back into bytes. Many tests compare whole records
 * instead of single fields, so that an unexpected change anywhere in the level shows. Score tests
 * and rule tests run from tables of cases, one parameter per test.
 */
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Archive.h"
#include "engine/Level.h"
#include "support/LevelRecord.h"

namespace zantrel::test {
namespace {

using Names = std::array<std::string, kHighScoreCount>;
using Scores = std::array<std::int32_t, kHighScoreCount>;

// Serialize works in both directions: an archive made without bytes is written to, one made from
// bytes is read. The level is passed by value so that const levels can be written too.
std::vector<std::uint8_t> RecordOf(CLevel level)
{
    CArchive archive;
    level.Serialize(archive);
    return archive.Buffer();
}

// A record with every field set apart from the defaults, fill bytes and a
// byte after a name's zero included.
CLevelRecordFields HandMadeRecord()
{
    CLevelRecordFields fields;
    // In record order: shape set, two-colour percent, evil percent, colour count, board size,
    // rectangle width and rectangle height. They lie inside their ranges, so a test can spoil one
    // rule and know that the others are good.
    fields.rules = {2, 35, 12, 7, 20, 5, 2};
    fields.extraEvil = 1;
    fields.builtIn = 1;
    fields.fill = {0xAB, 0xCD}; // fill bytes mean nothing
    fields.reserved = 77;
    // The length 8 is needed: without it the string would end at the zero and the four bytes of
    // "junk" would be lost.
    fields.names = {"Ann", std::string("Bob\0junk", 8), "Cy", "Di", "Ed"};
    fields.name = "Hand made";
    return fields;
}

// Changes the tag alone, so two records made here differ in nothing else.
std::vector<std::uint8_t> HandWrittenRecord(std::uint32_t tag)
{
    CLevelRecordFields fields = HandMadeRecord();
    fields.tag = tag;
    return LevelRecordBytes(fields);
}

// Starts from a default level, so a field that Serialize failed to read would keep its default and
// show up in the tests. An archive that is too short throws out of here.
CLevel Read(const std::vector<std::uint8_t>& bytes)
{
    CArchive archive(bytes);
    CLevel level;
    level.Serialize(archive);
    return level;
}

// The expected values are written out as literals, not taken from constants, so a changed default
// fails here. Other tests lean on these defaults, for instance on the board size of 16.
TEST(Level, ConstructionGivesTheDefaults)
{
    const CLevel level;
    EXPECT_EQ(level.m_shapeSet, 0);
    EXPECT_EQ(level.m_twoColourPercent, 50);
    EXPECT_EQ(level.m_evilPercent, 0);
    EXPECT_EQ(level.m_colourCount, 5);
    EXPECT_EQ(level.m_boardSize, 16);
    EXPECT_EQ(level.m_rectWidth, 4);
    EXPECT_EQ(level.m_rectHeight, 3);
    EXPECT_FALSE(level.m_extraEvil);
    EXPECT_FALSE(level.m_builtIn);
    EXPECT_EQ(level.m_reserved, 1);
    EXPECT_EQ(level.GetName(), "Default");
    const CHighScoreTable table = level.GetHighScores();
    EXPECT_EQ(table.scores, (Scores{0, 0, 0, 0, 0}));
    EXPECT_EQ(table.names, (Names{"Nobody", "Nobody", "Nobody", "Nobody", "Nobody"}));
}

// The table before, the score offered, and what must come out. The index is the row the score went
// into, or -1 when it did not get in. The names before are "a" to "e" in each case.
struct InsertCase {
    Scores scores;
    std::int32_t score;
    int index;
    Scores after;
    Names namesAfter;
};

// GoogleTest finds this by the type's namespace and prints it in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << "insert " << c.score;
}

class ScoreInsertion : public ::testing::TestWithParam<InsertCase> {};

// A score that gets in pushes the rows below it down by one and the last row out. Its own name
// stays empty, to be filled in later. With 50 offered to 100, 80, 50, 20, 10, the first row
// strictly beaten is the 20, so the index is 3 and the 10 falls out.
TEST_P(ScoreInsertion, GoesBelowEveryScoreItDoesNotStrictlyBeat)
{
    const InsertCase& c = GetParam();
    Names names{"a", "b", "c", "d", "e"};
    Scores scores = c.scores;
    EXPECT_EQ(InsertScore(c.score, names, scores), c.index);
    EXPECT_EQ(scores, c.after);
    EXPECT_EQ(names, c.namesAfter);
}

// The names the test starts with; a refused score must leave them as they are.
const Names kUnchanged{"a", "b", "c", "d", "e"};

// The edges are the interesting cases: 0 does not enter a table of zeros, 10 does not displace an
// equal last row, and 11 just does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreInsertion,
    ::testing::Values(
        InsertCase{{0, 0, 0, 0, 0}, 20, 0, {20, 0, 0, 0, 0}, {"", "a", "b", "c", "d"}},
        InsertCase{{0, 0, 0, 0, 0}, 0, -1, {0, 0, 0, 0, 0}, kUnchanged},
        InsertCase{{100, 80, 50, 20, 10}, 50, 3, {100, 80, 50, 50, 20}, {"a", "b", "c", "", "d"}},
        InsertCase{{100, 80, 50, 20, 10}, 10, -1, {100, 80, 50, 20, 10}, kUnchanged},
        InsertCase{{100, 80, 50, 20, 10}, 11, 4, {100, 80, 50, 20, 11}, {"a", "b", "c", "d", ""}},
        InsertCase{{100, 80, 50, 20, 10}, 101, 0, {101, 100, 80, 50, 20}, {"", "a", "b", "c", "d"}},
        // An equal score goes below the one it equals: after the old 300.
        InsertCase{{500, 400, 300, 200, 100}, 300, 3, {500, 400, 300, 300, 200}, {"a", "b", "c", "", "d"}},
        InsertCase{{500, 400, 300, 200, 100}, 50, -1, {500, 400, 300, 200, 100}, kUnchanged}));

// The table is filled with other names and scores first, so that the reset has something to undo.
TEST(Level, ResetScoresGivesFiveNobodiesWithNoScore)
{
    CLevel level;
    level.SetHighScores({{"x", "y", "z", "w", "v"}, {5, 4, 3, 2, 1}});
    level.ResetScores();
    EXPECT_EQ(level.GetHighScores().scores, (Scores{0, 0, 0, 0, 0}));
    EXPECT_EQ(level.GetHighScores().names, (Names{"Nobody", "Nobody", "Nobody", "Nobody", "Nobody"}));
}

TEST(Level, TakeScoresFromCopiesTheWholeTableOfTheSameLevel)
{
    // The two levels share their name but differ in all seven rules, so a rule copied along with
    // the table would be noticed.
    CLevel mine = MakeLevel({.shapeSet = 1,
                             .twoColour = 20,
                             .evil = 5,
                             .colours = 6,
                             .board = 12,
                             .rectWidth = 3,
                             .rectHeight = 3});
    mine.SetName("Tower");
    CLevel played = MakeLevel({.shapeSet = 2,
                               .twoColour = 80,
                               .evil = 15,
                               .colours = 9,
                               .board = 20,
                               .rectWidth = 6,
                               .rectHeight = 2});
    played.SetName("Tower");
    played.SetHighScores({{"Ann", "Bob", "Cy", "Di", "Ed"}, {90, 70, 50, 30, 10}});
    played.m_names[1][10] = 'q'; // a byte after the terminating zero travels too

    EXPECT_TRUE(mine.TakeScoresFrom(played));
    // The raw arrays are compared here, because GetHighScores would hide the byte after the zero
    // in Bob's row.
    EXPECT_EQ(mine.m_scores, played.m_scores);
    EXPECT_EQ(mine.m_names, played.m_names);
    EXPECT_EQ(mine.m_shapeSet, 1) << "only the table is taken";
    EXPECT_EQ(mine.m_boardSize, 12);
}

// The name decides whether two levels are the same. "tower" is another level than "Tower", and a
// refused take must not change a byte of the record. The comparison ends at the zero: "Tower"
// fills bytes 0 to 4, so the 'x' at byte 20 has no say.
TEST(Level, TakeScoresFromComparesNamesCaseSensitivelyUpToTheirEnd)
{
    CLevel mine;
    mine.SetName("Tower");
    CLevel other;
    other.SetName("tower");
    other.SetHighScores({{"Ann", "Bob", "Cy", "Di", "Ed"}, {90, 70, 50, 30, 10}});
    const std::vector<std::uint8_t> before = RecordOf(mine);
    EXPECT_FALSE(mine.TakeScoresFrom(other));
    EXPECT_EQ(RecordOf(mine), before);

    other.SetName("Tower");
    other.m_name[20] = 'x'; // beyond the terminating zero: not part of the name
    EXPECT_TRUE(mine.TakeScoresFrom(other));
    EXPECT_EQ(mine.GetHighScores().scores, (Scores{90, 70, 50, 30, 10}));
}

// Two tables of one level merged: the entries of "from" go into "into" by the
// insertion rule, an entry both hold counts once, and nothing better is lost.
struct CMergeCase {
    // Also used as the test's name, so it must be unique and hold just letters and digits.
    const char* what;
    CHighScoreTable into;
    CHighScoreTable from;
    CHighScoreTable merged;
};

void PrintTo(const CMergeCase& merge, std::ostream* out)
{
    *out << merge.what;
}

class LevelMerge : public ::testing::TestWithParam<CMergeCase> {};

// "from" starts as a copy of "into" and so has the same name, which merging requires; its board
// size is changed to show that rules do not travel. The result is true even in the case "Same",
// where the table stays as it was: it tells that the names matched, not that something was gained.
TEST_P(LevelMerge, KeepsTheBestOfBothTablesInTheirOrder)
{
    CLevel into;
    into.SetName("Tower");
    into.SetHighScores(GetParam().into);
    CLevel from = into;
    from.SetHighScores(GetParam().from);
    from.m_boardSize = 9;
    EXPECT_TRUE(into.MergeScoresFrom(from));
    EXPECT_EQ(into.GetHighScores().scores, GetParam().merged.scores);
    EXPECT_EQ(into.GetHighScores().names, GetParam().merged.names);
    EXPECT_EQ(into.m_boardSize, 16) << "only the table changes";
}

// The table of a new level, five times "Nobody" with 0. Those rows must give way to real entries
// and not count as entries of their own.
const CHighScoreTable kFresh = CLevel().GetHighScores();

// In "BothWonSinceTheyParted" Ann, Bob and Cy are in both tables and count once, while Fay's 95
// and Gus's 60 come in and push out Di and Ed. In "ARepeatedEntryIsKeptAsOftenAsOneSideHoldsIt"
// two and three equal rows give three, the larger number, not five. "EqualScoresGoBelowThoseThere"
// puts Cy's 50 under the two 50s already in the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelMerge,
    ::testing::Values(CMergeCase{"Same",
                                 {{"Ann", "Bob", "Cy", "Nobody", "Nobody"}, {90, 70, 50, 0, 0}},
                                 {{"Ann", "Bob", "Cy", "Nobody", "Nobody"}, {90, 70, 50, 0, 0}},
                                 {{"Ann", "Bob", "Cy", "Nobody", "Nobody"}, {90, 70, 50, 0, 0}}},
                      CMergeCase{"OneNewScoreOnTheOtherSide",
                                 {{"Ann", "Bob", "Cy", "Nobody", "Nobody"}, {90, 70, 50, 0, 0}},
                                 {{"Ann", "Dee", "Bob", "Cy", "Nobody"}, {90, 80, 70, 50, 0}},
                                 {{"Ann", "Dee", "Bob", "Cy", "Nobody"}, {90, 80, 70, 50, 0}}},
                      CMergeCase{"ABackupWithBetterScores",
                                 {{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {50, 40, 0, 0, 0}},
                                 {{"Max", "Ann", "Bob", "Zed", "Nobody"}, {990, 50, 40, 20, 0}},
                                 {{"Max", "Ann", "Bob", "Zed", "Nobody"}, {990, 50, 40, 20, 0}}},
                      CMergeCase{"BothWonSinceTheyParted",
                                 {{"Ann", "Bob", "Cy", "Di", "Ed"}, {90, 70, 50, 30, 10}},
                                 {{"Fay", "Ann", "Bob", "Gus", "Cy"}, {95, 90, 70, 60, 50}},
                                 {{"Fay", "Ann", "Bob", "Gus", "Cy"}, {95, 90, 70, 60, 50}}},
                      CMergeCase{"EqualScoresGoBelowThoseThere",
                                 {{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {50, 50, 0, 0, 0}},
                                 {{"Cy", "Di", "Nobody", "Nobody", "Nobody"}, {50, 40, 0, 0, 0}},
                                 {{"Ann", "Bob", "Cy", "Di", "Nobody"}, {50, 50, 50, 40, 0}}},
                      CMergeCase{"TheSameScoreUnderAnotherNameIsAnotherEntry",
                                 {{"Ann", "Nobody", "Nobody", "Nobody", "Nobody"}, {50, 0, 0, 0, 0}},
                                 {{"ann", "Nobody", "Nobody", "Nobody", "Nobody"}, {50, 0, 0, 0, 0}},
                                 {{"Ann", "ann", "Nobody", "Nobody", "Nobody"}, {50, 50, 0, 0, 0}}},
                      CMergeCase{"ARepeatedEntryIsKeptAsOftenAsOneSideHoldsIt",
                                 {{"Ann", "Ann", "Nobody", "Nobody", "Nobody"}, {50, 50, 0, 0, 0}},
                                 {{"Ann", "Ann", "Ann", "Nobody", "Nobody"}, {50, 50, 50, 0, 0}},
                                 {{"Ann", "Ann", "Ann", "Nobody", "Nobody"}, {50, 50, 50, 0, 0}}},
                      CMergeCase{"OnlyTheBestFiveStay",
                                 {{"A", "B", "C", "D", "E"}, {100, 90, 80, 70, 60}},
                                 {{"F", "G", "H", "I", "J"}, {95, 85, 75, 65, 55}},
                                 {{"A", "F", "B", "G", "C"}, {100, 95, 90, 85, 80}}},
                      CMergeCase{"AFreshTableTakesTheOther",
                                 kFresh,
                                 {{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {90, 70, 0, 0, 0}},
                                 {{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {90, 70, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The same name rule as for TakeScoresFrom, checked on the whole record.
TEST(Level, MergeScoresFromLeavesALevelOfAnotherNameAlone)
{
    CLevel mine;
    mine.SetName("Tower");
    CLevel other;
    other.SetName("tower");
    other.SetHighScores({{"Ann", "Bob", "Cy", "Di", "Ed"}, {90, 70, 50, 30, 10}});
    const std::vector<std::uint8_t> before = RecordOf(mine);
    EXPECT_FALSE(mine.MergeScoresFrom(other));
    EXPECT_EQ(RecordOf(mine), before);
}

// The values differ from the defaults, so a field read from the wrong place or not at all fails.
// The scores were not set in HandMadeRecord; they are the ones CLevelRecordFields starts with.
// Bob's name must end at its zero.
TEST(LevelRecord, ReadsEveryFieldFromItsOffset)
{
    const CLevel level = Read(HandWrittenRecord(0x0043593C));
    EXPECT_EQ(level.m_shapeSet, 2);
    EXPECT_EQ(level.m_twoColourPercent, 35);
    EXPECT_EQ(level.m_evilPercent, 12);
    EXPECT_EQ(level.m_colourCount, 7);
    EXPECT_EQ(level.m_boardSize, 20);
    EXPECT_EQ(level.m_rectWidth, 5);
    EXPECT_EQ(level.m_rectHeight, 2);
    EXPECT_TRUE(level.m_extraEvil);
    EXPECT_TRUE(level.m_builtIn);
    EXPECT_EQ(level.m_reserved, 77);
    EXPECT_EQ(level.GetHighScores().scores, (Scores{900, 700, 500, 300, 100}));
    EXPECT_EQ(level.GetHighScores().names, (Names{"Ann", "Bob", "Cy", "Di", "Ed"}));
    EXPECT_EQ(level.GetName(), "Hand made");
}

// Whatever the tag holds, reading succeeds and gives the same level. The levels are compared
// through RecordOf, since the input bytes themselves differ in the tag.
TEST(LevelRecord, TheTagWordIsNotInterpreted)
{
    const std::vector<std::uint8_t> withTag = HandWrittenRecord(0x0043593C);
    for (std::uint32_t tag : {0u, 0xFFFFFFFFu, 0x0043593Du, 0x12345678u})
        EXPECT_EQ(RecordOf(Read(HandWrittenRecord(tag))), RecordOf(Read(withTag))) << std::hex << tag;
}

// Reading and writing again is not a plain copy: the fill bytes come out as zeros, the bytes after
// Bob's zero are gone and the tag is the usual one, while the other fields survive.
TEST(LevelRecord, IsWrittenWithTheTagFillZerosAndCleanNames)
{
    CLevelRecordFields clean = HandMadeRecord();
    clean.fill = {0, 0};
    clean.names[1] = "Bob"; // nothing after its zero
    EXPECT_EQ(RecordOf(Read(HandWrittenRecord(0x0043593C))), LevelRecordBytes(clean));
    EXPECT_EQ(RecordOf(Read(HandWrittenRecord(0x12345678))), LevelRecordBytes(clean))
        << "the tag is written anew";
    // The record has a fixed size; the offsets in the tests below count on it.
    EXPECT_EQ(RecordOf(CLevel()).size(), 300u);
}

TEST(LevelRecord, ANameOfThirtyNineCharactersFillsItsFieldUpToTheLastByte)
{
    const std::string longest(39, 'N');
    CLevel level;
    level.SetName(longest);
    std::vector<std::uint8_t> bytes = RecordOf(level);
    // The level's name has the last 40 bytes, 260 to 299: up to 39 characters and a zero at 299.
    EXPECT_EQ(std::string(bytes.begin() + 260, bytes.begin() + 299), longest);
    EXPECT_EQ(bytes[299], 0);
    EXPECT_EQ(Read(bytes).GetName(), longest);

    level.SetName(std::string(45, 'M'));
    EXPECT_EQ(level.GetName(), std::string(39, 'M')) << "a longer name is cut to 39";

    // A field without a terminating zero reads as its first 39 bytes.
    std::fill(bytes.begin() + 260, bytes.end(), 'Z');
    EXPECT_EQ(Read(bytes).GetName(), std::string(39, 'Z'));
}

// One case per rule and value out of range; the other six rules stay good.
class LevelRecordBadRule : public ::testing::TestWithParam<CRuleValue> {};

TEST_P(LevelRecordBadRule, IsReadAsItStandsAndPlayedWithTheRuleInRange)
{
    // Such rules would divide by zero (target 0), index beyond the board storage
    // (size above 24) or draw from an empty range (no colours) if they were
    // played; the record itself is the player's and is written back as it was.
    CLevelRecordFields fields = HandMadeRecord();
    fields.rules[GetParam().rule] = GetParam().value;
    const std::vector<std::uint8_t> bytes = LevelRecordBytes(fields);
    const std::size_t offset = RuleOffset(GetParam().rule);
    // The level has valid rules before it reads, so HasValidRules can turn false only through the
    // record.
    CLevel level = MakeLevel({.shapeSet = 1,
                              .twoColour = 10,
                              .evil = 2,
                              .colours = 3,
                              .board = 9,
                              .rectWidth = 2,
                              .rectHeight = 2});
    CArchive archive(bytes);
    ASSERT_NO_THROW(level.Serialize(archive));
    EXPECT_FALSE(level.HasValidRules());
    const std::vector<std::uint8_t> read = RecordOf(level);
    EXPECT_EQ(Int32At(read, offset), GetParam().value) << "the rule as it stands";

    // Playable returns a corrected level and leaves the original alone, so the player's record can
    // still be written with its odd value.
    const CLevel playable = level.Playable();
    EXPECT_TRUE(playable.HasValidRules());
    // Only the rule out of range changes.
    const std::vector<std::uint8_t> played = RecordOf(playable);
    EXPECT_NE(Int32At(played, offset), GetParam().value);
    // Apart from the four bytes of the spoiled rule, the two records must agree byte for byte,
    // names and scores included.
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (i < offset || i >= offset + 4) {
            EXPECT_EQ(played[i], read[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(playable.GetName(), level.GetName());
    EXPECT_EQ(playable.GetHighScores().scores, level.GetHighScores().scores);
}

// Values are clamped, not replaced by defaults: a board size of 99 becomes 24 and 7 becomes 8. A
// colour count of 131075 is 2 * 65536 + 3, so a cut to 16 bits would yield a valid 3; the expected
// 10 shows that the whole number is compared. A shape set below the range becomes kNoShapeSet.
TEST(LevelRecord, ARuleOutOfRangeIsPlayedAtTheNearestEndOfItsRange)
{
    CLevel level = MakeLevel({.shapeSet = 1,
                              .twoColour = 10,
                              .evil = 2,
                              .colours = 3,
                              .board = 9,
                              .rectWidth = 2,
                              .rectHeight = 2});
    level.m_shapeSet = 3;
    level.m_twoColourPercent = -1;
    level.m_evilPercent = 21;
    level.m_colourCount = 131075;
    level.m_boardSize = 99;
    level.m_rectWidth = 0;
    level.m_rectHeight = INT32_MIN;
    const CLevel playable = level.Playable();
    EXPECT_EQ(playable.m_shapeSet, 2);
    EXPECT_EQ(playable.m_twoColourPercent, 0);
    EXPECT_EQ(playable.m_evilPercent, 20);
    EXPECT_EQ(playable.m_colourCount, 10);
    EXPECT_EQ(playable.m_boardSize, 24);
    EXPECT_EQ(playable.m_rectWidth, 1);
    EXPECT_EQ(playable.m_rectHeight, 1);
    level.m_shapeSet = -7;
    level.m_boardSize = 7;
    level.m_colourCount = 0;
    EXPECT_EQ(level.Playable().m_shapeSet, kNoShapeSet);
    EXPECT_EQ(level.Playable().m_boardSize, 8);
    EXPECT_EQ(level.Playable().m_colourCount, 1);
    // A level whose rules are in range must come back unchanged, to the byte.
    const CLevel inRange = MakeLevel({.shapeSet = 1,
                                      .twoColour = 10,
                                      .evil = 2,
                                      .colours = 3,
                                      .board = 9,
                                      .rectWidth = 2,
                                      .rectHeight = 2});
    EXPECT_EQ(RecordOf(inRange.Playable()), RecordOf(inRange));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRecordBadRule, ::testing::ValuesIn(OutOfRangeRules()),
                         [](const auto& info) { return RuleCaseName(info.param); });

// The counterpart of LevelRecordBadRule: the first and last values that still count as valid.
class LevelRecordRangeEnd : public ::testing::TestWithParam<CRuleValue> {};

// Together with the cases above this pins the ranges from both sides, so a limit moved by one
// fails in one of the two suites.
TEST_P(LevelRecordRangeEnd, IsReadAndWrittenBackAsItStands)
{
    CLevelRecordFields fields = HandMadeRecord();
    fields.rules[GetParam().rule] = GetParam().value;
    const std::vector<std::uint8_t> bytes = LevelRecordBytes(fields);
    CArchive archive(bytes);
    CLevel level;
    ASSERT_NO_THROW(level.Serialize(archive));
    EXPECT_TRUE(level.HasValidRules());
    EXPECT_EQ(Int32At(RecordOf(level), RuleOffset(GetParam().rule)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRecordRangeEnd, ::testing::ValuesIn(RuleRangeEnds()),
                         [](const auto& info) { return RuleCaseName(info.param); });

// Tries each length from 0 up to one byte short. Besides throwing, Serialize must leave the level
// at its defaults, so it may not store fields into the level while the rest of the record can
// still run out. That matters most for the longest cuts, where nearly the whole record has been
// read.
TEST(LevelRecord, AShortRecordFailsWhole)
{
    const std::vector<std::uint8_t> bytes = HandWrittenRecord(0x0043593C);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        CArchive archive(cut);
        CLevel level;
        ASSERT_THROW(level.Serialize(archive), CArchiveError) << "length " << length;
        ASSERT_EQ(RecordOf(level), RecordOf(CLevel())) << "length " << length;
    }
}

} // namespace
} // namespace zantrel::test
