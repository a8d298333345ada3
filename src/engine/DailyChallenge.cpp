/*
 * Turns a calendar date into a reproducible set of rules and a dealing seed, and converts dates to
 * and from numbers and text. The rules and the seed each start from a fresh generator seeded by
 * the date, so neither depends on earlier calls. Text is parsed by way of the date number, so both
 * readers share one validity check.
 */
#include "DailyChallenge.h"

#include <array>
#include <cstdio>
#include <utility>

#include "Random.h"

namespace zantrel {

namespace {

// Targets that every board size and shape set of a challenge can meet.
constexpr std::array<std::pair<int, int>, 8> kChallengeTargets{{
    {4, 3},
    {3, 3},
    {4, 4},
    {5, 3},
    {3, 2},
    {4, 2},
    {5, 4},
    {6, 3},
}};

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; IsValidDate checks that before it calls
// here.
int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The day's own generator: the date number, mixed so that neighbouring days
// start far apart.
CRandom ChallengeRandom(const CDate& date)
{
    std::uint32_t mixed = static_cast<std::uint32_t>(DateNumber(date)) * 2654435761u;
    mixed ^= mixed >> 15;
    CRandom random;
    random.Seed(mixed);
    return random;
}

} // namespace

bool IsValidDate(const CDate& date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::int32_t DateNumber(const CDate& date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<CDate> DateFromNumber(std::int32_t number)
{
    if (number < 0)
        return std::nullopt;
    // 20240229 splits into 20240229 / 10000 = 2024, 202402 % 100 = 2 and a day of 29, which passes
    // as a leap day.
    const CDate date{number / 10000, number / 100 % 100, number % 100};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

std::string DateText(const CDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CDate> ParseDateText(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int number = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        // Eight digits make at most 99999999, which fits an int.
        number = number * 10 + (text[i] - '0');
    }
    return DateFromNumber(number);
}

CLevel ChallengeLevel(const CDate& date)
{
    CRandom random = ChallengeRandom(date);
    CLevel level;
    // The order of the draws is part of the rules: adding, removing or swapping one changes the
    // challenge of existing dates, and their count must match the skip in ChallengeSeed.
    level.m_shapeSet = random.Next() % 3;
    level.m_colourCount = 4 + random.Next() % 4;
    level.m_boardSize = 10 + random.Next() % 7;
    const auto [width, height] = kChallengeTargets[random.Next() % kChallengeTargets.size()];
    level.m_rectWidth = width;
    level.m_rectHeight = height;
    level.m_twoColourPercent = 10 * (random.Next() % 7);
    level.m_evilPercent = random.Next() % 6;
    level.m_extraEvil = random.Next() % 4 == 0;
    level.SetName("Challenge " + DateText(date));
    return level;
}

std::uint32_t ChallengeSeed(const CDate& date)
{
    CRandom random = ChallengeRandom(date);
    // Steps past the seven draws ChallengeLevel makes, so that the seed comes from the eighth and
    // ninth instead of repeating values that chose the rules.
    for (int i = 0; i < 7; ++i) // the draws of the rules
        random.Next();
    const auto high = static_cast<std::uint32_t>(random.Next());
    const auto low = static_cast<std::uint32_t>(random.Next());
    return high << 15 | low;
}

} // namespace zantrel
