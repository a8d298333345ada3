#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Level.h"

namespace zantrel {

// A day of the calendar (the proleptic Gregorian one), as the challenge reads it.
struct CDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CDate&) const = default;
    auto operator<=>(const CDate&) const = default;
};

bool IsValidDate(const CDate& date);
// YYYYMMDD, as challenge.sav stores a day; reading gives nothing for a number
// that is no real day.
std::int32_t DateNumber(const CDate& date);
std::optional<CDate> DateFromNumber(std::int32_t number);
// "YYYY-MM-DD"; parsing takes exactly that form of a real day.
std::string DateText(const CDate& date);
std::optional<CDate> ParseDateText(const std::string& text);

// The day's challenge: rules, name and seed made from the date alone, so that
// every player gets the same game on the same day.
CLevel ChallengeLevel(const CDate& date);
std::uint32_t ChallengeSeed(const CDate& date);

} // namespace zantrel
