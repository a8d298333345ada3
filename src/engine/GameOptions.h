#pragma once

#include <array>
#include <span>

#include "Game.h"

namespace zantrel {

// One option the game keeps in "PrefFlags": its flag in CGame, its bit, and
// the setter that also brings the views into step (null: the flag is all).
struct CGameOption {
    bool CGame::*flag;
    int prefBit;
    void (CGame::*setter)(bool on);
};

inline constexpr CGameOption kSoundOption{&CGame::m_soundOn, kPrefSound, nullptr};
inline constexpr CGameOption kScoreAnimationOption{&CGame::m_scoreAnimation, kPrefScoreAnimation,
                                                   &CGame::SetScoreAnimation};
inline constexpr CGameOption kFadingSectorsOption{&CGame::m_fadingSectors, kPrefFadingSectors,
                                                  &CGame::SetFadingSectors};
inline constexpr CGameOption kAnimateNewPiecesOption{&CGame::m_animateNewPieces, kPrefAnimateNewPieces,
                                                     &CGame::SetAnimateNewPieces};
inline constexpr CGameOption kRulesInCaptionOption{&CGame::m_rulesInCaption, kPrefRulesInCaption, nullptr};
inline constexpr CGameOption kStartMaximisedOption{&CGame::m_startMaximised, kPrefStartMaximised, nullptr};

// Every option of "PrefFlags"; GetPrefFlags and SetPrefFlags are read from this list.
inline constexpr auto kGameOptions = std::to_array<const CGameOption*>({
    &kSoundOption,
    &kScoreAnimationOption,
    &kFadingSectorsOption,
    &kAnimateNewPiecesOption,
    &kRulesInCaptionOption,
    &kStartMaximisedOption,
});

constexpr int PrefBitsOf(std::span<const CGameOption* const> options)
{
    int bits = 0;
    for (const CGameOption* option : options)
        bits |= option->prefBit;
    return bits;
}
static_assert(PrefBitsOf(kGameOptions) == kKnownPrefFlags, "every known bit has its option");

inline bool IsOptionOn(const CGame& game, const CGameOption& option)
{
    return game.*option.flag;
}

// Through the option's setter where it has one, so that the views follow.
inline void SetOption(CGame& game, const CGameOption& option, bool on)
{
    if (option.setter)
        (game.*option.setter)(on);
    else
        game.*option.flag = on;
}

} // namespace zantrel
