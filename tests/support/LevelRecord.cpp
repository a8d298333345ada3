/*
 * Builds level records byte by byte for tests, along with the levels they should be read as and
 * rule values at and beyond the ends of their ranges. LevelRecordBytes and LevelWithFields start
 * from the same fields, and ExpectLevelHasFields holds a level against them. A rule is known by
 * its index from 0 to 6, so the names, the pointer and value arrays and the case tables must all
 * keep one order.
 */
#include "LevelRecord.h"

#include <climits>

#include <gtest/gtest.h>

namespace zantrel::test {

namespace {

// Writes the low byte first: 300 becomes 2C 01 00 00. The cast keeps the low 32 bits, so -1
// becomes four FF bytes.
void AppendInt32(std::vector<std::uint8_t>& bytes, std::int64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Cuts or zero-fills the text to exactly the field size. "Ann" is followed by 37 zeros, while a
// name of 40 bytes or more has no closing zero.
void AppendField(std::vector<std::uint8_t>& bytes, const std::string& text)
{
    std::string field = text.substr(0, kNameFieldSize);
    field.resize(kNameFieldSize, '\0');
    bytes.insert(bytes.end(), field.begin(), field.end());
}

const char* const kRuleNames[7] = {"shapeSet", "twoColour", "evil",      "colours",
                                   "board",    "rectWidth", "rectHeight"};

} // namespace

// The parts add up to the full record: 4 for the tag, 28 rules, 2 flags, 2 fill, 20 scores, 4
// reserved, 200 names and 40 for the level's name make 300.
std::vector<std::uint8_t> LevelRecordBytes(const CLevelRecordFields& fields)
{
    std::vector<std::uint8_t> bytes;
    AppendInt32(bytes, fields.tag);
    for (std::int64_t rule : fields.rules)
        AppendInt32(bytes, rule);
    bytes.push_back(fields.extraEvil);
    bytes.push_back(fields.builtIn);
    // The fill moves the scores from offset 34 to 36, a multiple of four.
    bytes.insert(bytes.end(), fields.fill.begin(), fields.fill.end());
    for (std::int64_t score : fields.scores)
        AppendInt32(bytes, score);
    AppendInt32(bytes, fields.reserved);
    for (const std::string& name : fields.names)
        AppendField(bytes, name);
    AppendField(bytes, fields.name);
    return bytes;
}

CLevel LevelWithFields(const CLevelRecordFields& fields)
{
    CLevel level;
    std::int32_t* rules[7] = {&level.m_shapeSet,    &level.m_twoColourPercent, &level.m_evilPercent,
                              &level.m_colourCount, &level.m_boardSize,        &level.m_rectWidth,
                              &level.m_rectHeight};
    for (int i = 0; i < 7; ++i)
        *rules[i] = static_cast<std::int32_t>(fields.rules[i]);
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

void ExpectLevelHasFields(const CLevel& level, const CLevelRecordFields& fields)
{
    const std::int32_t rules[7] = {level.m_shapeSet,    level.m_twoColourPercent, level.m_evilPercent,
                                   level.m_colourCount, level.m_boardSize,        level.m_rectWidth,
                                   level.m_rectHeight};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rules[i], fields.rules[i]) << kRuleNames[i];
    EXPECT_EQ(level.m_extraEvil, fields.extraEvil != 0);
    EXPECT_EQ(level.m_builtIn, fields.builtIn != 0);
    const CHighScoreTable table = level.GetHighScores();
    for (int i = 0; i < kHighScoreCount; ++i) {
        EXPECT_EQ(table.scores[i], fields.scores[i]) << "entry " << i;
        // A name without a zero makes find return npos, and substr then keeps it whole.
        EXPECT_EQ(table.names[i], fields.names[i].substr(0, fields.names[i].find('\0'))) << "entry " << i;
    }
    EXPECT_EQ(level.m_reserved, fields.reserved);
    EXPECT_EQ(level.GetName(), fields.name.substr(0, fields.name.find('\0')));
}

// Many values lie one step outside, such as a board of 7 or 25. The 131075 is 2 * 65536 + 3, so a
// reader that kept only 16 bits would take it for a valid 3 colours.
const std::vector<CRuleValue>& OutOfRangeRules()
{
    static const std::vector<CRuleValue> rules = {
        {0, -2}, {0, 3},      {1, -1}, {1, 101}, {2, -1}, {2, 21},      {3, 0},
        {3, 11}, {3, 131075}, {4, 7},  {4, 25},  {4, 99}, {4, 1 << 30}, {4, INT_MIN},
        {5, 0},  {5, 25},     {6, 0},  {6, -3},  {6, 25}, {6, INT_MAX},
    };
    return rules;
}

const std::vector<CRuleValue>& RuleRangeEnds()
{
    static const std::vector<CRuleValue> ends = {
        {0, -1}, {0, 0}, {0, 2},  {1, 0}, {1, 100}, {2, 0}, {2, 20}, {3, 1},
        {3, 10}, {4, 8}, {4, 24}, {5, 1}, {5, 24},  {6, 1}, {6, 24},
    };
    return ends;
}

// GoogleTest case names may not hold a minus sign, so it is spelled out. The value is negated in
// 64 bits, where INT_MIN turns into 2147483648 without overflow.
std::string RuleCaseName(const CRuleValue& rule)
{
    const std::string number = std::to_string(rule.value < 0 ? -rule.value : rule.value);
    return std::string(kRuleNames[rule.rule]) + "_" + (rule.value < 0 ? "minus" : "") + number;
}

void PrintTo(const CRuleValue& rule, std::ostream* out)
{
    *out << kRuleNames[rule.rule] << " = " << rule.value;
}

} // namespace zantrel::test
