#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Level.h"

namespace zantrel::test {

// One 300-byte level record as its byte table lays it out, written field by
// field independently of CArchive, so that a writer and a reader that agree
// only with each other are caught. The defaults are a playable record.
struct CLevelRecordFields {
    std::int64_t tag = 0x0043593C;
    // Shape set, two-colour percent, evil percent, colours, board size,
    // target width, target height.
    std::array<std::int64_t, 7> rules{1, 30, 5, 6, 20, 5, 2};
    std::uint8_t extraEvil = 1;
    std::uint8_t builtIn = 0;
    std::array<std::uint8_t, 2> fill{0, 0};
    std::array<std::int64_t, kHighScoreCount> scores{900, 700, 500, 300, 100};
    std::int64_t reserved = 1;
    // Each is written into its 40-byte field and zero-filled behind; a name may
    // carry bytes after its own zero.
    std::array<std::string, kHighScoreCount> names{"Ann", "Bo", "Cy", "Di", "Ed"};
    std::string name = "Evening Tide";
};

inline constexpr std::size_t kRulesOffset = 4;
// Where rules[rule] lies in the record.
constexpr std::size_t RuleOffset(int rule)
{
    return kRulesOffset + 4 * static_cast<std::size_t>(rule);
}

std::vector<std::uint8_t> LevelRecordBytes(const CLevelRecordFields& fields);
// The level that reading the record gives.
CLevel LevelWithFields(const CLevelRecordFields& fields);
// Every field of the level against the record (names up to their zero).
void ExpectLevelHasFields(const CLevel& level, const CLevelRecordFields& fields);

// A value for one rule: rules[rule] = value.
struct CRuleValue {
    int rule;
    std::int64_t value;
};

// Rules outside the ranges the game plays (played as they stand, a zero target
// would divide by zero, a board above 24 overrun the board storage, no colours
// draw from an empty range): a record holding one is read and kept as it
// stands, and played with the rule at the nearest end of its range.
const std::vector<CRuleValue>& OutOfRangeRules();
// Each rule at both ends of its range (a shape set of -1 is a level designed
// without one picked, and 0 the first set): read as it stands.
const std::vector<CRuleValue>& RuleRangeEnds();
// "colours_11", "board_minus1": for the names of parameterised cases.
std::string RuleCaseName(const CRuleValue& rule);
void PrintTo(const CRuleValue& rule, std::ostream* out);

} // namespace zantrel::test
