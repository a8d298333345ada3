/*
 * Compares recorded games, and checks a dated one against the level and seed its date yields.
 */
#include "Replay.h"

namespace zantrel {

// High scores, m_builtIn and m_reserved are left out, as they do not count as rules; the name
// does.
bool SameRules(const CLevel& a, const CLevel& b)
{
    return a.m_shapeSet == b.m_shapeSet && a.m_twoColourPercent == b.m_twoColourPercent &&
           a.m_evilPercent == b.m_evilPercent && a.m_colourCount == b.m_colourCount &&
           a.m_boardSize == b.m_boardSize && a.m_rectWidth == b.m_rectWidth &&
           a.m_rectHeight == b.m_rectHeight && a.m_extraEvil == b.m_extraEvil && a.GetName() == b.GetName();
}

bool CReplay::operator==(const CReplay& other) const
{
    return SameRules(level, other.level) && seed == other.seed && inputs == other.inputs &&
           score == other.score && player == other.player && challengeDate == other.challengeDate;
}

// A replay without a date passes; the inputs and the score are not looked at.
bool IsTrueToItsDate(const CReplay& replay)
{
    if (!replay.challengeDate)
        return true;
    return SameRules(replay.level, ChallengeLevel(*replay.challengeDate)) &&
           replay.seed == ChallengeSeed(*replay.challengeDate);
}

} // namespace zantrel
