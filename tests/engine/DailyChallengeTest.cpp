/*
 * Checks that a date alone fixes the daily challenge. A few dates are compared with known rules
 * and seeds, a walk through the calendar checks every day for valid rules and a seed unlike the
 * day before, and the text and number forms of a date are tested for what they accept and for
 * leading back to the same date.
 */
#include <gtest/gtest.h>

#include "engine/DailyChallenge.h"

namespace zantrel {
namespace {

struct CChallengeCase {
    CDate date;
    int shapeSet, twoColour, evil, colours, board, width, height;
    bool extraEvil;
    std::uint32_t seed;
};

// Worked out by hand from the rule in docs/replays.md, not by the game's code.
constexpr CChallengeCase kChallengeCases[] = {
    {{2026, 12, 25}, 2, 30, 5, 4, 15, 5, 3, false, 44309966u},
    {{2026, 12, 26}, 2, 10, 5, 6, 12, 4, 2, true, 706057993u},
    {{2027, 1, 1}, 0, 20, 0, 4, 16, 6, 3, false, 901000863u},
    {{2028, 2, 29}, 2, 30, 1, 5, 11, 3, 3, true, 388123523u},
    {{1970, 1, 1}, 1, 50, 4, 6, 14, 4, 4, false, 811315592u},
};

class DailyChallenge : public ::testing::TestWithParam<CChallengeCase> {};

TEST_P(DailyChallenge, TheDateGivesItsRulesNameAndSeed)
{
    const CChallengeCase& c = GetParam();
    const CLevel level = ChallengeLevel(c.date);
    EXPECT_EQ(level.m_shapeSet, c.shapeSet);
    EXPECT_EQ(level.m_twoColourPercent, c.twoColour);
    EXPECT_EQ(level.m_evilPercent, c.evil);
    EXPECT_EQ(level.m_colourCount, c.colours);
    EXPECT_EQ(level.m_boardSize, c.board);
    EXPECT_EQ(level.m_rectWidth, c.width);
    EXPECT_EQ(level.m_rectHeight, c.height);
    EXPECT_EQ(level.m_extraEvil, c.extraEvil);
    EXPECT_TRUE(level.HasValidRules());
    EXPECT_EQ(level.GetName(), "Challenge " + DateText(c.date));
    EXPECT_EQ(ChallengeSeed(c.date), c.seed);
}

// The date's number names the case because GoogleTest allows only letters, digits and underscores
// there, which rules out the hyphens of DateText.
INSTANTIATE_TEST_SUITE_P(FixedDates, DailyChallenge, ::testing::ValuesIn(kChallengeCases),
                         [](const auto& info) { return std::to_string(DateNumber(info.param.date)); });

TEST(DailyChallengeRules, EveryDayOfFourYearsGivesPlayableRulesAndNeighboursDiffer)
{
    CDate date{2026, 1, 1};
    // The day before the start, so that the first pass has a real neighbour to compare with.
    std::uint32_t previousSeed = ChallengeSeed({2025, 12, 31});
    // These 1464 passes cover the 1461 days of 2026 to 2029, with 29 February 2028 among them, and
    // end on 3 January 2030.
    for (int day = 0; day < 4 * 366; ++day) {
        ASSERT_TRUE(ChallengeLevel(date).HasValidRules()) << DateText(date);
        const std::uint32_t seed = ChallengeSeed(date);
        EXPECT_NE(seed, previousSeed) << DateText(date);
        previousSeed = seed;
        // The next day, by the calendar.
        CDate next{date.year, date.month, date.day + 1};
        // If day + 1 is no real date, the month is over: 2026-02-29 becomes 2026-03-01, and 31
        // December leads to 1 January.
        if (!IsValidDate(next))
            next = date.month == 12 ? CDate{date.year + 1, 1, 1} : CDate{date.year, date.month + 1, 1};
        ASSERT_TRUE(IsValidDate(next));
        date = next;
    }
}

struct CDateTextCase {
    const char* text;
    bool valid;
};

TEST(DailyChallengeDates, OnlyRealDaysInTheirOneFormRead)
{
    // 2100 is no leap year, being divisible by 100 but not by 400, while 2000 is one.
    const CDateTextCase cases[] = {
        {"2026-12-25", true},   {"2028-02-29", true},  {"2027-02-29", false}, {"2100-02-29", false},
        {"2000-02-29", true},   {"2026-13-01", false}, {"2026-00-10", false}, {"2026-1-01", false},
        {"2026-12-25 ", false}, {"20261225", false},   {"2026-12-32", false}, {"0000-01-01", false},
    };
    for (const CDateTextCase& c : cases) {
        const std::optional<CDate> date = ParseDateText(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(DateText(*date), c.text);
            EXPECT_EQ(DateFromNumber(DateNumber(*date)), date);
        }
    }
    // The first number would mean month 13; the second is a real day's number with a minus sign.
    EXPECT_FALSE(DateFromNumber(20261301));
    EXPECT_FALSE(DateFromNumber(-20261225));
}

} // namespace
} // namespace zantrel
